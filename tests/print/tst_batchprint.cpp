// The batch command line: its options, its refusals and exit statuses, and one run of the
// program that writes a PDF whose bar codes are read back.
#include "common/appsettings.h"
#include "batchrun.h"
#include "format/standardformats.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"
#include "print/batchprint.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::BatchRun;
using vx::test::readRaw;
using vx::test::runInProcess;
using vx::test::writeRaw;

namespace {

// Checks the batch command line from parsing to paper. The first tests only parse arguments and
// compare the options or the error text. Others run whole jobs inside this process, with both
// streams captured, and compare exit status, messages and files. The rest start the built program,
// where its environment, raw file names, a file size limit or a print queue matter. Tests that
// write files do so in a temporary folder of their own, and those that need print queues or
// outside tools are skipped when these are absent.
QString dataFile(const QString &name)
{
    return QStringLiteral(VX_TEST_DATA "/print/") + name;
}

// A form of small labels with one text, written as card.frm in the folder; empty when it
// could not be written.
QString writeCardForm(const QTemporaryDir &dir)
{
    // The returned path also tells of success, so a caller can test it for being empty. The file
    // lives only as long as the caller's temporary folder.
    FormDocument document;
    document.setCurrentFormat(test::smallLabels());
    test::addText(document, QStringLiteral("Card"), 100, 100);
    const QString form = dir.filePath(QStringLiteral("card.frm"));
    return WriteFormFile(document, form) ? form : QString();
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once for each row.
// Columns are found by their text name at run time, so a renamed column must be renamed in both.
class BatchPrint : public QObject
{
    Q_OBJECT
private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // empty when understood
        QTest::addColumn<QString>("summary");
        auto row = [](const char *name, const QStringList &arguments, const QString &error,
                      const QString &summary = {}) {
            QTest::newRow(name) << arguments << error << summary;
        };
        // The summary holds form, output, import file, sheets, start label, crop marks and paper,
        // in that order. Here only the form was given: the start label is 1 by default, and the
        // dash means that crop marks were neither asked for nor refused.
        row("form only", {"--print", "a.frm"}, {}, "a.frm||||1|-|");
        row("every option",
            {"--print", "a.frm", "-o", "out.pdf", "-i", "n.txt", "-s", "3", "-f", "5", "-C",
             "--paper", "A4"},
            {}, "a.frm|out.pdf|n.txt|3|5|1|A4");
        // A value joined with an equals sign may begin with a dash, as -2 does here. Crop marks
        // switched off give 0, which differs from the dash of an option not given.
        row("long options with values",
            {"--output=o.pdf", "--import=n.txt", "--sheets=all", "--start-label=-2",
             "--no-crop-marks", "--print", "b.frm"},
            {}, "b.frm|o.pdf|n.txt|all|-2|0|");
        // After the bare double dash a name that begins with a dash is a form and not an option.
        row("form after --", {"--print", "--", "-odd.frm"}, {}, "-odd.frm||||1|-|");
        row("unknown option", {"--print", "a.frm", "--colour"}, "unknown option '--colour'");
        row("value missing", {"--print", "a.frm", "-o"}, "option '-o' needs a value");
        row("flag with a value", {"--print", "a.frm", "--crop-marks=yes"},
            "option '--crop-marks' takes no value");
        // The values 0 and 10000 in this row and the next lie just outside the allowed range on
        // either side.
        row("no sheets", {"--print", "a.frm", "-s", "0"},
            "--sheets takes a number from 1 to 9999 or 'all', not '0'");
        row("too many sheets", {"--print", "a.frm", "-s", "10000"},
            "--sheets takes a number from 1 to 9999 or 'all', not '10000'");
        row("sheets in words", {"--print", "a.frm", "-s", "two"},
            "--sheets takes a number from 1 to 9999 or 'all', not 'two'");
        // The value itself is allowed, as an earlier row shows. It is the combination that is
        // refused, because no import file is named.
        row("all sheets without a file", {"--print", "a.frm", "-s", "all"},
            "--sheets all needs an import file (--import)");
        row("start label in words", {"--print", "a.frm", "-f", "first"},
            "--start-label takes a whole number, not 'first'");
        row("unknown paper", {"--print", "a.frm", "--paper", "napkin"}, "unknown paper 'napkin'");
        row("force with a value", {"--print", "a.frm", "--force=yes"},
            "option '--force' takes no value");
        row("no form", {"--print"}, "no form file given");
        row("two forms", {"--print", "a.frm", "b.frm"},
            "more than one form file given: 'a.frm', 'b.frm'");
        row("no --print", {"a.frm", "-o", "x.pdf"}, "--print or --check is missing");
        // Asking for help lifts the need for a form and for --print, so there is no error and the
        // other options keep their defaults.
        row("help needs nothing else", {"-h"}, {}, "||||1|-|");
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, summary);
        const BatchOptions o = parseBatchArguments(arguments);
        QTEST(o.error, "error");
        // For a refused line only the error counts. The other options are not compared, and the
        // row leaves its summary empty.
        if (!o.error.isEmpty())
            return;
        // The word all and a number are kept in separate members, so all is looked at first. With
        // neither, the text stays empty, which tells a count not given from a count of 1.
        const QString sheets = o.allSheets ? QStringLiteral("all")
                               : o.sheets  ? QString::number(*o.sheets)
                                           : QString();
        const QString crop = o.cropMarks ? QString::number(int(*o.cropMarks)) : QStringLiteral("-");
        // Joining the members lets one comparison cover all seven, and a failure shows them side
        // by side.
        QCOMPARE(QStringList({o.formPath, o.outputPath, o.importPath, sheets,
                              QString::number(o.startLabel), crop, o.paper})
                     .join(u'|'),
                 summary);
    }

    void importOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("summary"); // kind, header, check
        QTest::newRow("defaults") << QStringList{"--print", "a.frm"} << ""
                                  << "0|0|0";
        // The digits are the integer values of the enumerators, so reordering these would break
        // the rows. For the header 0 means not given, 1 means --header and 2 means --no-header,
        // which keeps an explicit no apart from silence.
        QTest::newRow("csv with a header")
            << QStringList{"--print", "a.frm", "--import-kind", "csv", "--header"} << ""
            << "2|1|0";
        QTest::newRow("text, no header, as --name=value")
            << QStringList{"--print", "a.frm", "--import-kind=text", "--no-header"} << ""
            << "1|2|0";
        // The form may follow --check just as it follows --print, and the last digit shows that
        // only a check was asked for.
        QTest::newRow("check alone is enough") << QStringList{"--check", "a.frm"} << ""
                                               << "0|0|1";
        QTest::newRow("unknown kind") << QStringList{"--print", "a.frm", "--import-kind", "xls"}
                                      << "--import-kind takes auto, text, csv or table, not 'xls'"
                                      << "";
        QTest::newRow("header takes no value")
            << QStringList{"--print", "a.frm", "--header=yes"} << "option '--header' takes no value"
            << "";
    }
    void importOptions()
    {
        QFETCH(QStringList, arguments);
        const BatchOptions o = parseBatchArguments(arguments);
        QTEST(o.error, "error");
        if (o.error.isEmpty())
            QTEST(QStringLiteral("%1|%2|%3")
                      .arg(int(o.importKind))
                      .arg(int(o.header))
                      .arg(int(o.check)),
                  "summary");
        // This is checked for the rows with an error too: a mistyped batch line must still count
        // as one, so that it ends in a message and not in a window.
        QCOMPARE(isBatchCommandLine(arguments), true);
    }

    void recordRanges_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("result"); // first-last, or the error
        QTest::newRow("a range") << "3-5" << "3-5";
        // A last record of 0 stands for the end of the data, so an open range starting at 299970
        // gives 299970-0.
        QTest::newRow("to the end") << "299970-" << "299970-0";
        QTest::newRow("one record") << "7" << "7-7";
        // Each refused row puts its own text into this message, because the error must quote what
        // was typed.
        const QString usage = "--records takes FIRST-LAST, FIRST- or one record number, not '%1'";
        QTest::newRow("record 0") << "0-3" << usage.arg("0-3");
        QTest::newRow("backwards") << "5-3" << usage.arg("5-3");
        // Only "A-" runs to the end: an end of 0 is before any start.
        QTest::newRow("backwards to 0") << "5-0" << usage.arg("5-0");
        QTest::newRow("from 1 to 0") << "1-0" << usage.arg("1-0");
        // The open range gives 1-0, the very text that the row above refuses as input. The 0 is a
        // mark inside the options and cannot be typed.
        QTest::newRow("to the end from 1") << "1-" << "1-0";
        QTest::newRow("words") << "some" << usage.arg("some");
    }
    void recordRanges()
    {
        QFETCH(QString, records);
        const BatchOptions o =
            parseBatchArguments({"--print", "a.frm", "-i", "n.txt", "--records", records});
        // One column holds either the range or the error, so a row expecting an error fails if the
        // range is accepted, and the other way round.
        QTEST(o.error.isEmpty() ? QStringLiteral("%1-%2").arg(o.firstRecord).arg(o.lastRecord)
                                : o.error,
              "result");
        // Without an import file a range counts labels.
        const BatchOptions labels = parseBatchArguments({"--print", "a.frm", "--records", "3-5"});
        QCOMPARE(labels.error, QString());
        QCOMPARE(labels.firstRecord, qint64(3));
    }

    void scaleInPercent()
    {
        const auto parsed = [](const char *value) {
            return parseBatchArguments({"--print", "a.frm", "--scale", value});
        };
        // Percent become factors, so 100.8 gives 1.008. QPointF compares with a small tolerance,
        // so rounding in the division does no harm.
        QCOMPARE(*parsed("100.8,99.6").scale, QPointF(1.008, 0.996));
        // A scale of 100 percent is the point 1,1 and not 0,0, so a scale that was given can be
        // told from a null point.
        QVERIFY(!parsed("100,100").scale->isNull());
        // The values fail in turn for being below 80, for lacking the second number, for not being
        // numbers and for being above 125.
        for (const char *wrong : {"50,100", "100", "x,y", "100,130"})
            QCOMPARE(parsed(wrong).error,
                     QStringLiteral("--scale takes X,Y in percent from 80 to 125, not '%1'")
                         .arg(QLatin1String(wrong)));
        // Without the option there is no value at all, so code using the scale must test for it
        // before reading it.
        QVERIFY(!parseBatchArguments({"--print", "a.frm"}).scale);
    }

    void backAndFlip()
    {
        const auto parsed = [](const QStringList &arguments) {
            return parseBatchArguments(QStringList{"--print", "a.frm"} + arguments);
        };
        const BatchOptions back = parsed({"--back", "b.frm"});
        QCOMPARE(back.backForm, QStringLiteral("b.frm"));
        // An edge that was not named stays unset here. The parser does not fill in a default, so
        // that choice falls to the code that uses the options.
        QCOMPARE(back.flip, std::nullopt);
        QCOMPARE(parsed({"--back=b.frm", "--flip", "short"}).flip,
                 std::optional(BackFlip::ShortEdge));
        // The edge is valid by itself. The line is refused because there is no back that could be
        // turned.
        QCOMPARE(parsed({"--flip", "long"}).error,
                 QStringLiteral("--flip needs a back form (--back)"));
        QCOMPARE(parsed({"--back", "b.frm", "--flip", "sideways"}).error,
                 QStringLiteral("--flip takes long or short, not 'sideways'"));
    }

    void printerAndOffset_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // An empty text means the default printer, so the dash is needed to mark that no printer
        // was asked for.
        QTest::addColumn<QString>("printer"); // "-": no printer
        QTest::addColumn<QPointF>("offset");
        auto row = [](const char *name, const QStringList &arguments, const QString &printer,
                      const QPointF &offset = {}, const QString &error = {}) {
            QTest::newRow(name) << (QStringList{"--print"} + arguments) << error << printer
                                << offset;
        };
        row("a queue by name", {"a.frm", "--printer", "labels"}, "labels");
        // In the row above the form is already given, so the word after --printer names the queue.
        // Here the word is the only one that can be the form, so it is taken as that and the
        // default printer is used.
        row("the default printer, form after", {"--printer", "a.frm"}, "");
        // An option following --printer is not taken for a queue name either.
        row("the default printer, option after", {"a.frm", "--printer", "-C"}, "");
        row("the default printer, last", {"a.frm", "--printer"}, "");
        row("the default printer, =", {"--printer=", "a.frm"}, "");
        row("offset in twips", {"a.frm", "--offset", "120,-60"}, "-", QPointF(120, -60));
        row("offset in mm and in", {"a.frm", "--offset=2mm,0.5in"}, "-", QPointF(115.2, 720));
        row("offset not a pair", {"a.frm", "--offset", "12"}, "-", {},
            "--offset takes X,Y in twips, or with mm or in after each, not '12'");
        row("offset in words", {"a.frm", "--offset", "left,up"}, "-", {},
            "--offset takes X,Y in twips, or with mm or in after each, not 'left,up'");
        // Each option is right by itself, but a job goes either to a file or to a printer.
        row("printer and output", {"a.frm", "--printer", "x", "-o", "a.pdf"}, "x", {},
            "--output and --printer cannot be given together");
    }
    void printerAndOffset()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, printer);
        const BatchOptions o = parseBatchArguments(arguments);
        QTEST(o.error, "error");
        if (!o.error.isEmpty())
            return;
        QCOMPARE(o.formPath, QStringLiteral("a.frm"));
        // The dash replaces only a missing value. An empty name, the default printer, comes
        // through as it is.
        QCOMPARE(o.printer.value_or("-"), printer);
        // An offset that was not given is compared as 0,0, so these rows do not tell a missing
        // offset from a zero one.
        QTEST(o.offset.value_or(QPointF()), "offset");
    }

    void batchOrWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QString>("windowForm");
        QTest::newRow("nothing") << QStringList{} << false << "";
        QTest::newRow("a form for the window") << QStringList{"card.frm"} << false << "card.frm";
        // The form is found on a batch line too, so the two functions are checked independently of
        // each other.
        QTest::newRow("print") << QStringList{"--print", "card.frm"} << true << "card.frm";
        QTest::newRow("version") << QStringList{"--version"} << true << "";
        // Behind the bare double dash even --print is a file name, so the line opens a window with
        // a form of that name.
        QTest::newRow("after --") << QStringList{"--", "--print"} << false << "--print";
        // An unknown option with two dashes counts as batch, which lets the parser refuse it with
        // a message.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << "";
        // An option of Qt's with a single dash must not turn the start into a batch run, and must
        // not be taken for the form.
        QTest::newRow("a window option of Qt's")
            << QStringList{"-reverse", "card.frm"} << false << "card.frm";
        QTest::newRow("printer") << QStringList{"card.frm", "--printer"} << true << "card.frm";
    }
    void batchOrWindow()
    {
        QFETCH(QStringList, arguments);
        QTEST(isBatchCommandLine(arguments), "batch");
        QTEST(formArgumentForWindow(arguments), "windowForm");
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString form = dataFile("labels.frm");
        // The two failing statuses differ in meaning: these rows give 1 for a job that cannot be
        // carried out, and the rows with a wrong command line give 2.
        QTest::newRow("import fields, no file")
            << QStringList{"--print", form} << 1 << "Please specify file name for imported text.\n";
        QTest::newRow("import file missing")
            << QStringList{"--print", form, "-i", "/no/such/names.txt"} << 1
            << "/no/such/names.txt import file not found\n";
        QTest::newRow("not a form")
            << QStringList{"--print", dataFile("addresses.txt")} << 1 << "Incompatible format.\n";
        // Only a wrong command line is followed by the usage text, after an empty line. The
        // failures with status 1 give their message alone.
        QTest::newRow("usage") << QStringList{"--print", form, "--sheets", "lots"} << 2
                               << "vellumix: --sheets takes a number from 1 to 9999 or 'all', "
                                  "not 'lots'\n\n" +
                                      batchUsage();
        QTest::newRow("unknown option")
            << QStringList{"--print", form, "--frobnicate"} << 2
            << "vellumix: unknown option '--frobnicate'\n\n" + batchUsage();
        QTest::newRow("missing form") << QStringList{"--print", dataFile("nowhere.frm")} << 1
                                      << "Cannot open the form \"" + dataFile("nowhere.frm") +
                                             "\": No such file or directory.\n";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString output = dir.filePath("out.pdf");
        // The output exists before the run, so the test can see whether a refused job emptied or
        // replaced it.
        QFile earlier(output);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // The output is added to each row here, so no job falls back on a default output outside
        // the temporary folder.
        const BatchRun run = runInProcess(arguments << "-o" << output);
        QTEST(run.status, "status");
        QTEST(run.err, "message");
        // Messages belong on standard error alone, so that standard output stays empty for whoever
        // reads it.
        QCOMPARE(run.out, QString());
        QCOMPARE(readRaw(output), QByteArray("earlier")); // a refused job writes nothing
    }

    void inputsAreNeverOverwritten_data()
    {
        QTest::addColumn<QString>("target"); // which path -o names
        QTest::newRow("the form") << "form";
        QTest::newRow("the import file") << "import";
        QTest::newRow("the form through a link") << "link";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link that leads to itself") << "loop";
    }
    void inputsAreNeverOverwritten()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString form = dir.filePath("labels.frm");
        const QString import = dir.filePath("addresses.txt");
        QVERIFY(QFile::copy(dataFile("labels.frm"), form));
        QVERIFY(QFile::copy(dataFile("addresses.txt"), import));
        // This name differs from that of the form, but writing through the link would destroy the
        // form. The check therefore has to follow links and cannot just compare paths.
        QVERIFY(QFile::link(form, dir.filePath("link.pdf")));
        QVERIFY(QDir(dir.path()).mkdir("folder.pdf"));
        // This link can never be followed to a file, so finding out where it leads has to end in a
        // refusal.
        QVERIFY(QFile::link(dir.filePath("loop.pdf"), dir.filePath("loop.pdf")));
        const QString output = target == "form"     ? form
                               : target == "import" ? import
                               : target == "link"   ? dir.filePath("link.pdf")
                               : target == "loop"   ? dir.filePath("loop.pdf")
                                                    : dir.filePath("folder.pdf");
        // The bytes are read before the run and compared after it, which would also show a file
        // that was opened for writing and left empty.
        const QByteArray formBytes = readRaw(form);
        const QByteArray importBytes = readRaw(import);
        const BatchRun run = runInProcess({"--print", form, "-i", import, "-o", output});
        QCOMPARE(run.status, 2);
        // The message has to name the output as it was typed, even where that is a link to another
        // file.
        QVERIFY2(run.err.startsWith("vellumix: the output " + output), qPrintable(run.err));
        QCOMPARE(readRaw(form), formBytes);
        QCOMPARE(readRaw(import), importBytes);
        // The link must still be a link afterwards and not have been replaced by a new PDF of that
        // name.
        QVERIFY(QFileInfo(dir.filePath("loop.pdf")).isSymLink());
    }

    void fitWarningIsPrintedAndTheJobGoesOn()
    {
        QTemporaryDir dir;
        const BatchRun run =
            runInProcess({"--print", dataFile("labels.frm"), "-i", dataFile("addresses.txt"),
                          "--paper", "a5", "-o", dir.filePath("a5.pdf")});
        // A warning about the fit is answered with OK and does not change the exit status.
        QCOMPARE(run.status, 0);
        // The whole text is compared, so the order counts as well: the vertical question comes
        // first, and each is followed by its answer.
        QCOMPARE(run.err,
                 // Ten inch rows from 0.5 in end 2.23 in below A5's 8.27 in; three 2.79 in
                 // columns end 2.63 in past its 5.83 in.
                 QStringLiteral("Warning! Labels may not fit on page (vertical).  The labels run "
                                "2.23 in (3215 twips) past the paper's bottom edge.  OK to "
                                "proceed?\n"
                                "Answered OK: printing anyway.\n"
                                "Warning! Labels may not fit on page (horizontal).  The labels "
                                "run 2.63 in (3790 twips) past the paper's right edge.  OK to "
                                "proceed?\n"
                                "Answered OK: printing anyway.\n"));
        QVERIFY(readRaw(dir.filePath("a5.pdf")).startsWith("%PDF"));
    }

    // Records that fill their sheets exactly end the PDF with the last label: no empty
    // page, front or back, as --check counts the sheets.
    void exactlyFilledSheetsEndThePdf_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("twoSided");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::newRow("30 labels") << 30 << false << QStringList{} << 1;
        QTest::newRow("60 labels") << 60 << false << QStringList{} << 2;
        QTest::newRow("31 labels") << 31 << false << QStringList{} << 2;
        // Asking for more sheets than the records fill adds nothing: 30 records still end after
        // one page.
        QTest::newRow("30 labels, three sheets asked") << 30 << false << QStringList{"-s", "3"} << 1;
        // Ten cards fill one sheet, and its front and back make two pages.
        QTest::newRow("10 two-sided cards") << 10 << true << QStringList{} << 2;
        QTest::newRow("10 two-sided cards, all sheets") << 10 << true << QStringList{"-s", "all"}
                                                        << 2;
    }
    void exactlyFilledSheetsEndThePdf()
    {
        QFETCH(int, records);
        QFETCH(bool, twoSided);
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QTemporaryDir dir;
        // The small labels serve the one-sided rows. For two-sided rows the named card format is
        // written over them before the document takes the sheet.
        SheetFormat format = test::smallLabels();
        if (twoSided)
            standardFormatNamed(QStringLiteral("&Business Cards (2'' x 3\u00bd'')"))->applyTo(format);
        FormDocument document;
        document.setCurrentFormat(format);
        test::addText(document, QStringLiteral("*Import*[1]"), 100, 100);
        const QString form = dir.filePath(QStringLiteral("cards.frm"));
        QVERIFY(WriteFormFile(document, form));
        QStringList arguments{"--print", form, "-o", dir.filePath("cards.pdf")};
        if (twoSided) {
            const QString back = dir.filePath(QStringLiteral("back.frm"));
            // The same document is saved as the back, so the two sheets agree and the job is not
            // refused.
            QVERIFY(WriteFormFile(document, back));
            arguments << "--back" << back;
        }
        // The first line is a heading and not a record, so a file for 30 labels has 31 lines. The
        // expected page counts hold only if the heading is left out.
        QByteArray bytes("Name\r\n");
        for (int i = 1; i <= records; ++i)
            bytes += "Person " + QByteArray::number(i) + "\r\n";
        arguments << "-i" << writeRaw(dir, "people.csv", bytes) << options;

        BatchRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        // The job is called directly because runInProcess passes false as the last argument. With
        // true, the line with the count of labels and pages appears on standard error.
        run.status = runBatchPrint(parseBatchArguments(arguments), AppSettings{}, out, err, true);
        // The stream keeps text back until it is flushed, so the string must not be read before
        // this.
        err.flush();
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(QStringLiteral("%1 labels on %2 pages").arg(records).arg(pages)),
                 qPrintable(run.err));
        // The PDF itself: its page objects.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        // The pattern rejects a following s or other word character. Otherwise the /Pages object,
        // which lists the pages, would be counted as a page too. Latin-1 keeps each byte as one
        // character, so binary data in the file does no harm to the search.
        QCOMPARE(int(QString::fromLatin1(readRaw(dir.filePath("cards.pdf"))).count(page)), pages);
        // --check counts the same sheets.
        QStringList check = arguments;
        // This relies on --print being the first argument. All the others stay, so both runs see
        // the same form, data and options.
        check.replace(0, QStringLiteral("--check"));
        const BatchRun checked = runInProcess(check);
        // The check counts sheets of paper while the PDF has pages, so the two pages of a
        // two-sided sheet count as one.
        const int sheets = twoSided ? pages / 2 : pages;
        QVERIFY2(checked.out.contains(QStringLiteral("Labels: %1 on %2 %3")
                                          .arg(records)
                                          .arg(sheets)
                                          .arg(sheets == 1 ? "sheet" : "sheets")),
                 qPrintable(checked.out));
    }

    // What the job finds while printing goes to standard error; the PDF is written.
    void jobWarningsOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("data"); // empty: no import file
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("warning");
        // There is no import file, so the range counts labels. The four labels are numbered 9998,
        // 9999, 0000 and 0001, and label 10000 is the third, which is the position named in the
        // warning.
        QTest::newRow("serial numbers that run out of digits")
            << "*NUMBERING* 0001" << QByteArray() << QStringList{"--records", "9998-10001", "-s", "400"}
            << "Serial numbers repeat: the text numbered from \"0001\" goes from 9999 back to "
               "0000 at label 10000 (sheet 1, position 3). Start it with more digits to keep "
               "every number apart.";
        // The short first record shows that the warning names the record that is too wide, and not
        // simply the first one.
        QTest::newRow("text wider than its label")
            << "*Import*[1]"
            << QByteArray("\"Ann\"\r\n\"Maximiliane Wilhelmine von Hohenzollern-Sigmaringen und "
                          "Meck\"\r\n")
            << QStringList{}
            << "The text \"*Import*[1]\" is wider than its label on record 2: it runs into the "
               "next label. Check Data lists every such record.";
    }
    void jobWarningsOnTheCommandLine()
    {
        QFETCH(QString, caption);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, options);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, caption, 100, 100);
        const QString form = dir.filePath(QStringLiteral("job.frm"));
        QVERIFY(WriteFormFile(document, form));
        QStringList arguments{"--print", form, "-o", dir.filePath("job.pdf")};
        // The serial number row has no data and must run without an import option, since a range
        // would otherwise count records.
        if (!data.isEmpty())
            arguments << "-i" << writeRaw(dir, "data.txt", data);
        const BatchRun run = runInProcess(arguments + options);
        QCOMPARE(run.status, 0);
        // Comparing the complete text shows that the warning is given once and that nothing else
        // is reported.
        QCOMPARE(run.err, warning + u'\n');
        QVERIFY(readRaw(dir.filePath("job.pdf")).startsWith("%PDF"));
    }

    // The program itself: a wrong command line and a printer that does not exist.
    void programRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                        << "vellumix: unknown option '--frobnicate'\n\nUsage:";
        QTest::newRow("no such printer")
            << QStringList{"--print", dataFile("labels.frm"), "--printer", "no-such-queue"} << 1
            << "vellumix: there is no printer named 'no-such-queue'";
    }
    void programRefuses()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without a display variable, the program has to give its refusal even where no window
        // could be opened.
        environment.remove("DISPLAY");
        program.setProcessEnvironment(environment);
        program.start(VX_VELLUMIX_EXECUTABLE, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QFETCH(QString, errorStart);
        // Only the start is compared, because the usage text follows the message for an unknown
        // option.
        QVERIFY2(err.startsWith(errorStart), qPrintable(err));
        QTEST(program.exitCode(), "status");
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // The program itself, with no display and a locale of A4 paper: two Letter pages, the
    // Small Labels sheet's own paper, whose Code 39 serials read back.
    // A disk that fills up part-way (here a file size limit, which fails the same way):
    // the reason is said, the exit status is 1 and the earlier PDF stays as it was.
    void aFullDiskIsReportedWithItsReason()
    {
        QTemporaryDir dir;
        const QString form = writeCardForm(dir);
        QVERIFY(!form.isEmpty());
        // An earlier PDF under the output's name is needed to show that a job failing half-way
        // does not damage it.
        const QString pdf = writeRaw(dir, "card.pdf", "the earlier printout");
        // The program is started through bash, which can set the limit. The word after the script
        // becomes $0, here the program, and the rest are its arguments. The exec puts the program
        // in the shell's place, so the limit and the ignored signal carry over and the exit status
        // is the program's own. The 400 sheets are there to make the PDF outgrow the limit.
        QProcess program;
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This platform plugin of Qt's needs no display, so the test also runs on a machine
        // without a screen.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        // Files may grow to 32 KiB; the signal a larger write raises is ignored, as the
        // program then sees the write fail.
        program.start(QStringLiteral("bash"),
                      {"-c", "trap '' XFSZ; ulimit -f 32; exec \"$0\" \"$@\"",
                       VX_VELLUMIX_EXECUTABLE, "--print", form, "-o", pdf, "-s", "400"});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 1);
        // This is the system's own text for the failed write, so the reason has to be passed on
        // and not replaced by a general message.
        QVERIFY2(err.contains(QStringLiteral("File too large")), qPrintable(err));
        QVERIFY(err.contains(pdf));
        QCOMPARE(readRaw(pdf), QByteArray("the earlier printout"));
    }

    // Names whose bytes are no UTF-8 text: an existing form, and an output that would be
    // written under a replacement character, are refused by name, never mistaken.
    void namesThatAreNoTextAreRefused_data()
    {
        QTest::addColumn<QString>("arguments"); // for bash's printf: \\xe9 is a raw byte
        // A byte E9 opens a longer sequence in UTF-8 and cannot be followed by a full stop, so
        // this name is not valid text. The bytes FF and FE of the next row never occur in UTF-8.
        QTest::newRow("the form") << "--print 'caf\\xe9.frm'";
        QTest::newRow("the output") << "--print card.frm -o 'out\\xff\\xfe.pdf'";
    }
    void namesThatAreNoTextAreRefused()
    {
        QFETCH(QString, arguments);
        QTemporaryDir dir;
        QVERIFY(!writeCardForm(dir).isEmpty());
        QProcess program;
        program.setWorkingDirectory(dir.path());
        // QProcess takes its arguments as text, so the shell has to make the raw bytes. It copies
        // the form to the odd name, expands the escapes with %b, splits the result into arguments
        // with eval, and runs the program. The status is saved before the copy is removed, as rm
        // would otherwise replace it.
        program.start(QStringLiteral("bash"),
                      {"-c", "name=$(printf 'caf\\xe9.frm'); cp card.frm \"$name\"; "
                             "eval \"set -- $(printf '%b' \"$1\")\"; \"$0\" \"$@\"; status=$?; "
                             "rm -f \"$name\"; exit $status",
                       VX_VELLUMIX_EXECUTABLE, arguments});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("holds bytes that are not text")), qPrintable(err));
        // The output must not appear under any name, so the folder is searched for every PDF and
        // not for one particular file.
        QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList());
    }

    // A queue that refuses jobs is no success: exit 1 and why (the tests' print server
    // has such a queue).
    void aPrinterThatRefusesTheJobIsSaid()
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {"-v", "vellumix-refusing"});
        // The wait also fails when lpstat is not installed, and the exit code means something only
        // after a normal exit. In each of these cases the test is skipped rather than failed.
        if (!lpstat.waitForFinished(10000) || lpstat.exitStatus() != QProcess::NormalExit
            || lpstat.exitCode() != 0)
            QSKIP("no print server with the queue vellumix-refusing (scripts/printserver.sh)");
        QTemporaryDir dir;
        const QString form = writeCardForm(dir);
        QVERIFY(!form.isEmpty());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(VX_VELLUMIX_EXECUTABLE, {"--print", form, "--printer", "vellumix-refusing"});
        QVERIFY(program.waitForFinished(60000));
        // The queue exists, so the printer's name is accepted. The failure comes from the job,
        // which is why the status is 1 and not that of a wrong command line.
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
                 QStringLiteral("The printer vellumix-refusing is not accepting jobs: nothing "
                                "was printed.\n"));
    }

    // A job with a back asks a duplex queue for both sides, turned as asked; a queue with
    // one side only gets the backs as pages of their own, and the user is told.
    void backsOnAPrinter_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("flip");
        QTest::addColumn<QString>("sides"); // the job's sides attribute on the server
        QTest::addColumn<bool>("noted");
        // The expected values are the keywords that the Internet Printing Protocol defines for its
        // sides attribute.
        QTest::newRow("duplex, long edge") << "vellumix-duplex" << "long"
                                           << "two-sided-long-edge" << false;
        QTest::newRow("duplex, short edge") << "vellumix-duplex" << "short"
                                            << "two-sided-short-edge" << false;
        // On this queue the edge asked for has no effect: the job goes out one-sided, and the note
        // to the user is expected only here.
        QTest::newRow("one side") << "vellumix-pdf" << "long" << "one-sided" << true;
    }
    void backsOnAPrinter()
    {
        QFETCH(QString, queue);
        QFETCH(QString, flip);
        const QString ipptool = QStandardPaths::findExecutable("ipptool");
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {"-v", queue});
        if (ipptool.isEmpty() || !lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
            QSKIP("no print server with the duplex queues and ipptool (scripts/printserver.sh)");
        QTemporaryDir dir;
        const QString form = writeCardForm(dir);
        const QString back = dir.filePath(QStringLiteral("back.frm"));
        // A copy of the front has the same sheet by its nature, so the job cannot be refused for a
        // back that differs.
        QVERIFY(QFile::copy(form, back));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(VX_VELLUMIX_EXECUTABLE, {"--print", form, "--printer", queue, "--back",
                                               back, "--flip", flip});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // The note is no failure: the exit status is 0 with and without it.
        QTEST(err.contains(QStringLiteral("This printer prints on one side only")), "noted");

        // The newest job on the queue, as the server keeps it.
        QFile request(dir.filePath(QStringLiteral("jobs.test")));
        QVERIFY(request.open(QIODevice::WriteOnly));
        // This is a request file for ipptool, which puts the address given on its command line in
        // place of $uri. All jobs are asked for, as the one just sent may already be finished and
        // would be missing from a list of waiting jobs.
        request.write("{\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
                      " ATTR charset attributes-charset utf-8\n"
                      " ATTR naturalLanguage attributes-natural-language en\n"
                      " ATTR uri printer-uri $uri\n ATTR keyword which-jobs all\n"
                      " ATTR keyword requested-attributes job-id,sides\n"
                      " DISPLAY job-id\n DISPLAY sides\n}\n");
        request.close();
        QProcess jobs;
        jobs.start(ipptool, {"-t", QStringLiteral("ipp://localhost/printers/") + queue,
                             request.fileName()});
        QVERIFY(jobs.waitForFinished(30000));
        const QString listed = QString::fromUtf8(jobs.readAllStandardOutput());
        // The first group takes the sides and the second the job number. The pattern needs the two
        // attributes in this order, with nothing but white space between them.
        const QRegularExpression job(QStringLiteral(
            "sides \\(keyword\\) = (\\S+)\\s+job-id \\(integer\\) = (\\d+)"));
        QString newest;
        // The newest job is the one with the highest number, so the order of the list does not
        // matter. If no job matches, the text stays empty and the comparison below fails.
        int newestId = 0;
        for (const QRegularExpressionMatch &m : job.globalMatch(listed)) {
            if (m.captured(2).toInt() > newestId) {
                newestId = m.captured(2).toInt();
                newest = m.captured(1);
            }
        }
        QTEST(newest, "sides");
    }

    void printsAPdfFromTheCommandLine()
    {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
        if (pdfinfo.isEmpty() || pdftoppm.isEmpty() || zbarimg.isEmpty())
            QSKIP("pdfinfo, pdftoppm and zbarimg are needed (poppler-utils, zbar-tools)");
        QTemporaryDir dir;
        QProcess program;
        // No output is named on the command line, so the PDF goes to the working directory, which
        // must be the temporary folder.
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        // With both variables gone, the program has to find by itself a way to run without a
        // display.
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("LC_ALL", "C");
        environment.insert("LANG", "C");
        program.setProcessEnvironment(environment);
        // The default output: the form's name with ".pdf" in the current folder.
        program.start(VX_VELLUMIX_EXECUTABLE,
                      {"--print", dataFile("labels.frm"), "--import", dataFile("addresses.txt")});
        QVERIFY(program.waitForFinished(60000));
        // An empty error stream means that not even a warning about the fit was given.
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        const QString pdf = dir.filePath("labels.pdf");

        QProcess info;
        info.start(pdfinfo, {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString facts = QString::fromUtf8(info.readAllStandardOutput());
        // The 32 records take two sheets of 30 labels, the second with two labels on it.
        QVERIFY2(facts.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(facts));
        // Letter paper of 8.5 by 11 inches is 612 by 792 points, at 72 points to the inch.
        QVERIFY2(facts.contains(QRegularExpression("Page size:\\s+612 x 792 pts")),
                 qPrintable(facts));

        QProcess raster;
        // pdftoppm adds the page number to the given name. With fewer than ten pages it has no
        // leading zero, which gives the page-1.png and page-2.png read below.
        raster.start(pdftoppm, {"-r", "300", "-gray", "-png", pdf, dir.filePath("page")});
        QVERIFY(raster.waitForFinished(60000));
        QProcess reader;
        reader.start(zbarimg,
                     {"-q", "--raw", dir.filePath("page-1.png"), dir.filePath("page-2.png")});
        QVERIFY(reader.waitForFinished(60000));
        // With --raw the reader prints just the data of each code on a line of its own, so
        // splitting at line ends gives the serials.
        QStringList serials =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The reader reports codes in the order it finds them, which need not be that of the
        // labels. All serials have four digits, so sorting them as text gives the order of their
        // numbers.
        serials.sort();
        QStringList expected; // one label for each of the 32 records
        for (int n = 1001; n <= 1032; ++n)
            expected << QString::number(n);
        QCOMPARE(serials, expected);
    }
};

VX_TEST(BatchPrint)
#include "tst_batchprint.moc"
