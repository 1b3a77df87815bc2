// Printing rolls of labels through the program: a PDF of one page per label at the label's
// size, and real CUPS queues with the label printers' own drivers (the test print server's),
// read back from what each printer would receive.
#include "format/rollfeed.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vx;

namespace {

const QString Spool = QStringLiteral("/var/spool/vellumix-labels/");

// A form of one text of three fields on some sheet; the product's roll replaces its format.
QString writeAddressForm(const QTemporaryDir &dir)
{
    FormDocument document;
    document.setCurrentFormat(test::smallLabels());
    test::addText(document, QStringLiteral("*Import*[Name]\r\n[Street]\r\n[City]"), 150, 100);
    const QString form = dir.filePath(QStringLiteral("address.frm"));
    return WriteFormFile(document, form) ? form : QString();
}

// A form of one name, 200 twips in from the card's corner both ways, for tape.
QString writeNameForm(const QTemporaryDir &dir)
{
    FormDocument document;
    document.setCurrentFormat(test::smallLabels());
    test::addText(document, QStringLiteral("*Import*[Name]"), 200, 200);
    const QString form = dir.filePath(QStringLiteral("tape.frm"));
    return WriteFormFile(document, form) ? form : QString();
}

// Fifty addresses, each name its record's number.
QString writeAddresses(const QTemporaryDir &dir, int count = 50)
{
    const QString path = dir.filePath(QStringLiteral("addresses.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("Name,Street,City\n");
    for (int i = 1; i <= count; ++i)
        file.write(QStringLiteral("Person %1,%2 Elm Street,Springfield\n").arg(i).arg(i * 10).toUtf8());
    return path;
}

QProcess *startProgram(QProcess &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C.UTF-8");
    program.setProcessEnvironment(environment);
    program.start(VX_VELLUMIX_EXECUTABLE, arguments);
    return &program;
}

QString run(const QStringList &command, int timeout = 30000)
{
    QProcess p;
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(timeout))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool queueExists(const QString &queue)
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-v", queue});
    return lpstat.waitForFinished(10000) && lpstat.exitStatus() == QProcess::NormalExit
        && lpstat.exitCode() == 0;
}

// Waits until the queue holds no job, then gives what its file device received.
QByteArray received(const QString &queue)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 120000) {
        if (run({QStringLiteral("lpstat"), QStringLiteral("-o"), queue}).trimmed().isEmpty())
            break;
        QThread::msleep(200);
    }
    QFile out(Spool + queue + QStringLiteral(".out"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// The labels a printer's output holds, each as its length along the feed in the printer's
// dots and its width across, as the printer language gives them.
struct Label
{
    int along = 0;
    int across = 0;
};

// LabelWriter: each label begins with ESC L and its length in dots (300 to the inch).
QList<Label> labelWriterLabels(const QByteArray &data)
{
    QList<Label> labels;
    for (qsizetype i = data.indexOf("\x1bL"); i >= 0 && i + 3 < data.size();
         i = data.indexOf("\x1bL", i + 4))
        labels.append({(uchar(data[i + 2]) << 8) | uchar(data[i + 3]), 0});
    return labels;
}

// Zebra ZPL: each label's picture is downloaded as ~DGR:name,bytes,bytes-a-row, 203 dots to
// the inch, then printed in a ^XA ... ^XZ block that recalls it (^XG).
QList<Label> zplLabels(const QByteArray &data)
{
    QList<Label> labels;
    static const QRegularExpression picture(QStringLiteral("~DGR:[^,]+,(\\d+),(\\d+),"));
    for (const QRegularExpressionMatch &m : picture.globalMatch(QString::fromLatin1(data))) {
        const int rowBytes = m.captured(2).toInt();
        labels.append({rowBytes ? m.captured(1).toInt() / rowBytes : 0, rowBytes * 8});
    }
    if (data.count("^XG") != labels.size())
        return {}; // a picture not printed, or printed twice
    return labels;
}

// Brother QL raster: each page begins with ESC i z, its media width in millimetres and its
// raster lines (300 to the inch).
QList<Label> ptouchLabels(const QByteArray &data)
{
    QList<Label> labels;
    for (qsizetype i = data.indexOf("\x1biz"); i >= 0 && i + 10 < data.size();
         i = data.indexOf("\x1biz", i + 3)) {
        const int lines = uchar(data[i + 7]) | (uchar(data[i + 8]) << 8)
            | (uchar(data[i + 9]) << 16) | (uchar(data[i + 10]) << 24);
        labels.append({lines, uchar(data[i + 5])});
    }
    return labels;
}

} // namespace

class LabelPrinters : public QObject
{
    Q_OBJECT
private slots:
    // A PDF of a roll job: one page per record at the label's size as the card lies, each
    // with its own record.
    void aPdfHasAPagePerLabel()
    {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfinfo and pdftotext are needed (poppler-utils)");
        QTemporaryDir dir;
        const QString form = writeAddressForm(dir);
        const QString data = writeAddresses(dir);
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", "Dymo 30252", "-o", pdf});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        // Nothing to ask about: the roll's media is the page.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()).trimmed(), QString());
        const QString info = run({pdfinfo, "-f", "1", "-l", "50", pdf});
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+50\\n"))));
        QCOMPARE(info.count(QRegularExpression(QStringLiteral("size:\\s+252 x 81 pts"))), 50);
        for (int page : {1, 37, 50}) {
            const QString text = run({pdftotext, "-f", QString::number(page), "-l",
                                      QString::number(page), pdf, "-"});
            QVERIFY2(text.startsWith(QStringLiteral("Person %1\n").arg(page)), qPrintable(text));
        }
    }

    // The queue of each label printer gets one label per record, on the roll's media and
    // turned as the printer feeds it, in the printer's own language.
    void queuesReceiveALabelPerRecord_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("along"); // the label's length in the printer's dots
        QTest::addColumn<int>("across"); // its width: dots, or for the QL millimetres; 0: not said
        // 3.5 in at 300 dpi: the address label turned onto its 1.125 in roll.
        QTest::newRow("Dymo LabelWriter 450, 30252") << "vellumix-labelwriter" << "Dymo 30252"
                                                     << 1050 << 0;
        // 6 in long and 4 in across at 203 dpi, as the head takes it.
        QTest::newRow("Zebra ZPL, 4 x 6 in") << "vellumix-zebra" << "Thermal 4x6" << 1218 << 812;
        // The DK-11201 roll, 29 mm across; 90 mm less the printer's margins along.
        QTest::newRow("Brother QL-570, DK-11201") << "vellumix-ql" << "Brother DK-11201" << -1
                                                  << 29;
        // Tape 29 mm across, each label cut to its address.
        QTest::newRow("Brother QL-570, DK-22210 tape") << "vellumix-ql" << "Brother DK-22210"
                                                       << -1 << 29;
    }
    void queuesReceiveALabelPerRecord()
    {
        QFETCH(QString, queue);
        QFETCH(QString, product);
        QFETCH(int, along);
        QFETCH(int, across);
        if (!queueExists(queue))
            QSKIP("no print server with the label printer queues (scripts/printserver.sh)");
        QFile::remove(Spool + queue + QStringLiteral(".out"));
        QTemporaryDir dir;
        const QString form = writeAddressForm(dir);
        const QString data = writeAddresses(dir);
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", product, "--printer", queue});
        QVERIFY(program.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        // The printer's own media for the roll was found: nothing to warn of.
        QVERIFY2(!said.contains(QLatin1String("on offer")), qPrintable(said));

        const QByteArray out = received(queue);
        const QList<Label> labels = queue.endsWith(u"labelwriter") ? labelWriterLabels(out)
                                    : queue.endsWith(u"zebra")       ? zplLabels(out)
                                                                     : ptouchLabels(out);
        QCOMPARE(labels.size(), 50);
        for (const Label &l : labels) {
            if (along > 0)
                QVERIFY2(std::abs(l.along - along) <= 4, qPrintable(QString::number(l.along)));
            else
                QVERIFY(l.along > 0);
            if (across > 0)
                QVERIFY2(std::abs(l.across - across) <= 8, qPrintable(QString::number(l.across)));
        }
    }

    // A roll that no media of the printer's matches is said, naming what it has loaded; the
    // command line prints anyway, as it answers every question.
    void aRollThePrinterHasNoMediaForIsSaid()
    {
        const QString queue = QStringLiteral("vellumix-labelwriter");
        if (!queueExists(queue))
            QSKIP("no print server with the label printer queues (scripts/printserver.sh)");
        QTemporaryDir dir;
        const QString form = writeAddressForm(dir);
        const QString data = writeAddresses(dir, 2);
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", "Thermal 4x3",
                               "--printer", queue});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("The printer has no labels of 4 x 3 in on offer for "
                                              "this roll; it says it has 30256 Shipping")),
                 qPrintable(said));
        QVERIFY(said.contains(QLatin1String("Answered OK")));
        received(queue);
    }

    // Continuous tape is cut to each label's content: the text's reach along the tape and as
    // much tape after it as before it, never past the tape's longest.
    void tapeIsCutToEachLabel()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is needed (poppler-utils)");
        QTemporaryDir dir;
        const QString form = writeNameForm(dir);
        QVERIFY(!form.isEmpty());
        // Short, long, and far longer than the tape's metre.
        const QString data = test::writeRaw(
            dir, "names.csv",
            "Name\nAl\nBartholomew Fitzgerald-Worthington\n" + QByteArray(600, 'W') + "\n");
        const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", "Brother DK-22210", "-o", pdf});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString boxes = run({pdftotext, "-bbox", pdf, "-"});
        static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""));
        QList<QPointF> pages;
        for (const QRegularExpressionMatch &m : page.globalMatch(boxes))
            pages << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        QCOMPARE(pages.size(), 3);
        const double mm = 72 / 25.4;
        for (const QPointF &p : pages)
            QVERIFY2(std::abs(p.y() - 29 * mm) < 1, qPrintable(QString::number(p.y()))); // across
        // Each page as long as its words reach plus the lead before them (the tape's shortest
        // at least), within 1 mm.
        const QStringList perPage = boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
        for (int i = 0; i < 2; ++i) {
            double first = 1e9, reach = 0;
            for (const QRegularExpressionMatch &m : word.globalMatch(perPage[i])) {
                first = std::min(first, m.captured(1).toDouble());
                reach = std::max(reach, m.captured(2).toDouble());
            }
            QVERIFY(reach > 0);
            const double lead = 200 / 20.0; // the text's Left, points
            const double cut = std::max(12.7 * mm, reach + lead);
            QVERIFY2(std::abs(pages[i].x() - cut) < 1 * mm,
                     qPrintable(QStringLiteral("page %1: %2 pt long, text to %3 pt")
                                    .arg(i + 1).arg(pages[i].x()).arg(reach)));
        }
        QVERIFY(pages[1].x() > pages[0].x() + 20 * mm);
        // "Al" is cut at the tape's shortest, 12.7 mm; 600 letters at its longest, a metre.
        QVERIFY(std::abs(pages[0].x() - 12.7 * mm) < 0.5);
        QVERIFY(std::abs(pages[2].x() - 1000 * mm) < 0.5);
    }

    // A record of no labels between two that print leaves the next label's length to the
    // next label: each page is cut to the record printed on it.
    void tapeIsCutForTheRecordPrinted()
    {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is needed (poppler-utils)");
        QTemporaryDir dir;
        const QString form = writeNameForm(dir);
        QVERIFY(!form.isEmpty());
        const QString data = test::writeRaw(
            dir, "orders.csv", "Name,Qty\nAl,1\nBo,0\nBartholomew Fitzgerald-Worthington,1\n");
        const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", "Brother DK-22210",
                               "--copies-field", "Qty", "-o", pdf});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString info = run({pdfinfo, "-f", "1", "-l", "2", pdf});
        static const QRegularExpression size(QStringLiteral("Page +(\\d) size: +([\\d.]+) x"));
        QList<double> lengths;
        for (const QRegularExpressionMatch &m : size.globalMatch(info))
            lengths << m.captured(2).toDouble();
        QCOMPARE(lengths.size(), 2);
        const double mm = 72 / 25.4;
        QVERIFY2(std::abs(lengths[0] - 12.7 * mm) < 0.5, qPrintable(QString::number(lengths[0])));
        QVERIFY2(lengths[1] > 40 * mm, qPrintable(QString::number(lengths[1])));
    }

    // Tape is cut after each label, or once after the last, where the driver offers it (the
    // QL driver's AutoCut: the printer's mode byte has its cutter bit, 64, or not); a driver
    // that offers no choice is said.
    void tapeIsCutAsAsked_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<int>("mode"); // -1: the note instead
        QTest::newRow("QL, each label") << "vellumix-ql" << "label" << 64;
        QTest::newRow("QL, once after the job") << "vellumix-ql" << "job" << 0;
        QTest::newRow("LabelWriter offers no choice") << "vellumix-labelwriter" << "job" << -1;
    }
    void tapeIsCutAsAsked()
    {
        QFETCH(QString, queue);
        QFETCH(QString, cut);
        QFETCH(int, mode);
        if (!queueExists(queue))
            QSKIP("no print server with the label printer queues (scripts/printserver.sh)");
        QFile::remove(Spool + queue + QStringLiteral(".out"));
        QTemporaryDir dir;
        const QString form = writeAddressForm(dir);
        const QString data = writeAddresses(dir, 3);
        QProcess program;
        startProgram(program, {"--print", form, "-i", data, "--product", "Brother DK-22210",
                               "--printer", queue, "--cut", cut});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(said.contains(QLatin1String("offers no choice of where the tape is cut")),
                 mode < 0);
        const QByteArray out = received(queue);
        if (mode < 0)
            return;
        QCOMPARE(ptouchLabels(out).size(), 3);
        for (qsizetype i = out.indexOf("\x1biM"); i >= 0; i = out.indexOf("\x1biM", i + 3))
            QCOMPARE(int(uchar(out[i + 3])), mode);
        QVERIFY(out.contains("\x1biM"));
    }

    // A roll form keeps its roll in the header line other readers ignore: read back, it is a
    // roll again; the lines before it are a one-label format that prints one label a page.
    void aRollFormKeepsItsRoll()
    {
        QTemporaryDir dir;
        FormDocument document;
        SheetFormat roll;
        roll.LabelWidth = 5040;
        roll.LabelHeight = 1620;
        roll.Rows = 1;
        roll.Columns = 1;
        roll.UnitInches = true;
        roll.Roll.kind = RollFeed::DieCut;
        roll.Roll.Width = 1620;
        document.setCurrentFormat(roll);
        const QString path = dir.filePath(QStringLiteral("roll.frm"));
        QVERIFY(WriteFormFile(document, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.mid(0, 13),
                 (QList<QByteArray>{"FORMAT2\r", "True\r", "False\r", "0\r", "0\r", "5040\r",
                                    "1620\r", "1\r", "1\r", "0\r", "0\r", "0\r", "roll 1620\r"}));
        FormDocument read;
        QVERIFY(ReadFormFile(read, path));
        QCOMPARE(read.CurrentFormat(), roll);
    }
};

VX_TEST(LabelPrinters)
#include "tst_labelprinters.moc"
