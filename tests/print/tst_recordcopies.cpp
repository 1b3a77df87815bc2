// Labels per record: a number of copies for every record or from each record's own field,
// with the serial numbers counting labels, ranges counting records, what a failed job says,
// and what Check Data finds in the field.
#include "batchrun.h"
#include "formfile/formfilewriter.h"
#include "print/mergecheck.h"
#include "print/printjob.h"
#include "print/recordcopies.h"
#include "recordingtarget.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Ann wants 3, Bo none, Cy leaves it empty, Dee 2, Eve writes "two".
const QByteArray Orders = "Name,Qty\r\nAnn,3\r\nBo,0\r\nCy,\r\nDee,2.0\r\nEve,two\r\n";

} // namespace

// Runs print jobs and data checks over small sets of records and compares the outcome with the
// number of labels each record asks for. The printing tests fill a PrintControls, run a PrintJob
// against a recording target and read back the drawn texts and the prompts. The checking tests
// hand such controls to checkMergeData and look for sentences in its report, while copiesNumber is
// tried alone on single field texts. Nothing passes from one test to another; they share only
// constants.
class RecordCopies : public QObject
{
    Q_OBJECT
private slots:
    void labelsPerRecord_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("field");
        // QtTest takes a value only if its type is exactly the column's, so the rows must cast to
        // qint64: a plain 1 would not do. A last of 0 sets no end, and the rows that use it run
        // through all five records.
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<QStringList>("labels"); // name and number, label by label
        QTest::addColumn<QString>("warning");
        // Only Eve's field cannot be read as a number, so only record 5 is named. Bo's 0 and Cy's
        // empty field print nothing and raise no warning.
        const QString eve = "The field [Qty] holds no number of labels in record 5: it printed "
                            "no label.  Check Data lists every such record.";
        QTest::newRow("one each") << 1 << "" << qint64(1) << qint64(0)
                                  << QStringList{"Ann 1", "Bo 2", "Cy 3", "Dee 4", "Eve 5"} << "";
        QTest::newRow("two each, numbers count labels")
            << 2 << "" << qint64(1) << qint64(2)
            << QStringList{"Ann 1", "Ann 2", "Bo 3", "Bo 4"} << "";
        // By Qty, Ann gets 3, Bo and Cy none, Dee 2 and Eve none, five labels in all. The serial
        // number moves on only with a printed label, so Dee follows Ann's 3 with 4.
        QTest::newRow("from the field")
            << 1 << "Qty" << qint64(1) << qint64(0)
            << QStringList{"Ann 1", "Ann 2", "Ann 3", "Dee 4", "Dee 5"} << eve;
        // A field may be given by its position, counted from 1, and the warning quotes it the way
        // it was given.
        QTest::newRow("by the field's number") << 1 << "2" << qint64(1) << qint64(0)
            << QStringList{"Ann 1", "Ann 2", "Ann 3", "Dee 4", "Dee 5"}
            << QString(eve).replace("[Qty]", "[2]");
        // A range counts records; its numbers go on as a whole run counts labels.
        QTest::newRow("a range of records") << 1 << "Qty" << qint64(2) << qint64(4)
                                            << QStringList{"Dee 2", "Dee 3"} << "";
    }
    void labelsPerRecord()
    {
        QFETCH(int, copies);
        QFETCH(QString, field);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(QStringList, labels);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[Name]"), 0, 0);
        test::addText(document, QStringLiteral("*NUMBERING* 1"), 0, 400);
        PrintControls controls;
        controls.Filepanel = test::writeRaw(dir, "orders.csv", Orders);
        controls.Sheets = QStringLiteral("...");
        controls.Copies = copies;
        controls.CopiesField = field;
        controls.FirstRecord = first;
        controls.LastRecord = last;
        test::ScriptedPrompts prompts;
        test::RecordingTarget target({12240, 15840}, {360, 360});
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        // No row prints more than five labels, so page 0 holds them all. Each label draws its name
        // and then its number, in the order the two texts were added to the form, so the list is
        // read in pairs: texts 0 and 1 make "Ann 1".
        const QStringList texts = target.texts(0);
        QStringList printed;
        for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
            printed.append(texts[i] + u' ' + texts[i + 1]);
        QCOMPARE(printed, labels);
        QStringList said;
        for (const auto &a : prompts.asked)
            said.append(a.text);
        QCOMPARE(said.join(u'\n'), warning);
    }

    void aFailedJobNamesTheRecordAndTheCopy()
    {
        // A printer that goes away before the second sheet, in the middle of a record's copies.
        class Failing : public test::RecordingTarget
        {
        public:
            using RecordingTarget::RecordingTarget;
            // The first sheet is drawn without a call to newPage, so labels 1 to 30 go out before
            // this stops the job.
            bool newPage() override { return false; }
            QString errorString() const override { return QStringLiteral("The printer is gone."); }
            bool keepsPagesOnFailure() const override { return true; }
        };
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[1]"), 0, 0);
        PrintControls controls;
        controls.Filepanel =
            test::writeRaw(dir, "many.txt", QByteArray("\"a\"\r\n").repeated(10));
        controls.Sheets = QStringLiteral("...");
        controls.Copies = 7; // 30 labels: four records, and two copies of the fifth
        test::ScriptedPrompts prompts;
        Failing target({12240, 15840}, {360, 360});
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Failed);
        // Label 30 is 4 times 7 plus 2, hence copy 2 of record 5. A range starts at a whole
        // record, so going on from 5 prints that record's first two copies a second time.
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("The printer is gone.\r\n\r\nThe last label sent to the printer "
                                "was copy 2 of 7 of record 5: Records from 5 (--records 5-) "
                                "prints that record's copies again and the rest."));
    }

    void countsOfAField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("copies"); // -1: no number
        // Empty and blank fields are a count of 0 and not an error, which is why Cy gets neither a
        // label nor a warning.
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blanks") << "  " << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("a number") << " 12 " << qint64(12);
        QTest::newRow("as a sheet writes it") << "3.0" << qint64(3);
        QTest::newRow("a fraction") << "2.5" << qint64(-1);
        QTest::newRow("negative") << "-1" << qint64(-1);
        QTest::newRow("words") << "two" << qint64(-1);
        // A number too large for qint64 is still a number: it comes back as the limit, not as "no
        // number".
        QTest::newRow("more than any job prints") << "1e30" << MaxCopiesPerRecord;
    }
    void countsOfAField()
    {
        QFETCH(QString, text);
        QFETCH(qint64, copies);
        QCOMPARE(copiesNumber(text).value_or(-1), copies);
    }

    void checkDataFindsTheFieldsWithoutANumber()
    {
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[Name]"), 0, 0);
        PrintControls controls;
        controls.Filepanel = test::writeRaw(dir, "orders.csv", Orders);
        controls.Sheets = QStringLiteral("...");
        controls.CopiesField = QStringLiteral("Qty");
        const MergeReport report = checkMergeData(mergeCheckForm(document, {}), controls);
        // The total is 3 + 0 + 0 + 2 + 0: the record with "two" counts as none here, besides being
        // listed below.
        QVERIFY2(report.text.contains("Labels: 5 on 1 sheet"), qPrintable(report.text));
        QVERIFY2(report.text.contains("The field [Qty] holds no number of labels: the record "
                                      "prints none"),
                 qPrintable(report.text));
        QVERIFY2(report.text.contains("two"), qPrintable(report.text));
    }

    // A job of more labels than one job prints names the records left over, not labels:
    // 3 labels each, 9999 labels a job, so record 3334 is the first left.
    void checkDataNamesTheRecordsPastOneJob()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= 4000; ++i)
            bytes += "\"" + QByteArray::number(i) + "\"\r\n";
        FormDocument document;
        SheetFormat oneLabel = test::smallLabels();
        // One label to a sheet turns the limit on sheets into a limit on labels: 4000 records of 3
        // want 12000 sheets, and 9999 hold 3333 whole records.
        oneLabel.Rows = 1;
        oneLabel.Columns = 1;
        {
            // The object has a name so that it lives to the closing brace: it covers the change of
            // format and is gone before the text is added.
            const test::SettingUp settingUp;
            document.setCurrentFormat(oneLabel);
        }
        test::addText(document, QStringLiteral("*Import*[1]"), 0, 0);
        PrintControls controls;
        controls.Filepanel = test::writeRaw(dir, "many.txt", bytes);
        controls.Sheets = QStringLiteral("...");
        controls.Copies = 3;
        const MergeReport report = checkMergeData(mergeCheckForm(document, {}), controls);
        QVERIFY2(report.text.contains(QStringLiteral("Records 3334 to 4000 would not print: one "
                                                     "job prints at most 9999 sheets")),
                 qPrintable(report.text));
    }

    // On the command line: the 50 addresses want 99 labels by their Qty.
    void fromTheCommandLine()
    {
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[Name]"), 0, 0);
        const QString form = dir.filePath("names.frm");
        QVERIFY(WriteFormFile(document, form));
        const QString data = QStringLiteral(VX_TEST_DATA "/merge/tables/addresses.sqlite");
        // The form holds 30 labels a sheet, so 99 labels fill three sheets and leave 9 for a
        // fourth.
        const test::BatchRun run = test::runInProcess(
            {"--check", form, "-i", data, "--sheet", "addresses", "--copies-field", "Qty"});
        QVERIFY2(run.out.contains("Labels: 99 on 4 sheets"), qPrintable(run.err + run.out));
        const test::BatchRun wrong = test::runInProcess({"--print", form, "--copies", "x"});
        QCOMPARE(wrong.status, int(BatchUsage));
        // A value that is no number is refused as a usage error. Only the start of the message is
        // compared, so more may follow it.
        QVERIFY(wrong.err.startsWith("vellumix: --copies takes the labels per record, 0 to 9999, "
                                     "not 'x'"));
    }
};
VX_TEST(RecordCopies)

#include "tst_recordcopies.moc"
