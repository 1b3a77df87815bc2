// The other bar codes in the print job, the data check and the form file: data a code
// refuses leaves its box empty with one warning, the check names each refused record, and a
// tag the program does not know stays a plain text that keeps its tag.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "print/mergecheck.h"
#include "print/printjob.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

qint16 addCode(FormDocument &document, const QString &caption, const QString &tag, float top,
               QSizeF size)
{
    const qint16 i = test::addText(document, caption, 100, top, tag);
    TextLabel code = *document.Textbox().at(i);
    code.Width = float(size.width());
    code.Height = float(size.height());
    document.setText(i, code);
    return i;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CodeJobs : public QObject
{
    Q_OBJECT
private slots:
    void refusedDataLeavesTheBoxEmptyAndWarnsOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gtins.csv"));
        // A good GTIN, one with a wrong check digit, and one with a letter.
        writeBytes(file, "Gtin\n5012345678900\n5012345678901\n50123456789X0\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels()); // 3 labels a row, 3780 x 1440
        addCode(document, QStringLiteral("*Import*[Gtin]"), QStringLiteral("ean13"), 100,
                QSizeF(2880, 1200));
        test::ScriptedPrompts prompts;
        prompts.answer(Prompts::Answer::Ok);
        test::RecordingTarget target;
        PrintControls controls;
        controls.Filepanel = file;
        controls.Sheets = QStringLiteral("...");
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text,
                 QStringLiteral("A bar code cannot encode its data, so its box prints empty: "
                                "EAN-13 \"5012345678901\": Invalid check digit '1', expecting "
                                "'0'. Check Data lists every such record."));
        QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        // Bars on the first label only; the labels beside it stay empty.
        const QList<test::DrawnOp> rects = target.ofKind(0, test::DrawnOp::Rect);
        QVERIFY(!rects.isEmpty());
        const double left = document.CurrentFormat().LeftMargin - 360;
        const double pitch = document.CurrentFormat().ColumnPitch();
        for (const test::DrawnOp &r : rects)
            QVERIFY2(r.rect.right() <= left + pitch, "bars on a refused label");
    }

    void checkNamesEachRefusedRecord()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("parcels.csv"));
        writeBytes(file, "Gtin,Mail,Note\n"
                         "501234567890,01234567094987654321-01234567891,ok\n"
                         "50123456789,01234567094987654321-0123,"
                         + QByteArray(1300, 'n') + "\n"
                         "(01)12,00040123456200800001,short\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        addCode(document, QStringLiteral("*Import*[Gtin]"), QStringLiteral("ean13:text"), 100,
                QSizeF(2880, 1200));
        addCode(document, QStringLiteral("*Import*[Mail]"), QStringLiteral("imb"), 100,
                QSizeF(3600, 240));
        addCode(document, QStringLiteral("*Import*[Note]"), QStringLiteral("qrcode:H"), 100,
                QSizeF(1200, 1200));
        PrintControls controls;
        controls.Filepanel = file;
        const MergeReport report = checkMergeData(document, controls);
        const QString problems = report.text.mid(report.text.indexOf(QLatin1String("Problems")));
        QCOMPARE(problems,
                 QStringLiteral(
                     "Problems found:\n"
                     "- EAN-13 data the code cannot encode (its box prints empty) (2 records)\n"
                     "    record 2 (line 3): \"50123456789\": EAN-13 takes 12 digits (13 with its "
                     "check digit), not 11\n"
                     "    record 3 (line 4): \"(01)12\": EAN-13 takes digits only\n"
                     "- Intelligent Mail data the code cannot encode (its box prints empty) (1 "
                     "record)\n"
                     "    record 2 (line 3): \"01234567094987654321-0123\": Intelligent Mail "
                     "takes a 20-digit tracking code and a routing code of 0, 5, 9 or 11 "
                     "digits, not 24 digits in all\n"
                     "- QR Code data the code cannot encode (its box prints empty) (1 record)\n"
                     "    record 2 (line 3): \"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn…\": Input "
                     "too long for selected error correction level\n"));
        QCOMPARE(report.findings, 3);
    }

    // Codes are text objects with their kind in the tag: no other line in the file. A tag
    // this program does not know reads as a plain text, prints its caption, and is written
    // back as it was.
    void formFileKeepsTags()
    {
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        addCode(document, QStringLiteral("https://example.com"), QStringLiteral("qrcode:H"), 100,
                QSizeF(1200, 1200));
        addCode(document, QStringLiteral("501234567890"), QStringLiteral("ean13:text"), 100,
                QSizeF(2400, 1200));
        addCode(document, QStringLiteral("Hello"), QStringLiteral("qrcode:Z"), 100,
                QSizeF(1200, 300));
        addCode(document, QStringLiteral("Later"), QStringLiteral("aztec:5"), 500,
                QSizeF(1200, 300));
        const QString first = dir.filePath(QStringLiteral("first.frm"));
        const QString second = dir.filePath(QStringLiteral("second.frm"));
        QVERIFY(WriteFormFile(document, first));
        const QByteArray bytes = fileBytes(first);
        // The code's LinkItem is empty, as a plain text's: a reader that knows no other codes
        // reads it as a text.
        QVERIFY(bytes.contains("\r\n0\r\n\r\nqrcode:H\r\n"));

        FormDocument read;
        QVERIFY(ReadFormFile(read, first));
        QCOMPARE(read.kindOf({ObjectSet::Textbox, 1}), ObjectKind::OtherCode);
        QCOMPARE(read.kindOf({ObjectSet::Textbox, 2}), ObjectKind::OtherCode);
        QCOMPARE(read.kindOf({ObjectSet::Textbox, 3}), std::nullopt);
        QCOMPARE(read.Textbox().at(3)->Tag, QStringLiteral("qrcode:Z"));
        QCOMPARE(read.Textbox().at(4)->Tag, QStringLiteral("aztec:5"));
        QVERIFY(WriteFormFile(read, second));
        // Written, read and written again: the same bytes (an empty LinkItem reads as "0",
        // as for every text).
        FormDocument again;
        QVERIFY(ReadFormFile(again, second));
        const QString third = dir.filePath(QStringLiteral("third.frm"));
        QVERIFY(WriteFormFile(again, third));
        QCOMPARE(fileBytes(third), fileBytes(second));
        QVERIFY(fileBytes(second).contains("\r\n0\r\nqrcode:Z\r\n"));

        test::ScriptedPrompts prompts;
        test::RecordingTarget target;
        PrintControls controls;
        controls.Sheets = QStringLiteral("1");
        PrintJob job(read, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        const QStringList texts = target.texts(0);
        QVERIFY(texts.contains(QStringLiteral("Hello")));
        QVERIFY(texts.contains(QStringLiteral("Later")));
        QVERIFY(!texts.contains(QStringLiteral("https://example.com")));
    }
};

VX_TEST(CodeJobs)
#include "tst_codejobs.moc"
