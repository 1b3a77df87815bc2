// The print job: its checks and messages, sheets, starting labels, import records,
// numbering, STOP and the order in which a label's objects are printed.
#include "format/standardformats.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "objects/edithistory.h"
#include "print/mergecheck.h"
#include "print/printjob.h"
#include "recordingtarget.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <new>

using namespace vx;
using vx::test::DrawnOp;

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(VX_TEST_DATA "/print/") + name;
}

// One job on a layout, recorded, with scripted answers.
struct JobRun
{
    FormDocument document;
    test::ScriptedPrompts prompts;
    test::RecordingTarget target;
    PrintControls controls;
    // Initialised with the document and the prompts, so both are declared above it: members are
    // built in the order of declaration and destroyed in reverse.
    PrintJob job{document, prompts};
    QStringList statuses;
    PrintOutcome outcome = PrintOutcome::Refused;

    // The target is US Letter in twips, 12240 by 15840, and places are recorded less 360 on each
    // axis. Small Labels begin at 360 and 720 on the paper, so position 1 prints at (0, 360).
    // Columns are 4020 apart and rows 1440, three by ten: position 5 lies at (4020, 1800) and
    // position 30 at (8040, 13320). The corners expected in the tests come from this.
    explicit JobRun(const QMarginsF &printerBorder = {})
        : target({12240, 15840}, {360, 360}, printerBorder)
    {
        document.setCurrentFormat(test::smallLabels());
        // The lambda holds the address of this JobRun, so the object has to stay where it was
        // built. A test that sets its own status handler replaces this one and leaves statuses
        // empty.
        job.status = [this](const QString &text) { statuses << text; };
    }
    PrintOutcome run() { return outcome = job.run(controls, target); }
    int count(int page, DrawnOp::Kind kind) const { return target.ofKind(page, kind).size(); }
};

// A page target that runs out of memory when the job asks for a page beyond the first.
class ExhaustedTarget : public test::RecordingTarget
{
public:
    using test::RecordingTarget::RecordingTarget;
    bool newPage() override { throw std::bad_alloc(); }
};

} // namespace

// The tests share one pattern: build a form, fill in PrintControls, run a PrintJob against a
// recording target, then compare the drawn operations, the prompts shown and the values left in
// the controls. Answers have to be queued in the prompts before the job runs, since it asks while
// it is running.
class PrintJobTests : public QObject
{
    Q_OBJECT
private slots:
    // A failure while rendering ends the job as failed, says why, and leaves the program
    // (and the form) as they were.
    void aTargetOutOfMemoryFailsTheJob()
    {
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*NUMBERING* 1"), 100, 100);
        // Taken before the job, as the lines the form would be saved with, so the comparison at
        // the end catches a change to anything a form file holds.
        const QStringList before = formFileLines(document);
        test::ScriptedPrompts prompts;
        ExhaustedTarget target({12240, 15840}, {360, 360});
        PrintControls controls;
        // Three sheets make the job ask for a second page, which is where the target throws; with
        // one sheet newPage would not be called and nothing would fail.
        controls.Sheets = QStringLiteral("3");
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Failed);
        // A failed job aborts its target and must not end it as well; ending is for jobs that
        // finish, a stopped one included.
        QVERIFY(target.aborted);
        QVERIFY(!target.ended);
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("The print job stopped: there was not enough memory for it."));
        QCOMPARE(prompts.asked.last().icon, Prompts::Icon::Critical);
        QCOMPARE(formFileLines(document), before);
    }

    // The marker counts wherever it stands in the caption, with a small or a capital letter: "Dear
    // *import*[1]" needs a file just as "*Import*[1]" does. The opposite case, a file from which
    // no object takes a field, is refused too.
    void refusals_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("import field, no file") << "*Import*[1]"
                                               << ""
                                               << "Please specify file name for imported text.";
        QTest::newRow("marker inside a caption, no file")
            << "Dear *import*[1]"
            << ""
            << "Please specify file name for imported text.";
        QTest::newRow("file, no import field")
            << "Hello" << dataFile("seven.txt")
            << "There is an import file, but no import fields are specified'";
        QTest::newRow("file not found") << "*Import*[1]"
                                        << "/no/such/folder/names.txt"
                                        << "/no/such/folder/names.txt import file not found";
    }
    void refusals()
    {
        QFETCH(QString, caption);
        QFETCH(QString, file);
        JobRun r;
        test::addText(r.document, caption, 0, 0);
        r.controls.Filepanel = file;
        QCOMPARE(r.run(), PrintOutcome::Refused);
        // All these checks come before the target is begun, so a refused job has not started any
        // output.
        QVERIFY(!r.target.begun);
        QCOMPARE(r.prompts.asked.size(), 1);
        QTEST(r.prompts.asked[0].text, "message");
        QCOMPARE(r.prompts.asked[0].title, QStringLiteral("Vellumix"));
        QCOMPARE(r.prompts.asked[0].buttons, Prompts::Buttons::Ok);
    }

    void importedImageNeedsAFile()
    {
        JobRun r;
        // There is no text object here: the image's file name alone carries the marker, so the
        // check has to look at images as well as captions.
        test::addImage(r.document, QStringLiteral("*Import*[3]"), 0, 0, 720, 720);
        QCOMPARE(r.run(), PrintOutcome::Refused);
        QCOMPARE(r.prompts.asked.value(0).text,
                 QStringLiteral("Please specify file name for imported text."));
    }

    // The answer counts by the number it begins with, cut to whole sheets: "2 sheets" gives 2,
    // "0.5" gives 0. An answer that comes to 0, like no answer at all, begins nothing.
    void sheetsAsked_data()
    {
        QTest::addColumn<QString>("answer"); // "<cancel>" cancels
        QTest::addColumn<int>("pages");      // 0: nothing begun
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("leading number") << "2 sheets" << 2;
        QTest::newRow("cancel") << "<cancel>" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("below one sheet") << "0.5" << 0;
    }
    void sheetsAsked()
    {
        QFETCH(QString, answer);
        QFETCH(int, pages);
        JobRun r;
        test::addText(r.document, QStringLiteral("x"), 0, 0);
        // A count of 0 makes the job ask. The answer serves this job only: after printing, the
        // control reads 1 and not the number given.
        r.controls.Sheets = QStringLiteral("0");
        r.prompts.answerText(answer == u"<cancel>" ? std::nullopt : std::optional(answer));
        r.run();
        // value(0) gives a default entry when nothing was asked, so a missing question fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(r.prompts.asked.value(0).kind, QStringLiteral("input"));
        QCOMPARE(r.prompts.asked.value(0).text,
                 QStringLiteral("Enter number of sheets to be printed"));
        QCOMPARE(r.prompts.asked.value(0).title, QStringLiteral("Vellumix"));
        QCOMPARE(r.target.begun, pages > 0);
        QCOMPARE(r.target.pages.size(), pages);
        if (pages > 0)
            QCOMPARE(r.controls.Sheets, QStringLiteral("1"));
    }

    // The same cut applies to a count already in the control: 2.5 prints 2 sheets. It comes to at
    // least one sheet, so no question is asked.
    void fractionalSheetsCountWhole()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("x"), 0, 0);
        r.controls.Sheets = QStringLiteral("2.5");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.target.pages.size(), 2);
        QVERIFY(r.prompts.asked.isEmpty());
    }

    void fitWarnings_data()
    {
        QTest::addColumn<qint16>("rows");
        QTest::addColumn<float>("leftMargin");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("proceed");
        // Each says the side and by how much, in the form's unit and in twips: eleven rows
        // of an inch from 0.5 in end 0.5 in below Letter's 11 in; three columns from 480
        // twips end 60 twips past its 8.5 in.
        const QString vertical("Warning! Labels may not fit on page (vertical).  The labels "
                               "run 0.5 in (720 twips) past the paper's bottom edge.  OK to "
                               "proceed?");
        const QString horizontal("Warning! Labels may not fit on page (horizontal).  The labels "
                                 "run 0.04 in (60 twips) past the paper's right edge.  OK to "
                                 "proceed?");
        // Down: 720 + 11 * 1440 = 16560, which is 720 past 15840. Across: 480 + 2 * 4020 + 3780 =
        // 12300, which is 60 past 12240. The gap after the last column does not count, or the
        // excess would be 300.
        QTest::newRow("vertical, cancel") << qint16(11) << 360.f << vertical << false;
        QTest::newRow("vertical, OK") << qint16(11) << 360.f << vertical << true;
        QTest::newRow("horizontal, cancel") << qint16(10) << 480.f << horizontal << false;
        QTest::newRow("horizontal, OK") << qint16(10) << 480.f << horizontal << true;
    }
    void fitWarnings()
    {
        QFETCH(qint16, rows);
        QFETCH(float, leftMargin);
        QFETCH(bool, proceed);
        JobRun r;
        SheetFormat format = test::smallLabels();
        format.Rows = rows;
        format.LeftMargin = leftMargin;
        r.document.setCurrentFormat(format);
        test::addShape(r.document, QStringLiteral("square"), 0, 0, 100, 100);
        r.prompts.answer(proceed ? Prompts::Answer::Ok : Prompts::Answer::Cancel);
        r.run();
        QCOMPARE(r.prompts.asked.size(), 1);
        QTEST(r.prompts.asked[0].text, "message");
        QCOMPARE(r.prompts.asked[0].title, QStringLiteral("Warning"));
        QCOMPARE(r.prompts.asked[0].buttons, Prompts::Buttons::OkCancel);
        QCOMPARE(r.prompts.asked[0].icon, Prompts::Icon::Warning);
        QCOMPARE(r.target.begun, proceed);
        QCOMPARE(r.outcome, proceed ? PrintOutcome::Printed : PrintOutcome::Refused);
        // The margins are the format's own after the job, whatever the answer.
        QCOMPARE(r.document.CurrentFormat(), format);
        if (proceed) // printed with the lowered margins: the first label at (leftMargin - 360, 360)
            QCOMPARE(r.target.ofKind(0, DrawnOp::Rect).value(0).rect.topLeft(),
                     QPointF(leftMargin - 360, 360));
    }

    // A printer that cannot print the paper's edges: the job says which sides of the labels
    // are lost and by how much, and prints them where a PDF puts them when told OK.
    void printerBorder_data()
    {
        QTest::addColumn<QMarginsF>("border");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QString>("cut"); // empty: no question asked
        // Small Labels on Letter reach from 360 to 12180 across and from 720 to 15120 down.
        QTest::newRow("no border") << QMarginsF() << QPointF() << false << QString();
        // The border meets the labels' edges exactly, 12240 - 60 = 12180 and 15840 - 720 = 15120,
        // so touching it loses nothing; only a border that reaches into the labels brings up the
        // question.
        QTest::newRow("inside the margins")
            << QMarginsF(360, 720, 60, 720) << QPointF() << false << QString();
        QTest::newRow("30 pt left, 50 pt top")
            << QMarginsF(600, 1000, 0, 0) << QPointF() << false
            << "0.17 in (240 twips) at the left and 0.19 in (280 twips) at the top";
        // Right: the printer stops at 12240 - 100 = 12140 and the labels reach 12180, so 40 are
        // lost. Bottom: 15840 - 800 = 15040 against 15120, so 80. Left and top compare the border
        // with the margins: 400 - 360 and 800 - 720.
        QTest::newRow("every side")
            << QMarginsF(400, 800, 100, 800) << QPointF() << false
            << "0.03 in (40 twips) at the left, 0.06 in (80 twips) at the top, 0.03 in (40 "
               "twips) at the right and 0.06 in (80 twips) at the bottom";
        // The shift moves the labels before the comparison: the right edge at 12180 + 50 = 12230
        // against 12140 loses 90, where the border alone would take 40. The next row goes the
        // other way: 360 + 40 meets the border of 400 and nothing is lost.
        QTest::newRow("shifted towards the border")
            << QMarginsF(0, 0, 100, 0) << QPointF(50, -30) << false
            << "0.06 in (90 twips) at the right";
        QTest::newRow("shifted away from it")
            << QMarginsF(400, 0, 0, 0) << QPointF(40, 0) << false << QString();
        // 240 twips are a sixth of an inch, 4.23 mm, given as 4.2 in a form that measures in
        // millimetres; the twips stay in the message.
        QTest::newRow("millimetres")
            << QMarginsF(600, 0, 0, 0) << QPointF() << true << "4.2 mm (240 twips) at the left";
    }
    void printerBorder()
    {
        QFETCH(QMarginsF, border);
        QFETCH(QPointF, shift);
        QFETCH(bool, millimetres);
        QFETCH(QString, cut);
        JobRun pdf;
        // Both runs use the same form and shift and differ only in the border, so the one without
        // a border gives the places the other must match.
        JobRun printer(border);
        if (!cut.isEmpty())
            printer.prompts.answer(Prompts::Answer::Ok);
        for (JobRun *r : {&pdf, &printer}) {
            SheetFormat format = test::smallLabels();
            format.UnitMillimetres = millimetres;
            r->document.setCurrentFormat(format);
            test::addShape(r->document, QStringLiteral("square"), 0, 0, 3780, 1440);
            test::addText(r->document, QStringLiteral("Jane"), 100, 200);
            r->target.setShift(shift);
            QCOMPARE(r->run(), PrintOutcome::Printed);
        }
        QVERIFY(pdf.prompts.asked.isEmpty());
        if (cut.isEmpty()) {
            QVERIFY(printer.prompts.asked.isEmpty());
        } else {
            QCOMPARE(printer.prompts.asked.size(), 1);
            QCOMPARE(printer.prompts.asked[0].text,
                     "Warning! The printer cannot print near the paper's edge: " + cut
                         + " of the labels will be missing.  OK to proceed?");
            QCOMPARE(printer.prompts.asked[0].title, QStringLiteral("Warning"));
            QCOMPARE(printer.prompts.asked[0].buttons, Prompts::Buttons::OkCancel);
        }
        // Every label outline and text on the same place as in the PDF.
        const QList<DrawnOp> rects = printer.target.ofKind(0, DrawnOp::Rect);
        QCOMPARE(rects.size(), 30);
        for (int i = 0; i < rects.size(); ++i)
            QCOMPARE(rects[i].rect, pdf.target.ofKind(0, DrawnOp::Rect)[i].rect);
        // The third label is the last of the top row: 2 * 4020 = 8040 across. This ties the
        // comparison to fixed numbers, so two runs that are wrong in the same way do not pass.
        QCOMPARE(rects[2].rect.topLeft(), QPointF(8040, 360) + shift);
        QCOMPARE(printer.target.ofKind(0, DrawnOp::Text)[0].at,
                 pdf.target.ofKind(0, DrawnOp::Text)[0].at);
    }

    void cancelledBorderWarningPrintsNothing()
    {
        // The border of 600 cuts 240 twips from the left column, which brings up the question;
        // Cancel then refuses the job before the target begins.
        JobRun r(QMarginsF(600, 0, 0, 0));
        test::addShape(r.document, QStringLiteral("square"), 0, 0, 100, 100);
        r.prompts.answer(Prompts::Answer::Cancel);
        QCOMPARE(r.run(), PrintOutcome::Refused);
        QCOMPARE(r.prompts.asked.size(), 1);
        QVERIFY(!r.target.begun);
    }

    // A starting label skips positions on the first sheet only: from 5, the first sheet holds 30 -
    // 4 = 26 labels and the second 30. Empty, 0 and negative values start at 1. A start beyond the
    // sheet is not brought back: 31 leaves the first sheet blank, and that blank sheet counts as
    // one of the two asked for.
    void startLabel_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<QList<int>>("labelsPerPage");
        QTest::addColumn<QPointF>("firstCorner");
        QTest::newRow("5") << "5"
                           << "2" << QList<int>{26, 30} << QPointF(4020, 1800);
        QTest::newRow("0") << "0"
                           << "1" << QList<int>{30} << QPointF(0, 360);
        QTest::newRow("empty") << ""
                               << "1" << QList<int>{30} << QPointF(0, 360);
        QTest::newRow("negative") << "-3"
                                  << "1" << QList<int>{30} << QPointF(0, 360);
        QTest::newRow("last") << "30"
                              << "1" << QList<int>{1} << QPointF(8040, 13320);
        QTest::newRow("beyond the sheet") << "31"
                                          << "2" << QList<int>{0, 30} << QPointF(0, 360);
    }
    void startLabel()
    {
        QFETCH(QString, start);
        QFETCH(QString, sheets);
        QFETCH(QList<int>, labelsPerPage);
        JobRun r;
        test::addShape(r.document, QStringLiteral("square"), 0, 0, 100, 100);
        r.controls.Startlabel = start;
        r.controls.Sheets = sheets;
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.target.pages.size(), labelsPerPage.size());
        for (int page = 0; page < labelsPerPage.size(); ++page)
            QCOMPARE(r.count(page, DrawnOp::Rect), labelsPerPage[page]);
        const int firstPage = labelsPerPage[0] > 0 ? 0 : 1;
        QTEST(r.target.ofKind(firstPage, DrawnOp::Rect).value(0).rect.topLeft(), "firstCorner");
    }

    void untilTheFileEnds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("positions");
        QTest::newRow("seven records") << "seven.txt" << 7;
        // The Merge File Editor's last empty line is an eighth, empty record.
        QTest::newRow("as the Merge File Editor writes") << "seven-editor.txt" << 8;
    }
    void untilTheFileEnds()
    {
        QFETCH(QString, file);
        QFETCH(int, positions);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(picture));

        JobRun r;
        test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
        test::addImage(r.document, picture, 2000, 0, 720, 720);
        // A copy, not a pointer, so that it still holds the caption and box from before the run
        // when the last line compares them.
        const RotatedTextObject rotated =
            *r.document.Rotextbox().at(test::addRotated(r.document, "*Import*[2]", 0, 600));
        r.controls.Filepanel = dataFile(file);
        r.controls.Sheets = QStringLiteral("...");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.target.pages.size(), 1);
        const QStringList names{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus"};
        QStringList expected;
        for (int i = 0; i < 7; ++i)
            expected << names[i] << QStringLiteral("%1 Main St").arg(i + 1);
        QCOMPARE(r.target.texts(0), expected);
        // The picture is the same on each label, so it counts the positions used, while an empty
        // record adds no text. With 8 positions there are 8 images but still 14 texts.
        QCOMPARE(r.count(0, DrawnOp::Image), positions);
        // For 7 positions, index 6 is column 0 of row 2: (2000, 360 + 2 * 1440 = 3240). For 8,
        // index 7 is column 1 of that row, at 4020 + 2000 = 6020.
        QCOMPARE(r.target.ofKind(0, DrawnOp::Image).last().rect.topLeft(),
                 QPointF(((positions - 1) % 3) * 4020 + 2000, 360 + (positions - 1) / 3 * 1440));
        // When the data runs out on a part-filled sheet, the counter stands one past the last
        // position: 8 after seven records. A range that ends at LastRecord leaves it on the last
        // label instead, as numberingAboveTwentyFourBits checks.
        QCOMPARE(r.job.labelCounter(), qint64(positions + 1));
        // The job clears the import file and sets the sheets to 1 when it is done, so a second run
        // with the same controls would not repeat it.
        QCOMPARE(r.controls.Filepanel, QString());
        QCOMPARE(r.controls.Sheets, QStringLiteral("1"));
        QCOMPARE(r.statuses.last(), QString()); // the status box is emptied
        QCOMPARE(r.statuses.first(), QStringLiteral("Now printing\r\nSheet 1\r\nLabel 1"));
        QCOMPARE(*r.document.Rotextbox().at(1), rotated); // its caption and box are its own
    }

    // A job until the file ends stops at the most sheets one job prints, and says which
    // records it left; the check of the data finds the same.
    void recordsBeyondTheMostSheetsAreNamed()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // MostSheets is 9999, as the text of the last page shows, so there are 10003 records. With
        // one label a sheet, record n is on sheet n, and the four beyond the limit are 10000 to
        // 10003.
        const int records = PrintJob::MostSheets + 4;
        for (int i = 1; i <= records; ++i)
            bytes += "\"" + QByteArray::number(i) + "\"\r\n";
        const QString file = test::writeRaw(dir, "many.txt", bytes);
        JobRun r;
        SheetFormat oneLabel = test::smallLabels();
        oneLabel.Rows = 1;
        oneLabel.Columns = 1;
        r.document.setCurrentFormat(oneLabel);
        test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
        r.controls.Filepanel = file;
        r.controls.Sheets = QStringLiteral("...");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.job.labelsPrinted(), PrintJob::MostSheets);
        QCOMPARE(r.target.texts(PrintJob::MostSheets - 1), QStringList{"9999"});
        QVERIFY(r.job.unprintedRecords());
        QCOMPARE(r.job.unprintedRecords()->first, qint64(10000));
        QCOMPARE(r.job.unprintedRecords()->last, qint64(records));
        QCOMPARE(r.prompts.asked.last().text,
                 QStringLiteral("Printed 9999 sheets, the most one job prints; records 10000 "
                                "to 10003 of the import file were not printed."));

        // The job has reset the controls it was given, so the check gets new ones with the same
        // file.
        PrintControls controls;
        controls.Filepanel = file;
        controls.Sheets = QStringLiteral("...");
        const MergeReport report = checkMergeData(r.document, controls);
        QCOMPARE(report.sheets, qint64(PrintJob::MostSheets));
        QVERIFY(!report.clean());
        QVERIFY(report.text.contains(QStringLiteral("Records 10000 to 10003 would not print: one "
                                                    "job prints at most 9999 sheets")));
        // A file that fits prints whole and names nothing.
        JobRun fits;
        fits.document.setCurrentFormat(oneLabel);
        test::addText(fits.document, QStringLiteral("*Import*[1]"), 0, 0);
        fits.controls.Filepanel = dataFile(QStringLiteral("seven.txt"));
        fits.controls.Sheets = QStringLiteral("...");
        QCOMPARE(fits.run(), PrintOutcome::Printed);
        QVERIFY(!fits.job.unprintedRecords());
    }

    // A range of records, as after a jam: the job starts and ends where it says.
    void aRangeOfRecords_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three to five") << qint64(3) << qint64(5) << QStringList{"Cid", "Dee", "Eve"};
        // A last of 0 means to the end of the file. A last beyond the end, 40 in the next row, is
        // no error and ends at record 7.
        QTest::newRow("six to the end") << qint64(6) << qint64(0) << QStringList{"Fay", "Gus"};
        QTest::newRow("past the end") << qint64(6) << qint64(40) << QStringList{"Fay", "Gus"};
    }
    void aRangeOfRecords()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(QStringList, names);
        JobRun r;
        test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
        test::addText(r.document, QStringLiteral("*NUMBERING* 100"), 0, 400);
        r.controls.Filepanel = dataFile(QStringLiteral("seven.txt"));
        r.controls.Sheets = QStringLiteral("...");
        r.controls.FirstRecord = first;
        r.controls.LastRecord = last;
        QCOMPARE(r.run(), PrintOutcome::Printed);
        // Each record with the number it has in a run of the whole file.
        QStringList expected;
        // From record 3 the first number is 100 + 3 - 1 + 0 = 102, not 100.
        for (qsizetype i = 0; i < names.size(); ++i)
            expected << names[i] << QString::number(100 + first - 1 + i);
        QCOMPARE(r.target.texts(0), expected);
        QVERIFY(!r.job.unprintedRecords());
    }

    // A range prints exactly the labels the whole run prints for it, with their numbers and
    // fields, laid out from the starting label.
    void rangesPrintWhatTheWholeRunPrints_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::newRow("labels") << false << "1" << qint64(5) << qint64(8);
        QTest::newRow("labels from label 29") << false << "29" << qint64(2) << qint64(40);
        QTest::newRow("labels to the end") << false << "3" << qint64(50) << qint64(0);
        QTest::newRow("records") << true << "1" << qint64(2) << qint64(4);
        QTest::newRow("records from label 29") << true << "29" << qint64(4) << qint64(0);
    }
    void rangesPrintWhatTheWholeRunPrints()
    {
        QFETCH(bool, import);
        QFETCH(QString, start);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        // Runs the job over one range and returns its texts page by page. The place of each text
        // goes to places, moved down 20000 for each page; a page is 15840 high, so places on
        // different pages cannot coincide.
        const auto run = [&](qint64 from, qint64 to, QList<QPointF> *places) {
            JobRun r;
            if (import)
                test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
            test::addText(r.document, QStringLiteral("*NUMBERING* A100"), 0, 400);
            if (import)
                r.controls.Filepanel = dataFile(QStringLiteral("seven.txt"));
            r.controls.Sheets = import ? QStringLiteral("...") : QStringLiteral("2");
            r.controls.Startlabel = start;
            r.controls.FirstRecord = from;
            r.controls.LastRecord = to;
            // A job that does not print returns one word in place of its texts. No row starts at
            // record 1, so even if both runs failed, the part taken from the whole would be empty
            // and the comparison would fail.
            if (r.run() != PrintOutcome::Printed)
                return QStringList{QStringLiteral("refused")};
            QStringList texts;
            for (int page = 0; page < r.target.pages.size(); ++page) {
                texts += r.target.texts(page);
                for (const DrawnOp &op : r.target.ofKind(page, DrawnOp::Text))
                    places->append(op.at + QPointF(0, page * 20000.0));
            }
            return texts;
        };
        QList<QPointF> wholePlaces, rangePlaces;
        const QStringList whole = run(1, 0, &wholePlaces);
        const QStringList range = run(first, last, &rangePlaces);
        // With import a label prints its name and its number, without it the number alone; indices
        // into the texts go in steps of this.
        const qsizetype perLabel = import ? 2 : 1;
        const qsizetype labels = whole.size() / perLabel;
        // Two sheets from label 29 hold 2 + 30 = 32 labels, so a last of 40 is cut to 32, and
        // labels 2 to 32 are 31. A last of 0 runs to the end: two sheets from label 3 hold 58, and
        // labels 50 to 58 are 9.
        const qsizetype count = (last == 0 ? labels : std::min<qsizetype>(last, labels)) - first + 1;
        QCOMPARE(range, whole.mid((first - 1) * perLabel, count * perLabel));
        // The range starts where the whole run starts.
        QCOMPARE(rangePlaces.mid(0, perLabel), wholePlaces.mid(0, perLabel));
    }

    void aJobThatFailsSaysHowFarItGot()
    {
        // A printer that goes away before the third sheet.
        class Failing : public test::RecordingTarget
        {
        public:
            using RecordingTarget::RecordingTarget;
            // The first call succeeds and makes sheet 2; the second returns false without reaching
            // the recorder, so exactly two sheets exist when the job fails.
            bool newPage() override { return ++m_pages < 2 && RecordingTarget::newPage(); }
            QString errorString() const override { return QStringLiteral("The printer is gone."); }
            bool keepsPagesOnFailure() const override { return true; }

        private:
            int m_pages = 0;
        };
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[1]"), 0, 0);
        QTemporaryDir dir;
        QByteArray rows;
        for (int i = 1; i <= 100; ++i)
            rows += "\"" + QByteArray::number(i) + "\"\r\n";
        PrintControls controls;
        controls.Filepanel = test::writeRaw(dir, "hundred.txt", rows);
        controls.Sheets = QStringLiteral("...");
        // Starting at 5 keeps record numbers apart from label counts: 60 labels were printed, but
        // the record named is 5 + 60 - 1 = 64 and the rest starts at 65.
        controls.FirstRecord = 5;
        test::ScriptedPrompts prompts;
        PrintJob job(document, prompts);
        Failing target({12240, 15840}, {360, 360});
        prompts.answer(Prompts::Answer::Ok);
        QCOMPARE(job.run(controls, target), PrintOutcome::Failed);
        // Two sheets of 30 from record 5: records 5 to 64 came out.
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("The printer is gone.\r\n\r\nThe last record sent to the printer "
                                "was record 64: Records from 65 (--records 65-) prints the rest."));
    }

    void aRangePastTheEndPrintsNothing()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
        r.controls.Filepanel = dataFile(QStringLiteral("seven.txt"));
        r.controls.FirstRecord = 9;
        r.prompts.answer(Prompts::Answer::Ok);
        QCOMPARE(r.run(), PrintOutcome::Refused);
        // Refused is also the outcome of other checks; rangePastEnd() tells this case apart.
        QVERIFY(r.job.rangePastEnd());
        QCOMPARE(r.prompts.asked.last().text,
                 QStringLiteral("The import file holds 7 records: record 9 is past its end."));
        JobRun labels;
        test::addText(labels.document, QStringLiteral("*NUMBERING* 1"), 0, 0);
        labels.controls.Sheets = QStringLiteral("1");
        // Without import data the labels themselves are counted: one sheet ends at label 30, so 31
        // is the first past the end, and the message speaks of labels instead of records.
        labels.controls.FirstRecord = 31;
        labels.prompts.answer(Prompts::Answer::Ok);
        QCOMPARE(labels.run(), PrintOutcome::Refused);
        QCOMPARE(labels.prompts.asked.last().text,
                 QStringLiteral("The job prints 30 labels: label 31 is past its end."));
    }

    // The record after the last is past the end as much as any later one; the last is not.
    void aRangeFromOnePastTheEndPrintsNothing_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("pastEnd");
        QTest::newRow("the last record") << 7 << false;
        QTest::newRow("one past the last") << 8 << true;
    }
    void aRangeFromOnePastTheEndPrintsNothing()
    {
        QFETCH(int, first);
        QFETCH(bool, pastEnd);
        JobRun r;
        test::addText(r.document, QStringLiteral("*Import*[1]"), 0, 0);
        r.controls.Filepanel = dataFile(QStringLiteral("seven.txt"));
        r.controls.FirstRecord = first;
        r.prompts.answer(Prompts::Answer::Ok);
        QCOMPARE(r.run(), pastEnd ? PrintOutcome::Refused : PrintOutcome::Printed);
        QCOMPARE(r.job.rangePastEnd(), pastEnd);
        if (pastEnd)
            QCOMPARE(r.prompts.asked.last().text,
                     QStringLiteral("The import file holds 7 records: record 8 is past its end."));
    }

    // Records that fill their sheets exactly end the job with the last label printed: no
    // empty sheet follows, front or back. A number of sheets without data prints them all.
    void dataThatFillsTheSheetsEndsWithThem_data()
    {
        QTest::addColumn<int>("records"); // -1: no import file
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("twoSided");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("labels");
        const auto row = [](const char *name, int records, const char *sheets, int start,
                            bool twoSided, int pages, int labels) {
            QTest::newRow(name) << records << QString::fromLatin1(sheets) << start << twoSided
                                << pages << labels;
        };
        row("30 labels, until the data ends", 30, "...", 1, false, 1, 30);
        row("60 labels, until the data ends", 60, "...", 1, false, 2, 60);
        row("31 labels, until the data ends", 31, "...", 1, false, 2, 31);
        // Positions 11 to 30 are 20 places, so the records end exactly with the sheet.
        row("20 labels from label 11", 20, "...", 11, false, 1, 20);
        // The data limits the job: three sheets are asked for, but 30 records fill one, and the
        // other two are left out.
        row("30 labels, three sheets asked", 30, "3", 1, false, 1, 30);
        row("60 labels, two sheets asked", 60, "2", 1, false, 2, 60);
        // A two-sided sheet counts as two pages but its labels count once: 10 cards give 2 pages
        // and 10 labels.
        row("10 two-sided cards", 10, "...", 1, true, 2, 10);
        row("20 two-sided cards", 20, "...", 1, true, 4, 20);
        row("10 two-sided cards, two sheets asked", 10, "2", 1, true, 2, 10);
        // Without data nothing ends the job early, so the count asked for is printed in full: 2 *
        // 30 labels, and for cards 2 * 10 labels on 4 pages.
        row("no data, two sheets asked", -1, "2", 1, false, 2, 60);
        row("no data, two sheets of two-sided cards", -1, "2", 1, true, 4, 20);
    }
    void dataThatFillsTheSheetsEndsWithThem()
    {
        QFETCH(int, records);
        QFETCH(QString, sheets);
        QFETCH(int, start);
        QFETCH(bool, twoSided);
        QTemporaryDir dir;
        JobRun r;
        SheetFormat format = test::smallLabels();
        if (twoSided) // business cards, 10 on a sheet
            standardFormatNamed(QStringLiteral("&Business Cards (2'' x 3\u00bd'')"))
                ->applyTo(format);
        r.document.setCurrentFormat(format);
        // An import marker without a file would refuse the job, so the rows without data number
        // their labels instead.
        const QString caption =
            records >= 0 ? QStringLiteral("*Import*[1]") : QStringLiteral("*NUMBERING* 1");
        test::addText(r.document, caption, 0, 0);
        if (twoSided) {
            FormDocument back;
            back.setCurrentFormat(format);
            test::addText(back, caption, 0, 0);
            // BackForm names a file, so the back is saved to the temporary folder first, in the
            // same format as the front.
            r.controls.BackForm = dir.filePath(QStringLiteral("back.frm"));
            QVERIFY(WriteFormFile(back, r.controls.BackForm));
        }
        if (records >= 0) {
            QByteArray bytes;
            for (int i = 1; i <= records; ++i)
                bytes += '"' + QByteArray::number(i) + "\"\r\n";
            r.controls.Filepanel = test::writeRaw(dir, "records.txt", bytes);
        }
        r.controls.Sheets = sheets;
        r.controls.Startlabel = QString::number(start);
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QTEST(int(r.target.pages.size()), "pages");
        QTEST(r.job.pagesPrinted(), "pages");
        QTEST(r.job.labelsPrinted(), "labels");
        // Both sides carry text on each label, so a page without text is a sheet side printed for
        // nothing.
        for (int page = 0; page < r.target.pages.size(); ++page)
            QVERIFY2(!r.target.texts(page).isEmpty(), qPrintable(QString::number(page)));
    }

    void aRangeThatEndsWithTheSheetEndsWithIt()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= 40; ++i)
            bytes += '"' + QByteArray::number(i) + "\"\r\n";
        JobRun range;
        test::addText(range.document, QStringLiteral("*Import*[1]"), 0, 0);
        range.controls.Filepanel = test::writeRaw(dir, "forty.txt", bytes);
        range.controls.Sheets = QStringLiteral("...");
        // Ten records remain after 30, so here it is LastRecord, and not the end of the file, that
        // falls on the sheet's last position.
        range.controls.LastRecord = 30;
        QCOMPARE(range.run(), PrintOutcome::Printed);
        QCOMPARE(range.target.pages.size(), 1);
    }

    // Serial numbers count in whole numbers of 64 bits: none repeats above 2 to the 24th.
    void numberingAboveTwentyFourBits()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("*NUMBERING* 000000001"), 0, 0);
        // 600000 sheets of 30 are 18000000 labels, enough to hold the range; only its ten labels
        // are printed, all on one page.
        r.controls.Sheets = QStringLiteral("600000");
        // 2 to the 24th is 16777216. A 32-bit float cannot hold 16777217, so a count kept in one
        // would print a number twice in the middle of this range. The start 000000001 makes each
        // number equal to its label's count, padded to nine digits.
        r.controls.FirstRecord = 16777213;
        r.controls.LastRecord = 16777222;
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QStringList expected;
        for (qint64 n = 16777213; n <= 16777222; ++n)
            expected << QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
        QCOMPARE(r.target.texts(0), expected);
        QCOMPARE(r.job.labelCounter(), qint64(16777222));
    }

    // A start with leading zeros keeps its width; when it runs out of digits the job says
    // so once, naming the object and the label. A start without grows.
    void numberingThatRunsOutOfDigitsWarns_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("rotated");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("warning"); // empty: none
        // Four digits go round at 10000: label n prints n modulo 10000, so label 10000 prints
        // 0000. The range begins at 9998, which puts that label in position 3.
        QTest::newRow("leading zeros wrap")
            << "*NUMBERING* 0001" << false << qint64(9998) << qint64(10001)
            << QStringList{"9998", "9999", "0000", "0001"}
            << "Serial numbers repeat: the text numbered from \"0001\" goes from 9999 back to "
               "0000 at label 10000 (sheet 1, position 3). Start it with more digits to keep "
               "every number apart.";
        // Label 10005 prints 0005, a number already used. The label where the numbers went round,
        // 10000, is not in the range, so the message names it without a sheet and position.
        QTest::newRow("begun past the label where they wrap")
            << "*NUMBERING* 0001" << false << qint64(10005) << qint64(10006)
            << QStringList{"0005", "0006"}
            << "Serial numbers repeat: the text numbered from \"0001\" goes from 9999 back to "
               "0000 at label 10000. Start it with more digits to keep every number apart.";
        // Only the digits after the prefix count: two digits go round at label 100, and in a range
        // from 98 that is position 3.
        QTest::newRow("embedded, rotated")
            << "*NUMBERING* A-01" << true << qint64(98) << qint64(101)
            << QStringList{"A-98", "A-99", "A-00", "A-01"}
            << "Serial numbers repeat: the rotated text numbered from \"A-01\" goes from A-99 "
               "back to A-00 at label 100 (sheet 1, position 3). Start it with more digits to "
               "keep every number apart.";
        // 998 has no leading zero and so no width to keep: the third label prints 1000.
        QTest::newRow("without a leading zero the number grows")
            << "*NUMBERING* 998" << false << qint64(1) << qint64(3)
            << QStringList{"998", "999", "1000"} << "";
        QTest::newRow("before the wrap nothing is said")
            << "*NUMBERING* 0001" << false << qint64(9990) << qint64(9999)
            << QStringList{"9990", "9991", "9992", "9993", "9994", "9995", "9996", "9997",
                           "9998", "9999"}
            << "";
    }
    void numberingThatRunsOutOfDigitsWarns()
    {
        QFETCH(QString, caption);
        QFETCH(bool, rotated);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(QString, warning);
        JobRun r;
        if (rotated)
            test::addRotated(r.document, caption, 0, 0);
        else
            test::addText(r.document, caption, 0, 0);
        // 400 sheets of 30 are 12000 labels, so every range in the table, up to label 10006, lies
        // within the job.
        r.controls.Sheets = QStringLiteral("400");
        r.controls.FirstRecord = first;
        r.controls.LastRecord = last;
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QTEST(r.target.texts(0), "texts");
        QStringList said;
        for (const auto &asked : std::as_const(r.prompts.asked))
            said << asked.text;
        // The whole list is compared, so a second message or a repeated one fails the test too.
        QCOMPARE(said, warning.isEmpty() ? QStringList() : QStringList{warning});
        if (!warning.isEmpty())
            QCOMPARE(r.prompts.asked[0].icon, Prompts::Icon::Warning);
    }

    // Text that runs past its label prints into the next one: the job says so once per
    // object, with the records (or labels) concerned.
    void textWiderThanItsLabelIsSaid_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("records"); // none: no import file, one sheet
        QTest::addColumn<QString>("warning");     // empty: none
        const QString wide = QStringLiteral("Maximiliane Wilhelmine von Hohenzollern-Sigmaringen "
                                            "und Meck");
        // The message quotes the caption with its marker, not the record's text, and counts the
        // records from 1 in the file.
        QTest::newRow("two records of four")
            << "*Import*[1]" << QStringList{"Ann", wide, "Bob", wide + u'2'}
            << "The text \"*Import*[1]\" is wider than its label on records 2, 4: it runs into "
               "the next label. Check Data lists every such record.";
        QTest::newRow("one record") << "*Import*[1]" << QStringList{wide, "Bob"}
                                    << "The text \"*Import*[1]\" is wider than its label on "
                                       "record 1: it runs into the next label. Check Data lists "
                                       "every such record.";
        // Five records are named and the rest counted: 7 - 5 leaves 2 more.
        QTest::newRow("seven records: the first five and how many more")
            << "*Import*[1]" << QStringList(7, wide)
            << "The text \"*Import*[1]\" is wider than its label on records 1, 2, 3, 4, 5 and "
               "2 more: it runs into the next label. Check Data lists every such record.";
        // One sheet of 30 labels, all too wide: five are named, 25 more counted. Without an import
        // file they are called labels, and the long caption is cut short with an ellipsis.
        QTest::newRow("serial numbers, labels")
            << "*NUMBERING* WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW1" << QStringList{}
            << "The text \"*NUMBERING* WWWWWWWWWWWWWWWWWWWWWWWWWWW\u2026\" is wider than its "
               "label on labels 1, 2, 3, 4, 5 and 25 more: it runs into the next label. Check "
               "Data lists every such record.";
        QTest::newRow("all fit") << "*Import*[1]" << QStringList{"Ann", "Bob"} << "";
    }
    void textWiderThanItsLabelIsSaid()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, records);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        JobRun r;
        test::addText(r.document, caption, 100, 100);
        if (!records.isEmpty()) {
            QByteArray bytes;
            for (const QString &record : records)
                bytes += '"' + record.toLatin1() + "\"\r\n";
            r.controls.Filepanel = test::writeRaw(dir, "names.txt", bytes);
            r.controls.Sheets = QStringLiteral("...");
        }
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QStringList said;
        for (const auto &asked : std::as_const(r.prompts.asked))
            said << asked.text;
        QCOMPARE(said, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void numberingRunsOnAcrossSheets()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("*NUMBERING* 100"), 0, 0);
        // A second object with the same caption shows that the count goes up with the label and
        // not with the object: both print 100, then both 101. Each label gives two texts, so index
        // 58 is label 30, numbered 100 + 29 = 129.
        test::addText(r.document, QStringLiteral("*NUMBERING* 100"), 0, 400);
        r.controls.Sheets = QStringLiteral("2");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        const QStringList first = r.target.texts(0);
        QCOMPARE(first.mid(0, 4), (QStringList{"100", "100", "101", "101"}));
        QCOMPARE(first.mid(58), (QStringList{"129", "129"}));
        // Sheet 2, position 1 numbers with the count 30.
        QCOMPARE(r.target.texts(1).mid(0, 2), (QStringList{"130", "130"}));
    }

    void numberingCountsFromTheStartingLabel()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("*NUMBERING* 100"), 0, 0);
        // The skipped positions use up no numbers: positions 29 and 30 print 100 and 101, and the
        // next sheet goes on with 102.
        r.controls.Startlabel = QStringLiteral("29");
        r.controls.Sheets = QStringLiteral("2");
        r.run();
        QCOMPARE(r.target.texts(0), (QStringList{"100", "101"}));
        QCOMPARE(r.target.texts(1).value(0), QStringLiteral("102"));
    }

    void importedImagesTakeTheirOwnRecord()
    {
        QTemporaryDir dir;
        for (const char *colour : {"red", "blue"}) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(QColor(colour));
            QVERIFY(image.save(dir.filePath(QStringLiteral("%1.png").arg(colour))));
        }
        const QString red = dir.filePath("red.png");
        const QString blue = dir.filePath("blue.png");
        // Field 2 of each line is a quoted path. The third names a file that does not exist, which
        // must cost only its own picture: the fourth still prints, at its own position.
        QVERIFY(test::writeRawTo(
            dir.filePath("pictures.txt"),
            (QStringList{"a,\"" + red + '"', "b,\"" + blue + '"',
                         "c,\"" + dir.filePath("none.png") + '"', "d,\"" + red + '"'})
                    .join("\r\n")
                    .toUtf8() +
                "\r\n"));
        JobRun r;
        const qint16 image =
            test::addImage(r.document, QStringLiteral("*Import*[2]"), 0, 0, 720, 720);
        r.controls.Filepanel = dir.filePath("pictures.txt");
        r.controls.Sheets = QStringLiteral("...");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        // The third record names no picture: nothing at its position.
        const QList<DrawnOp> drawn = r.target.ofKind(0, DrawnOp::Image);
        QCOMPARE(drawn.size(), 3);
        QCOMPARE(drawn[0].image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(drawn[1].image.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(drawn[2].image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(drawn[2].rect.topLeft(), QPointF(0, 1800)); // position 4
        // The form keeps the marker as its file name; were the last record's path left there, the
        // next job would no longer take its pictures from the data.
        QCOMPARE(r.document.Graphicsbox().at(image)->Control.fileName(),
                 QStringLiteral("*Import*[2]"));
    }

    void stopEndsBeforeTheNextLabel()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("*NUMBERING* 1"), 0, 0);
        test::addImage(r.document, QString(), 0, 0, 10, 10); // no picture: never printed
        r.controls.Sheets = QStringLiteral("3");
        r.controls.Filepanel = QString();
        int yields = 0;
        r.job.yield = [&] { ++yields; };
        // Replaces the status handler of JobRun. The request comes while label 3 is announced, and
        // that label still prints: STOP takes effect before the next one is drawn.
        r.job.status = [&](const QString &text) {
            if (text.endsWith(u"Label 3"))
                r.job.requestStop();
        };
        // A stopped job counts as Printed and ends its target, so the sheet begun comes out with
        // its three labels.
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.target.pages.size(), 1);
        QCOMPARE(r.target.texts(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(r.job.labelsPrinted(), 3);
        QCOMPARE(r.controls.Sheets, QStringLiteral("1"));
        QCOMPARE(yields, 5); // the sheet's top, then one for each of the four labels taken up
        QVERIFY(r.target.ended);
    }

    void labelObjectsInTheirOrder()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("text"), 100, 100);
        test::addRotated(r.document, QStringLiteral("turned"), 100, 700, 90);
        test::addLine(r.document, 0, 0, 3780, 0);
        test::addShape(r.document, QStringLiteral("circle"), 0, 0, 1440, 720);
        test::addShape(r.document, QStringLiteral("square"), 0, 0, 1440, 720);
        // As a form file of the older, grouped layout reads: it prints as it always did.
        test::stackAsOlderFiles(r.document);
        r.controls.CropMarks = true;
        // Starting at 29 leaves two labels, enough to show that label 29 is finished, texts
        // included, before label 30 begins.
        r.controls.Startlabel = QStringLiteral("29");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QList<DrawnOp::Kind> kinds;
        for (const DrawnOp &op : r.target.pages[0])
            kinds << op.kind;
        QList<DrawnOp::Kind> label(10, DrawnOp::Line); // crop marks first
        // After its ten crop marks a label prints the shapes, then the line, the text and last the
        // rotated text, although they were added in another order. A rotated text is recorded as
        // Text too.
        label << DrawnOp::Ellipse << DrawnOp::Rect << DrawnOp::Line << DrawnOp::Text
              << DrawnOp::Text;
        QCOMPARE(kinds, label + label); // positions 29 and 30 only
        QCOMPARE(r.target.texts(0), (QStringList{"text", "turned", "text", "turned"}));
    }

    void printsAsTheFormLies_data()
    {
        QTest::addColumn<QStringList>("objects"); // created one after the other
        QTest::addColumn<bool>("older");          // stacked as an older form file reads
        QTest::addColumn<QString>("sheet");       // what positions 29 and 30 print, in order
        QTest::newRow("white box over a picture")
            << QStringList{"picture", "square"} << false << "IRIR";
        QTest::newRow("text over a background picture")
            << QStringList{"picture", "text"} << false << "ITIT";
        QTest::newRow("picture between two texts")
            << QStringList{"text", "picture", "text"} << false << "TITTIT";
        // In the grouped layout pictures come after the other objects of all labels: square and
        // text for 29, the same for 30, then both pictures, though the picture was created first.
        QTest::newRow("older file: pictures after the sheet's other objects")
            << QStringList{"picture", "text", "square"} << true << "RTRTII";
        QTest::newRow("pictures in front of all go after the sheet")
            << QStringList{"picture", "text", "picture"} << false << "ITITII";
    }
    // A label prints its objects as the design surface stacks them.
    void printsAsTheFormLies()
    {
        QFETCH(QStringList, objects);
        QFETCH(bool, older);
        QFETCH(QString, sheet);
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(picture.save(path));
        JobRun r;
        for (const QString &o : objects) {
            if (o == u"picture")
                test::addImage(r.document, path, 0, 0, 1440, 720);
            else if (o == u"square")
                test::addShape(r.document, o, 0, 0, 1440, 720);
            else
                test::addText(r.document, o, 0, 0);
        }
        if (older) {
            // Saved as a form file of the grouped layout and opened again.
            test::stackAsOlderFiles(r.document);
            const QStringList lines = formFileLines(r.document);
            QCOMPARE(lines.indexOf(QStringLiteral("*GRAPHICS*")), 13);
            QVERIFY(readFormBytes(r.document, (lines.join(QStringLiteral("\r\n")) +
                                               QStringLiteral("\r\n")).toLatin1()));
        }
        r.controls.Startlabel = QStringLiteral("29");
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QString printed;
        for (const DrawnOp &op : r.target.pages[0])
            printed += op.kind == DrawnOp::Image ? u'I' : op.kind == DrawnOp::Rect ? u'R' : u'T';
        QCOMPARE(printed, sheet);
    }

    // Rows or columns of 0 print one, and the form (and its history) stay as they were.
    void emptyRowsAndColumnsBecomeOne()
    {
        JobRun r;
        SheetFormat format = test::smallLabels();
        format.Rows = 0;
        r.document.setCurrentFormat(format);
        test::addShape(r.document, QStringLiteral("square"), 0, 0, 100, 100);
        // Attached once the form is set up, so the count of 0 below is about the job alone and not
        // about the format and shape added before it.
        EditHistory history(&r.document);
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(r.document.CurrentFormat().Rows, qint16(0));
        QCOMPARE(history.count(), 0);
        // With 0 rows the job lays out one row of three columns, hence 3 squares.
        QCOMPARE(r.count(0, DrawnOp::Rect), 3);
    }

    void oneJobAtATime()
    {
        JobRun r;
        test::addText(r.document, QStringLiteral("x"), 0, 0);
        std::optional<PrintOutcome> inner;
        test::RecordingTarget other;
        r.job.yield = [&] {
            // inner gets its value only when the second run returns, so the test relies on that
            // run being refused before it yields; a run that yielded would come back into this
            // lambda and start yet another.
            if (!inner)
                inner = r.job.run(r.controls, other);
        };
        QCOMPARE(r.run(), PrintOutcome::Printed);
        QCOMPARE(inner, std::optional(PrintOutcome::Refused));
        QVERIFY(!other.begun);
        QVERIFY(!r.job.isRunning());
    }
};

VX_TEST(PrintJobTests)
#include "tst_printjob.moc"
