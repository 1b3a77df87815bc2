// Spreadsheet files in the print job and on the command line: named fields, the question
// about a one-record file, Unicode read back from a real PDF, and the merge data check.
#include "common/appsettings.h"
#include "batchrun.h"
#include "formfile/formfilewriter.h"
#include "print/batchprint.h"
#include "print/mergecheck.h"
#include "print/printjob.h"
#include "print/recordpreview.h"
#include "recordingtarget.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::BatchRun;
using vx::test::runInProcess;

namespace {

// VX_TEST_DATA has to be a string literal, since it is pasted to "/merge/" at compile time. Names
// are relative to that folder and may hold a subfolder, as in "csv/header.csv".
QString mergeFile(const QString &name)
{
    return QStringLiteral(VX_TEST_DATA "/merge/") + name;
}

// The file is opened without the Text flag, so "\r\n" and "\n" reach the disk as the test wrote
// them. QVERIFY returns from this helper only: a file that cannot be opened marks the test as
// failed, but the caller's next lines still run. The bytes are on disk when the function returns,
// because the QFile closes in its destructor.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The texts of every label of the first page, in printing order.
QStringList printedTexts(const QString &caption, const QString &file, ImportFileKind kind,
                         HeaderLine header, test::ScriptedPrompts &prompts,
                         ImportFileKind *settled = nullptr)
{
    FormDocument document;
    document.setCurrentFormat(test::smallLabels());
    test::addText(document, caption, 100, 100);
    test::RecordingTarget target;
    // The job gets these controls to change as well as to read: after the run they hold what it
    // settled on, which is why they live in a variable here.
    PrintControls controls;
    controls.Filepanel = file;
    controls.Sheets = QStringLiteral("...");
    controls.ImportKind = kind;
    controls.Header = header;
    PrintJob job(document, prompts);
    // QVERIFY cannot be used in a function that returns a value. A job that ends in another way
    // gives this one-entry list instead, and the caller's comparison then fails with a text that
    // tells why.
    if (job.run(controls, target) != PrintOutcome::Printed)
        return {QStringLiteral("not printed")};
    // This must be read after run(). Before it, ImportKind is still the kind the caller passed in,
    // for instance Automatic.
    if (settled)
        *settled = controls.ImportKind;
    // Only page 0 is read, so test data must fit on the first sheet of labels.
    return target.texts(0);
}

// The "-" sends the text to standard output, and "-layout" keeps labels that stand side by side on
// the same line of text. Without pdftotext the result would be empty, so both tests that come here
// look for the program first and skip themselves if it is not installed.
QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

// Qt Test calls each private slot as a test. A slot ending in _data only fills the table for the
// slot of the same name, which then runs once per row. The class has no fields: every test builds
// its own form, data and prompts, so the order of the tests does not matter.
class MergeData : public QObject
{
    Q_OBJECT
private slots:
    // A caption of two lines draws two texts per label. In the first row two records therefore
    // give four entries: name and "zip city" of Jane Doe, then the same of John Roe.
    void namedAndNumberedFields_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        // HeaderLine goes through the table as an int and is cast back in the test, so the enum
        // itself need not be known to Qt's metatype system.
        QTest::addColumn<int>("header");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("warning"); // asked before printing, answered OK
        const int detect = int(HeaderLine::Detect);
        QTest::newRow("names from the header line")
            << "*Import*[Name]\r\n[Zip] [City]"
            << "csv/header.csv" << detect
            << QStringList{"Jane Doe", "62701 Springfield", "John Roe", "62565 Shelbyville"}
            << "";
        QTest::newRow("numbers work beside names")
            << "*Import*[1], [City]"
            << "csv/header.csv" << detect
            << QStringList{"Jane Doe, Springfield", "John Roe, Shelbyville"} << "";
        // A field with an unknown name stays in the text with its brackets, while [1] beside it is
        // still filled in. The warning lists the names as read from the header line, so that the
        // user can see the right spelling.
        QTest::newRow("unknown name prints as it stands, after a warning")
            << "*Import*[Phone] [1]"
            << "csv/header.csv" << detect << QStringList{"[Phone] Jane Doe", "[Phone] John Roe"}
            << "The form's field [Phone] names a column that header.csv does not have (its "
               "columns are Name, City, Zip): it prints as it stands on every label.  OK to "
               "print anyway?";
        // With the header switched off the same file yields three records instead of two. No
        // column has a name then, so [City] stays unfilled although the first line holds that
        // word, and the warning gives another reason in its parentheses.
        QTest::newRow("no header line: the names' line is a label, names print as they stand")
            << "*Import*[1] [City]"
            << "csv/header.csv" << int(HeaderLine::Absent)
            << QStringList{"Name [City]", "Jane Doe [City]", "John Roe [City]"}
            << "The form's field [City] names a column that header.csv does not have (it has "
               "no header line naming its columns): it prints as it stands on every label.  OK "
               "to print anyway?";
        // A line break inside a field's value breaks the printed text just as one in the caption
        // does, so "12 Main St" and "Apt 4" arrive as separate texts.
        QTest::newRow("a multi-line field keeps its lines")
            << "*Import*[1]"
            << "csv/linebreak.csv" << detect << QStringList{"12 Main St", "Apt 4", "x", "y"}
            << "";
    }
    void namedAndNumberedFields()
    {
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QFETCH(int, header);
        QFETCH(QString, warning);
        test::ScriptedPrompts prompts;
        // The answer has to be queued before the job runs, because the question comes up inside
        // run(). Rows without a warning queue nothing.
        if (!warning.isEmpty())
            prompts.answer(Prompts::Answer::Ok);
        // QTEST compares with the named column of the current row, which is why "texts" is not
        // fetched above.
        QTEST(printedTexts(caption, mergeFile(file), ImportFileKind::Automatic, HeaderLine(header),
                           prompts),
              "texts");
        // Rows without a warning must ask nothing at all. The check also guards the index below:
        // when it fails, QCOMPARE leaves the test before asked[0] is reached.
        QCOMPARE(prompts.asked.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(prompts.asked[0].text, warning);
            QCOMPARE(prompts.asked[0].buttons, Prompts::Buttons::OkCancel);
        }
    }

    // The form's fields name columns the file does not have: the window asks before
    // printing, the command line refuses unless told to print anyway.
    void missingColumnsAreAFindingOfTheJob_data()
    {
        // The missing names stand in the order of the caption, joined by ", ", exactly as the
        // message prints them. The test searches for this string as a whole and takes its comma as
        // the sign of a plural.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("missing"); // empty: nothing is missing
        QTest::newRow("CSV without the columns")
            << "*Import*[Name] [Company]" << QByteArray("Ticket,Prize\r\nA1,Pen\r\nA2,Cup\r\n")
            << "tickets.csv" << "[Name], [Company]";
        QTest::newRow("CSV with one of them")
            << "*Import*[Name] [Company]" << QByteArray("Name,Prize\r\nAnn,5\r\nBob,7\r\n")
            << "tickets.csv" << "[Company]";
        // A text import file gives its columns no names, so a form that asks for any name misses
        // it, whatever the first line holds.
        QTest::newRow("text import file has no names")
            << "*Import*[Name]" << QByteArray("\"Ann\"\r\n\"Bob\"\r\n") << "tickets.txt"
            << "[Name]";
        // Names are matched without regard to letter case: [name] finds the column Name.
        QTest::newRow("names in other letter case")
            << "*Import*[name]" << QByteArray("Name,Prize\r\nAnn,Pen\r\n") << "tickets.csv"
            << "";
        // Numbered fields are not looked up by name. A form that uses only numbers raises no
        // question here, even though the names in the header are unrelated to it.
        QTest::newRow("numbers only") << "*Import*[1] [2]"
                                      << QByteArray("Ticket,Prize\r\nA1,Pen\r\n")
                                      << "tickets.csv"
                                      << "";
    }
    void missingColumnsAreAFindingOfTheJob()
    {
        QFETCH(QString, caption);
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(QString, missing);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        writeBytes(file, data);
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, caption, 100, 100);
        // The window's job takes the document from memory, while the command line reads a form
        // from disk, so the same form is saved for the second half of the test.
        const QString form = dir.filePath(QStringLiteral("job1.frm"));
        QVERIFY(WriteFormFile(document, form));

        // The window: a warning, OK prints anyway, Cancel prints nothing.
        for (const Prompts::Answer answer : {Prompts::Answer::Ok, Prompts::Answer::Cancel}) {
            test::ScriptedPrompts prompts;
            prompts.answer(answer);
            test::RecordingTarget target;
            // Prompts, target and controls are made anew for each answer. A job that reaches the
            // end of the file clears the file name in its controls, so controls used twice would
            // start the second job without data.
            PrintControls controls;
            controls.Filepanel = file;
            controls.Sheets = QStringLiteral("...");
            PrintJob job(document, prompts);
            const PrintOutcome outcome = job.run(controls, target);
            // Where nothing is missing the queued answer is never asked for. A second pass with
            // Cancel would show the same, so one is enough.
            if (missing.isEmpty()) {
                QCOMPARE(outcome, PrintOutcome::Printed);
                QVERIFY(prompts.asked.isEmpty());
                break;
            }
            // value(0) gives a default entry when the list is empty. If no question was asked, the
            // test fails at a comparison instead of running into an index out of range.
            QCOMPARE(prompts.asked.value(0).buttons, Prompts::Buttons::OkCancel);
            QCOMPARE(prompts.asked.value(0).icon, Prompts::Icon::Warning);
            // "[Name], [Company]" contains a comma and expects "The form's fields "; "[Company]"
            // alone expects "The form's field ".
            QVERIFY2(prompts.asked.value(0).text.startsWith(
                         (missing.contains(u',') ? QStringLiteral("The form's fields ")
                                                 : QStringLiteral("The form's field "))
                         + missing),
                     qPrintable(prompts.asked.value(0).text));
            QVERIFY(prompts.asked.value(0).text.endsWith(QStringLiteral("OK to print anyway?")));
            QCOMPARE(outcome, answer == Prompts::Answer::Ok ? PrintOutcome::Printed
                                                             : PrintOutcome::Refused);
            // Cancel has to take effect before the target is begun, so that a refused job does not
            // leave an empty one behind.
            QCOMPARE(target.begun, answer == Prompts::Answer::Ok);
        }

        // The command line: a message and exit 1, unless --force.
        const QString pdf = dir.filePath(QStringLiteral("job1.pdf"));
        // The run without --force comes first, while no PDF exists yet. Only in this order does
        // the check for the file show that a refused run wrote nothing.
        const BatchRun refused = runInProcess({"--print", form, "-i", file, "-o", pdf});
        QCOMPARE(refused.status, missing.isEmpty() ? 0 : 1);
        QCOMPARE(QFileInfo::exists(pdf), missing.isEmpty());
        // The search for missing + " name" fits both numbers of the verb: "[Company] names" for
        // one field and "[Name], [Company] name" for two.
        if (!missing.isEmpty())
            QVERIFY2(refused.err.contains(missing + QStringLiteral(" name")) &&
                         refused.err.contains(QStringLiteral(
                             "Nothing was printed (--force prints anyway).")),
                     qPrintable(refused.err));
        // With --force the finding is not even mentioned: the exit status is 0 and the error
        // output stays empty.
        const BatchRun forced = runInProcess({"--print", form, "-i", file, "-o", pdf, "--force"});
        QCOMPARE(forced.status, 0);
        QCOMPARE(forced.err, QString());
        QVERIFY(QFileInfo::exists(pdf));
    }

    // The field [Photo] supplies the file name of a picture instead of a text. The data hold full
    // paths, so no folder has to be searched here.
    void picturesByName()
    {
        QTemporaryDir dir;
        for (const char *colour : {"red", "blue"}) {
            // Each picture is filled with a single colour and PNG keeps colours exactly, so one
            // pixel is enough to tell later which file was drawn.
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(QColor(colour));
            QVERIFY(image.save(dir.filePath(QStringLiteral("%1.png").arg(colour))));
        }
        const QString file = dir.filePath("photos.csv");
        writeBytes(file, "Name;Photo\nAnn 1;" + dir.filePath("red.png").toUtf8() + "\nBob 2;" +
                             dir.filePath("blue.png").toUtf8() + "\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addImage(document, QStringLiteral("*Import*[Photo]"), 0, 0, 720, 720);
        test::ScriptedPrompts prompts;
        test::RecordingTarget target;
        PrintControls controls;
        controls.Filepanel = file;
        controls.Sheets = QStringLiteral("...");
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        // One picture per record is expected, in the order of the file: red for the first, blue
        // for the second. A header line taken for a record would disturb this count or order.
        const QList<test::DrawnOp> drawn = target.ofKind(0, test::DrawnOp::Image);
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(drawn[0].image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(drawn[1].image.pixelColor(0, 0), QColor(Qt::blue));
    }

    // A header line of words only over rows of words: the form's names settle it; where
    // nothing does, the job says how it read the first line. A choice given decides.
    void allTextHeaders_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("header");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("noticed");
        const int detect = int(HeaderLine::Detect);
        // The caption uses [Name] and the first line has a field of that name, which settles that
        // it is a header. The job needs no notice, and "Name" is not printed as a label.
        QTest::newRow("the first line holds the form's name")
            << "*Import*[Name]" << detect << QStringList{"Alice Anderson", "Bob Brown"} << false;
        QTest::newRow("the first line holds every name of the form")
            << "*Import*[Name], [Phone]" << detect
            << QStringList{"Alice Anderson, Main office", "Bob Brown, Annex"} << false;
        QTest::newRow("names in other letter case")
            << "*Import*[title]" << detect << QStringList{"Sales Director", "Buyer"} << false;
        // [1] offers no name to compare, so the first line is kept as a record. Three labels come
        // out instead of two, and the job tells the user how it read the line.
        QTest::newRow("numbers only: a record, and the job says so")
            << "*Import*[1]" << detect << QStringList{"Name", "Alice Anderson", "Bob Brown"}
            << true;
        // A stated choice silences the notice in both directions, though the caption [1] is the
        // same one that raises it under Detect.
        QTest::newRow("a header asked for") << "*Import*[1]" << int(HeaderLine::Present)
                                            << QStringList{"Alice Anderson", "Bob Brown"} << false;
        QTest::newRow("no header asked for")
            << "*Import*[1]" << int(HeaderLine::Absent)
            << QStringList{"Name", "Alice Anderson", "Bob Brown"} << false;
    }
    void allTextHeaders()
    {
        QFETCH(QString, caption);
        QFETCH(int, header);
        QFETCH(bool, noticed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("people.csv"));
        writeBytes(file, "Name,Title,Phone\r\nAlice Anderson,Sales Director,Main office\r\n"
                         "Bob Brown,Buyer,Annex\r\n");
        // One text serves both halves of the test: the window must show it as it is, and the
        // command line must write it with a newline after it.
        const QString notice = QStringLiteral(
            "The first line of people.csv (Name, Title, Phone) may name its columns or be a "
            "record: it was printed as a record. Choose the Header Line in Print Control (on "
            "the command line --header or --no-header) to decide.");
        test::ScriptedPrompts prompts;
        QTEST(printedTexts(caption, file, ImportFileKind::Automatic, HeaderLine(header), prompts),
              "texts");
        // This is a notice with an OK button only, not a question that could stop the job, so no
        // answer was queued for it.
        QCOMPARE(prompts.asked.size(), noticed ? 1 : 0);
        if (noticed) {
            QCOMPARE(prompts.asked[0].text, notice);
            QCOMPARE(prompts.asked[0].buttons, Prompts::Buttons::Ok);
        }

        // The command line says the same, and prints.
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, caption, 100, 100);
        const QString form = dir.filePath(QStringLiteral("people.frm"));
        QVERIFY(WriteFormFile(document, form));
        QStringList arguments{"--print", form, "-i", file, "-o", dir.filePath("people.pdf")};
        // Detect has no switch of its own here: it is what the program does when neither option is
        // given.
        if (HeaderLine(header) == HeaderLine::Present)
            arguments << "--header";
        if (HeaderLine(header) == HeaderLine::Absent)
            arguments << "--no-header";
        const BatchRun run = runInProcess(arguments);
        // Unlike a missing column, an undecided header line does not stop the command line. It
        // prints, returns 0 and writes the notice to the error output.
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, noticed ? notice + u'\n' : QString());
    }

    // Picture names without a folder are read from the data file's folder, then the
    // form's; a picture that is not there is a finding of Check Data, of the record's
    // preview and, once, of the job, each naming the records.
    void picturesNamedByTheData()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("data") && QDir(dir.path()).mkpath("form"));
        // QVERIFY returns from the lambda only, so a picture that cannot be saved is reported as a
        // failure while the test goes on.
        const auto picture = [&](const QString &path, Qt::GlobalColor colour) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(dir.filePath(path)));
        };
        picture("data/red.png", Qt::red);
        picture("form/blue.png", Qt::blue);
        picture("data/logo.png", Qt::green); // the data file's folder comes first
        picture("form/logo.png", Qt::blue);
        const QString data = dir.filePath("data/pictures.csv");
        writeBytes(data, "Name,Picture\na,red.png\nb,blue.png\nc,none.png\nd,logo.png\n"
                         "e,gone.png\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        // No form file is written here. The name alone tells the job which folder is the form's,
        // and without it blue.png could not be found.
        document.setFileName(dir.filePath("form/pictures.frm"));
        // The number returned identifies this picture box, and the preview's problems are looked
        // up by it at the end of the test.
        const qint16 image =
            test::addImage(document, QStringLiteral("*Import*[Picture]"), 0, 0, 720, 720);
        PrintControls controls;
        controls.Filepanel = data;
        controls.Sheets = QStringLiteral("...");
        controls.Header = HeaderLine::Present;

        test::ScriptedPrompts prompts;
        test::RecordingTarget target;
        PrintJob job(document, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        const QList<test::DrawnOp> drawn = target.ofKind(0, test::DrawnOp::Image);
        // Five records give three pictures, as records 3 and 5 have none to draw. Green for
        // logo.png shows that the data file's folder was searched first, since the copy in the
        // form's folder is blue.
        QCOMPARE(drawn.size(), 3);
        QCOMPARE(drawn[0].image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(drawn[1].image.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(drawn[2].image.pixelColor(0, 0), QColor(Qt::green));
        // Two missing pictures lead to a single message, which lists both records but names only
        // the first file, none.png.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text,
                 PrintJob::missingPicturesWarning({3, 5}, QStringLiteral("none.png")));
        QVERIFY(prompts.asked[0].text.contains(u"records 3, 5"));

        controls.Filepanel = data; // the job that ran to the file's end forgot it
        const MergeReport report = checkMergeData(document, controls);
        QVERIFY2(report.text.contains(
                     "- Pictures that cannot be found or read (their box prints empty) (2 "
                     "records)\n"
                     "    record 3 (line 4): \"none.png\"\n"
                     "    record 5 (line 6): \"gone.png\"\n"),
                 qPrintable(report.text));
        // A finding is a kind of problem, not a record: two records without their picture still
        // count as one.
        QCOMPARE(report.findings, 1);

        // The preview is handed a record and opens no data file, so the data file's folder has to
        // be set by hand. The folder of the form comes from the document.
        FormImports imports = formImports(document);
        imports.pictures.data = QFileInfo(data).absolutePath();
        ImportRecord record;
        // Fields are numbered from 1 as in a caption: fields[1] is Name, fields[2] is Picture.
        record.fieldCount = 2;
        record.fields[1] = QStringLiteral("c");
        record.fields[2] = QStringLiteral("none.png");
        const QStringList names{QStringLiteral("Name"), QStringLiteral("Picture")};
        QVERIFY(viewRecord(document, imports, record, names, 3)
                    .problems.contains({ObjectSet::Graphicsbox, image}));
        // blue.png lies only in the form's folder. A preview without problems shows that this
        // second folder is searched too, not just the one set above.
        record.fields[2] = QStringLiteral("blue.png");
        QVERIFY(viewRecord(document, imports, record, names, 2).problems.isEmpty());
    }

    // A spreadsheet saved as ".txt" reads as one record; the job offers to read it as CSV.
    void oneRecordFileIsOfferedAsCsv_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QStringList>("texts");
        // With Yes the file is read again as CSV. Its first line then counts as the header, so two
        // names print and "Name" does not.
        QTest::newRow("yes: one label per row")
            << int(Prompts::Answer::Yes) << int(ImportFileKind::Delimited)
            << QStringList{"Jane Doe", "John Roe"};
        // With No the whole file remains one record, whose first field is the word "Name", so a
        // single label prints.
        QTest::newRow("no: the file as it stands")
            << int(Prompts::Answer::No) << int(ImportFileKind::TextImport) << QStringList{"Name"};
    }
    void oneRecordFileIsOfferedAsCsv()
    {
        QFETCH(int, answer);
        test::ScriptedPrompts prompts;
        prompts.answer(Prompts::Answer(answer));
        // It starts as Automatic, which neither row expects, so the check passes only if the job
        // wrote its decision back.
        ImportFileKind settled = ImportFileKind::Automatic;
        const QStringList texts =
            printedTexts("*Import*[1]", mergeFile("spreadsheet.txt"), ImportFileKind::Automatic,
                         HeaderLine::Detect, prompts, &settled);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, oneRecordQuestion());
        QTEST(int(settled), "settled");
        QTEST(texts, "texts");
    }

    // The program itself, as a user runs it: a LibreOffice-style ';' UTF-8 file and an
    // Excel-style "CSV UTF-8" file (byte-order mark, CR LF), each with a header line,
    // printed into a PDF whose text is read back.
    void printsUnicodeFromSpreadsheets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        // The street is split into two literals after \x9f on purpose. A hex escape takes in every
        // hex digit that follows, so in one literal the "e" of "Hauptstraße" would become part of
        // the escape.
        QTest::newRow("LibreOffice ';' UTF-8")
            << QByteArray("Name;Street;ZIP;City\n"
                          "\xc5\x81ukasz W\xc4\x85sowski;ul. D\xc5\x82uga 3;00-238;Warszawa\n"
                          "Zo\xc3\xab M\xc3\xbcller;Hauptstra\xc3\x9f"
                          "e 5;10115;Berlin\n")
            << "libreoffice.csv"
            << QStringList{QStringLiteral("Łukasz Wąsowski"), "00-238 Warszawa",
                           QStringLiteral("Zoë Müller"), "10115 Berlin"};
        // The byte-order mark stands right before "Name". It must not be taken as part of the
        // first column's name, or [Name] would match nothing and print with its brackets.
        QTest::newRow("Excel CSV UTF-8")
            << QByteArray("\xef\xbb\xbfName,ZIP,City\r\n"
                          "\xce\x9d\xce\xaf\xce\xba\xce\xbf\xcf\x82,10431,"
                          "\xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1\r\n"
                          "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd,101000,"
                          "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0\r\n")
            << "excel.csv"
            << QStringList{QStringLiteral("Νίκος"), QStringLiteral("10431 Αθήνα"),
                           QStringLiteral("Иван"), QStringLiteral("101000 Москва")};
    }
    void printsUnicodeFromSpreadsheets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is needed (poppler-utils)");
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "*Import*[Name]\r\n[ZIP] [City]", 100, 100);
        const QString form = dir.filePath("names.frm");
        QVERIFY(WriteFormFile(document, form));
        writeBytes(dir.filePath(name), bytes);

        QProcess program;
        // The program gets neither DISPLAY nor QT_QPA_PLATFORM, so the test passes only if it can
        // print without them. The other variables are passed on unchanged.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(VX_VELLUMIX_EXECUTABLE, {"--print", form, "-i", dir.filePath(name), "-o",
                                               dir.filePath("out.pdf"), "--paper", "letter"});
        QVERIFY(program.waitForFinished(60000));
        // Any message on the error output fails the test, a notice about the header line included.
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        const QString text = pdfText(dir.filePath("out.pdf"));
        // The text is cut at line ends and at gaps of three or more blanks, which separate
        // neighbouring labels. A single space survives, so "00-238 Warszawa" stays one entry while
        // the name on the label beside it becomes another.
        QStringList found =
            text.split(QRegularExpression("\\s*\\n\\s*|\\s{3,}"), Qt::SkipEmptyParts);
        for (QString &line : found)
            line = line.trimmed();
        found.removeAll(QString());
        // Labels stand side by side, so the lines come row by row across them.
        found.sort();
        // The expected lines are sorted the same way, so the comparison ignores where a label
        // stands but still notices a missing, extra or doubled line.
        lines.sort();
        QCOMPARE(found, lines); // and no label for the header line
    }

    // The same 50 addresses from a CSV file, three workbooks of two programs, a spreadsheet
    // and a database print the same labels, letter for letter, on the same form.
    void sameLabelsFromEveryDataFile_data()
    {
        // The second column is passed to --sheet as it stands, for the workbooks and for the
        // database alike.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("openpyxl XLSX") << "addresses-openpyxl.xlsx" << "Addresses";
        QTest::newRow("xlsxwriter XLSX") << "addresses-xlsxwriter.xlsx" << "2";
        QTest::newRow("LibreOffice XLSX") << "addresses-libreoffice.xlsx" << "Addresses";
        QTest::newRow("LibreOffice ODS") << "addresses-libreoffice.ods" << "Addresses";
        QTest::newRow("SQLite") << "addresses.sqlite" << "addresses";
    }
    void sameLabelsFromEveryDataFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is needed (poppler-utils)");
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "*Import*[Name]\r\n[Street]\r\n[City], [State] [Zip]", 100, 100);
        // The CSV output is the measure for all rows, so [Since] has to come out of each file in
        // the same letters as from the CSV, however that file stores the value.
        test::addText(document, "*Import*since [Since]", 100, 900);
        const QString form = dir.filePath("addresses.frm");
        QVERIFY(WriteFormFile(document, form));
        const QString tables = mergeFile("tables/");
        // A run that fails or complains returns its error output in place of the PDF's text, so
        // the comparison at the end shows the message. Each data file gets a PDF named after it,
        // and no run overwrites another's.
        auto print = [&](const QString &data, const QStringList &more) {
            const QString pdf = dir.filePath(QFileInfo(data).fileName() + ".pdf");
            const BatchRun run =
                runInProcess(QStringList{"--print", form, "-i", tables + data, "-o", pdf,
                                         "--paper", "letter"} + more);
            return run.status == 0 && run.err.isEmpty() ? pdfText(pdf) : run.err;
        };
        // The CSV is printed first as the reference. The two checks after it make sure that it
        // holds real labels; otherwise two runs failing with the same message would compare as
        // equal.
        const QString csv = print("addresses.csv", {});
        QVERIFY(csv.contains("Jonas Ellis")); // the 50th
        QVERIFY(csv.contains("Boston, MA 02134"));
        QCOMPARE(print(file, {"--sheet", sheet}), csv);
    }

    void checkReport()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("codes.csv");
        // A bar code field with small letters and a letter Code 39 lacks, a ZIP of 4 digits,
        // a name too wide for its label, and a row without the code field.
        writeBytes(file,
                   "Name,Code,Zip\n"
                   "Jane Doe,ABC-1,62701\n"
                   "Jos\xc3\xa9,caf\xc3\xa9,1234\n"
                   "Maximiliane Wilhelmine von Hohenzollern-Sigmaringen und Mecklenburg,X1,62565\n"
                   "Ann\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "*Import*[Name]", 100, 100);
        // The last argument selects how the text is drawn and so which rules the check applies:
        // Code 39 for "barcode", a count of digits for "postnet". The plain texts are measured
        // against the label's width.
        test::addText(document, "*Import*[Code]", 100, 500, QStringLiteral("barcode"));
        test::addText(document, "*Import*[3]", 100, 1000, QStringLiteral("postnet"));
        test::addText(document, "*Import*[Phone]", 2000, 100);
        PrintControls controls;
        controls.Filepanel = file;
        controls.Sheets = QStringLiteral("...");
        // Labels 29 and 30 fill the first sheet, and the remaining two go on the next. Four labels
        // therefore need two sheets.
        controls.Startlabel = QStringLiteral("29");
        // One record can appear in several findings. "café" is listed for its small letters and
        // again for the É they turn into; the row "Ann" lacks both [Code] and [3], and its empty
        // ZIP also counts as a PostNET text without enough digits.
        const MergeReport report = checkMergeData(document, controls);
        QCOMPARE(
            report.text,
            QStringLiteral(
                "Import file: codes.csv\n"
                "Read as: spreadsheet CSV, ',' between fields, UTF-8, header line: Name, Code, "
                "Zip\n"
                "Records: 4, 1 to 3 fields\n"
                "Labels: 4 on 2 sheets (30 labels a sheet, starting at label 29)\n"
                "Fields the form uses: [Name], [Code], [3], [Phone]\n"
                "Problems found:\n"
                "- [Phone] is no field's name in the file's header line; it prints as it stands\n"
                "- Bar code texts with characters Code 39 cannot encode (1 record)\n"
                "    record 2 (line 3): \"café\", cannot encode \"É\"\n"
                "- Bar code texts in small letters, encoded in capitals (1 record)\n"
                "    record 2 (line 3): \"café\"\n"
                "- PostNET texts without 5, 9 or 11 digits (no bars print) (2 records)\n"
                "    record 2 (line 3): \"1234\"\n"
                "    record 4 (line 5): \"\"\n"
                "- Texts wider than their label (1 record)\n"
                "    record 3 (line 4): \"Maximiliane Wilhelmine von Hohenzollern…\"\n"
                "- Records without the field [Code] (1 record)\n"
                "    record 4 (line 5)\n"
                "- Records without the field [3] (1 record)\n"
                "    record 4 (line 5)\n"));
        // There is one finding for each line of the report that starts with "- ", however many
        // records are listed below it.
        QCOMPARE(report.findings, 7);
    }

    // Numbers that run out of their digits within the data repeat: Check Data says so, and
    // the preview marks the records whose labels repeat a number.
    void checkFindsNumbersThatRepeat_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("finding"); // empty: none
        // The leading zero fixes the width at two digits. Label n carries the number n, so label
        // 99 prints 99 and label 100 falls back to 00.
        QTest::newRow("two digits, 120 records")
            << "01" << 120
            << "- The text numbered from \"01\" goes from 99 back to 00 at label 100: its "
               "numbers repeat from there\n";
        // The last of 99 records carries 99, so the numbers end just before they would repeat and
        // nothing is reported.
        QTest::newRow("two digits, 99 records") << "01" << 99 << "";
        // A start without a leading zero sets no width: 99 is followed by 100 and no number comes
        // twice.
        QTest::newRow("without a leading zero") << "1" << 120 << "";
    }
    void checkFindsNumbersThatRepeat()
    {
        QFETCH(QString, start);
        QFETCH(int, records);
        QFETCH(QString, finding);
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= records; ++i)
            bytes += "\"Person " + QByteArray::number(i) + "\"\r\n";
        const QString file = dir.filePath(QStringLiteral("people.txt"));
        writeBytes(file, bytes);
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[1]"), 100, 100);
        const qint16 numbering =
            test::addText(document, QStringLiteral("*Numbering* ") + start, 100, 500);
        PrintControls controls;
        controls.Filepanel = file;
        controls.Sheets = QStringLiteral("...");
        const MergeReport report = checkMergeData(document, controls);
        QCOMPARE(report.clean(), finding.isEmpty());
        // endsWith, with the heading in front, also proves that this is the only finding: another
        // one before or after it would break the match.
        if (!finding.isEmpty())
            QVERIFY2(report.text.endsWith(QStringLiteral("Problems found:\n") + finding),
                     qPrintable(report.text));

        const FormImports imports = formImports(document);
        ImportRecord record;
        record.fields[1] = QStringLiteral("Person");
        record.fieldCount = 1;
        const ObjectRef ref{ObjectSet::Textbox, numbering};
        // The record number alone decides here, not the length of the file. Number 99 is the last
        // without a problem, and number 100 is marked for each start with a leading zero, even in
        // the row whose file has only 99 records.
        QVERIFY(viewRecord(document, imports, record, {}, 99).problems.value(ref).isEmpty());
        const QStringList atHundred = viewRecord(document, imports, record, {}, 100).problems.value(ref);
        if (start.startsWith(u'0'))
            QCOMPARE(atHundred, QStringList{QStringLiteral("Its number repeats an earlier "
                                                           "label's: \"01\" goes from 99 back to "
                                                           "00 at label 100")});
        else
            QVERIFY(atHundred.isEmpty());
    }

    void checkMeasuresRotatedTextAlongItsBand()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("names.csv");
        writeBytes(file, "Ann\nMaximiliane Wilhelmine von Hohenzollern\n");
        FormDocument document;
        document.setCurrentFormat(test::smallLabels()); // 3780 x 1440 twips
        // Turned down, the text has the label's height below its top: 1340 twips.
        test::addRotated(document, " *Import*[1] ", 3000, 100, 270);
        PrintControls controls;
        controls.Filepanel = file;
        const MergeReport report = checkMergeData(document, controls);
        QVERIFY(report.text.contains(QStringLiteral("- Texts wider than their label (1 record)\n"
                                                    "    record 2 (line 2): \"Maximiliane")));
        QCOMPARE(report.findings, 1);
    }

    void aCheckCanBeStopped()
    {
        QTemporaryDir dir;
        QByteArray rows;
        for (int i = 1; i <= 2500; ++i)
            rows += "\"Name " + QByteArray::number(i) + "\"\r\n";
        const QString file = test::writeRaw(dir, "many.txt", rows);
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*Import*[1]"), 100, 100);
        PrintControls controls;
        controls.Filepanel = file;
        QList<qint64> told;
        // The callback is told how many records have been read and decides with its return value
        // whether the check goes on: true continues, false stops.
        const MergeReport all = checkMergeData(mergeCheckForm(document), controls, [&](qint64 n) {
            told << n;
            return true;
        });
        // It is called after every 1000 records and not again at the end: 2500 records give two
        // calls, at 1000 and 2000.
        QCOMPARE(told, (QList<qint64>{1000, 2000}));
        QCOMPARE(all.records, qint64(2500));
        QVERIFY(all.clean());
        const MergeReport stopped =
            checkMergeData(mergeCheckForm(document), controls, [](qint64) { return false; });
        // A stop takes effect at the first call. The report covers the 1000 records read until
        // then and says that it was cut short, so it cannot be mistaken for a full check.
        QCOMPARE(stopped.records, qint64(1000));
        QVERIFY(stopped.text.contains(QStringLiteral("The check was stopped at record 1000")));
    }

    void checkOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("finding");
        QTest::newRow("clean") << "csv/header.csv" << QStringList{} << 0 << "No problems found.";
        // The form uses [1] and [City]. With --no-header the number still works, but no column is
        // called City any more, which is a finding and gives status 1.
        QTest::newRow("no header line: names are unknown")
            << "csv/header.csv" << QStringList{"--no-header"} << 1
            << "[City] names a field, but the file has no header line";
        QTest::newRow("one record file")
            << "spreadsheet.txt" << QStringList{} << 1 << "The whole file is one record";
        QTest::newRow("UTF-8 in a text import file")
            << "quoted-utf8.txt" << QStringList{} << 1 << "UTF-8 without a byte-order mark";
        // The same file that is a finding as a text import file passes once it is read as CSV with
        // a header line.
        QTest::newRow("UTF-8 quoted throughout, read as CSV")
            << "quoted-utf8.txt" << QStringList{"--import-kind", "csv", "--header"} << 0
            << "No problems found.";
        // No --header is given here. That no problem is found means the first line was recognised
        // as the header by itself, since [City] would be unknown otherwise.
        QTest::newRow("one record file read as CSV")
            << "spreadsheet.txt" << QStringList{"--import-kind", "csv"} << 0
            << "No problems found.";
    }
    void checkOnTheCommandLine()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "*Import*[1], [City]", 100, 100);
        const QString form = dir.filePath("names.frm");
        QVERIFY(WriteFormFile(document, form));
        // The report goes to standard output even when problems are found. The exit status tells
        // the two cases apart, 0 or 1, and the error output stays empty in both.
        const BatchRun run =
            runInProcess(QStringList{"--check", form, "-i", mergeFile(file)} + options);
        QTEST(run.status, "status");
        QFETCH(QString, finding);
        QVERIFY2(run.out.contains(finding), qPrintable(run.out));
        QCOMPARE(run.err, QString());
        QVERIFY(QDir(dir.path()).entryList({"*.pdf"}).isEmpty()); // a check prints nothing
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file: the generated
// code needs the full class definition before it.
VX_TEST(MergeData)
#include "tst_mergedata.moc"
