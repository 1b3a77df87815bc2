// Texts fitted to their boxes on paper: the 50 addresses printed through the command line
// and read back from the PDF with pdftotext -bbox, word by word.
#include "support/testrunner.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Data = QStringLiteral(VX_TEST_DATA "/print/fit/");

// The form's lines, with the text object's caption, tag and size in it: Small Labels,
// the text at (150, 120) in a 3480 x 1200 box, Arial 11.
QByteArray addressForm(const QString &caption, const QString &tag, bool autoSize)
{
    QStringList lines{"FORMAT2", "True", "False", "360", "720", "3780", "1440", "10", "3",
                      "240", "0", "0", "", "*TEXT*", "1"};
    lines += caption.split("\r\n");
    lines += QStringList{"*PROPERTIES*", "11", "Arial", "11", "False", "False", "False", "", "0",
                         "0", "150", "120", "3480", "1200", autoSize ? "True" : "False", "0",
                         "16777215", "0", "", tag, "1"};
    return (lines.join("\r\n") + "\r\n\r\n").toLatin1();
}

QByteArray run(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(VX_VELLUMIX_EXECUTABLE, arguments);
    program.waitForFinished(120000);
    return program.readAllStandardError();
}

// pdftotext's pages and words, as it writes them.
QStringList bboxLines(const QString &pdf)
{
    QProcess text;
    text.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    text.waitForFinished(30000);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
        if (line.contains("<word") || line.contains("<page"))
            lines.append(line);
    return lines;
}

struct Word
{
    QString text;
    QRectF twips; // on the paper
    int record = 0;
};

// Each word with the record of the label it starts in (30 labels a page, row by row).
QList<Word> words(const QStringList &bbox)
{
    static const QRegularExpression word(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
    QList<Word> found;
    int page = -1;
    for (const QString &line : bbox) {
        if (line.contains("<page")) {
            ++page;
            continue;
        }
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch())
            continue;
        const auto twips = [&m](int i) { return m.captured(i).toDouble() * 20; };
        Word w{m.captured(5), QRectF(QPointF(twips(1), twips(2)), QPointF(twips(3), twips(4))), 0};
        const int column = int((w.twips.left() - 360) / 4020);
        const int row = int((w.twips.top() - 720) / 1440);
        w.record = page * 30 + row * 3 + column + 1;
        found.append(w);
    }
    return found;
}

} // namespace

class TextFitPrints : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is needed (poppler-utils)");
    }

    void printedTextStaysInItsBox_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("fallback");
        for (bool fit : {false, true})
            for (bool wrap : {false, true})
                for (bool drop : {false, true})
                    for (bool fallback : {false, true})
                        QTest::addRow("%s, %s, %s, %s", fit ? "fit" : "no fit",
                                      wrap ? "wrap" : "no wrap", drop ? "drop" : "keep",
                                      fallback ? "default" : "no default")
                            << fit << wrap << drop << fallback;
    }
    // Record 37's name is 61 characters; every tenth record, from the 4th, has no company.
    void printedTextStaysInItsBox()
    {
        QFETCH(bool, fit);
        QFETCH(bool, wrap);
        QFETCH(bool, drop);
        QFETCH(bool, fallback);
        QTemporaryDir dir;
        QString tag = "text";
        if (fit)
            tag += ":fit=6";
        if (fit && wrap)
            tag += ":wrap";
        if (drop)
            tag += ":drop";
        const QString caption = QString("*Import*[Name]\r\nc/o %1\r\n[Street]\r\n[City], [State] [Zip]")
                                    .arg(fallback ? "[Company|no company]" : "[Company]");
        QFile form(dir.filePath("fit.frm"));
        QVERIFY(form.open(QIODevice::WriteOnly));
        form.write(addressForm(caption, tag, !fit));
        form.close();
        const QString pdf = dir.filePath("fit.pdf");
        const QByteArray said =
            run({"--print", form.fileName(), "-i", Data + "addresses50.csv", "-o", pdf});
        const QList<Word> printed = words(bboxLines(pdf));
        QVERIFY(!printed.isEmpty());

        // Each label's words within the object's box on that label; pdftotext's boxes
        // reach a little past the font's own height.
        QSet<int> outside;
        for (const Word &w : printed) {
            const int index = (w.record - 1) % 30;
            const QRectF label(360 + (index % 3) * 4020, 720 + (index / 3) * 1440, 3780, 1440);
            const QRectF box = QRectF(label.left() + 150, label.top() + 120, 3480, 1200)
                                   .adjusted(-10, -40, 10, 40);
            if (!box.contains(w.twips))
                outside.insert(w.record);
        }
        // Not fitted, record 37's name runs on into label 38, which its words then stand in.
        const QSet<int> overflowing{37, 38};
        QCOMPARE(outside, fit ? QSet<int>() : overflowing);
        QCOMPARE(said.contains("wider than its label on record 37"), !fit);

        // "c/o" stands alone on the five labels without a company, unless its line is dropped
        // or the default fills it.
        const auto count = [&printed](const QString &text) {
            return std::count_if(printed.cbegin(), printed.cend(),
                                 [&text](const Word &w) { return w.text == text; });
        };
        QCOMPARE(count("c/o"), drop && !fallback ? 45 : 50);
        QCOMPARE(count("company"), fallback ? 5 : 0);
        // Record 34 has no company: its street moves up a line where the line is dropped.
        const auto top = [&printed](int record, const QString &text) {
            for (const Word &w : printed)
                if (w.record == record && w.text == text)
                    return w.twips.top();
            return -1.0;
        };
        const double street = top(34, "359") - top(34, "Jonas");
        QVERIFY(street > 0);
        const bool movedUp = street < 300; // one line of Arial 11 is some 250 twips
        QCOMPARE(movedUp, drop && !fallback);
    }

    // A box too small even at the smallest size: the name is cut at the box with an ellipsis,
    // and the job says so once, naming the record.
    void aTextThatCannotFitIsCutAndSaid()
    {
        QTemporaryDir dir;
        QFile form(dir.filePath("cut.frm"));
        QVERIFY(form.open(QIODevice::WriteOnly));
        form.write(addressForm("*Import*[Name]\r\n[Street]", "text:fit=6", false));
        form.close();
        const QString pdf = dir.filePath("cut.pdf");
        const QByteArray said =
            run({"--print", form.fileName(), "-i", Data + "addresses50.csv", "-o", pdf});
        QCOMPARE(said.count("does not fit its box even at its smallest size"), 1);
        QVERIFY2(said.contains("on record 37: it was cut with an ellipsis"), said.constData());
        bool ellipsis = false;
        for (const Word &w : words(bboxLines(pdf))) {
            if (w.record == 37 && w.text.endsWith(QChar(0x2026)))
                ellipsis = true;
            QVERIFY2(w.record != 38 || !w.text.startsWith("Sigm"), "cut text ran on");
        }
        QVERIFY(ellipsis);
    }

    // Forms with none of the options print their words where they printed before fitting
    // came: the PDFs' words and boxes are byte for byte the ones kept.
    void storedFormsPrintAsBefore_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("kept");
        QTest::newRow("the shipped address labels")
            << VX_TEST_DATA "/../../examples/address-labels.frm"
            << VX_TEST_DATA "/../../examples/addresses.txt" << "example-address-labels.bbox";
        QTest::newRow("four lines of the 50 addresses, one too wide")
            << Data + "plain-address-labels.frm" << Data + "addresses50.csv"
            << "plain-address-labels.bbox";
    }
    void storedFormsPrintAsBefore()
    {
        QFETCH(QString, form);
        QFETCH(QString, data);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("out.pdf");
        run({"--print", form, "-i", data, "-o", pdf});
        QFile before(Data + kept);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QStringList expected =
            QString::fromUtf8(before.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(bboxLines(pdf), expected);
    }
};

VX_TEST(TextFitPrints)
#include "tst_textfit.moc"
