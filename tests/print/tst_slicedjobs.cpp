// A job printed in slices by several processes (--jobs) gives the pages of one process:
// the same text and the same page images, for data files, numbering, backs and a
// starting label.
#include "common/appsettings.h"
#include "print/batchprint.h"
#include "print/jobslices.h"
#include "support/pdfpages.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <csignal>
#include <unistd.h>

using namespace vx;

namespace {

// Checks that a print job cut into slices of whole sheets gives the same pages as the job in one
// process. The cutting, sliceSpan and sliceArguments, is tested directly on spans and argument
// lists. The other tests write numbered records into a temporary folder, print them with the
// program or with runBatchPrint, and look at the messages and at the PDF through qpdf and the
// poppler tools. As each record carries its own number, a lost, doubled or misplaced one shows in
// the page text.
const QString Examples = QStringLiteral(VX_TEST_DATA "/../../examples/");

// What one run of the program gave. The status stays -1 when the program does not finish in time,
// so a check for 0 or 1 cannot take that for a result.
struct Run
{
    int status = -1;
    QString err;
};

// Runs the program to its end in the given folder, so relative names in the arguments, such as
// addresses.csv, are found there. After two minutes it gives up and returns the Run as it was
// made; the QProcess then goes out of scope, which kills a program still running.
Run runProgram(const QString &folder, const QStringList &arguments)
{
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(VX_VELLUMIX_EXECUTABLE, arguments);
    Run run;
    if (!program.waitForFinished(120000))
        return run;
    run.status = program.exitCode();
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// Writes first as it is, then count lines with every %1 in the pattern replaced by the line's
// number, from 1: the seventh record begins "Person 7,7 Main Street". The file is closed on
// return, so a program started afterwards reads all of it. A failed open fails the test but
// returns only from here, not from the caller.
void writeLines(const QString &path, const QByteArray &first, int count, const char *pattern)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(first);
    for (int i = 1; i <= count; ++i)
        file.write(QByteArray(pattern).replace("%1", QByteArray::number(i)));
}

} // namespace

class SlicedJobs : public QObject
{
    Q_OBJECT

private slots:
    // Slices are whole sheets, in order, as even as sheets go: the first keeps the starting
    // label, and no slice is empty.
    void slicesAreWholeSheets_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("startLabel");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("slices"); // first-last@start/sheets, ...
        QTest::newRow("even") << 1ll << 180ll << 1 << 2 << "1-90@1/3 91-180@1/3";
        QTest::newRow("a part sheet at the end") << 1ll << 200ll << 1 << 2 << "1-90@1/3 91-200@1/4";
        // Starting at label 23 leaves 8 places on the first sheet, so 200 records take 8 sheets,
        // cut 2, 3 and 3. The first slice holds 8 + 30 = 38 records; the later ones start at label
        // 1 because each opens a fresh sheet.
        QTest::newRow("a starting label") << 1ll << 200ll << 23 << 3 << "1-38@23/2 39-128@1/3 129-200@1/3";
        QTest::newRow("a range") << 45ll << 170ll << 4 << 2 << "45-101@4/2 102-170@1/3";
        QTest::newRow("more parts than sheets") << 1ll << 40ll << 1 << 5 << "1-30@1/1 31-40@1/1";
        // Starting at label 30, the first sheet takes one record and the other six need a second
        // sheet. Two sheets cannot make more than two slices, whatever parts asks for.
        QTest::newRow("one sheet") << 1ll << 7ll << 30 << 4 << "1-1@30/1 2-7@1/1";
    }
    void slicesAreWholeSheets()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, startLabel);
        QFETCH(int, parts);
        JobSpan span;
        span.first = first;
        span.last = last;
        span.positions = 30;
        span.startLabel = startLabel;
        QStringList got;
        for (const JobSlice &s : sliceSpan(span, parts))
            got << QString("%1-%2@%3/%4").arg(s.first).arg(s.last).arg(s.startLabel).arg(s.sheets);
        QTEST(got.join(' '), "slices");
    }

    // A slice's command line is the job's own, its output, range, sheets, starting label
    // and jobs replaced, whichever way they were written; what follows "--" stays.
    void aSliceKeepsTheJobsOwnArguments()
    {
        JobSpan span;
        const JobSlice slice{61, 120, 1, 2};
        // The replacing options go in front, which keeps them ahead of "--", after which nothing
        // is read as an option. That is also why -odd.frm must come through whole: before the "--"
        // it would read as -o with the value dd.frm. The slice gets --jobs 1 so that it is not cut
        // again, and --plan is dropped without a replacement.
        const QStringList got = sliceArguments(
            {"--print", "a.frm", "-i", "x.csv", "-o", "out.pdf", "--records=5-", "-f", "7",
             "--sheets", "all", "--jobs=2", "--plan", "3", "--no-crop-marks", "--", "-odd.frm"},
            span, slice, "run/slice-2.pdf");
        QCOMPARE(got, (QStringList{"--records", "61-120", "--start-label", "1", "--sheets", "2",
                                   "--jobs", "1", "--output", "run/slice-2.pdf", "--print",
                                   "a.frm", "-i", "x.csv", "--no-crop-marks", "--", "-odd.frm"}));
    }

    // QtTest calls this before the other slots, wherever it stands. A skip here skips the whole
    // class, including the tests that need none of the tools.
    void initTestCase()
    {
        for (const char *tool : {"qpdf", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("qpdf and poppler-utils are needed");
    }

    void slicesGiveThePagesOfOneProcess_data()
    {
        // The row names are part of the test: the body makes one more check for a name that starts
        // with "warnings", and expects no join for one that ends with "one process".
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("pages");
        // The address labels hold 30 a sheet; the tickets 10.
        QTest::newRow("CSV") << QStringList{"--print", Examples + "address-labels.frm", "-i",
                                            "addresses.csv"}
                             << 2 << 7;
        QTest::newRow("text import, three slices")
            << QStringList{"--print", Examples + "address-labels.frm", "-i", "addresses.txt"}
            << 3 << 4;
        // The 22 places left free and 200 records make 222 places, which is 8 sheets of 30.
        QTest::newRow("starting label") << QStringList{"--print", Examples + "address-labels.frm",
                                                       "-i", "addresses.csv", "-f", "23"}
                                        << 3 << 8;
        // Records 45 to 170 are 126; with 3 places left free they use 129, which is 5 sheets.
        QTest::newRow("a range of records")
            << QStringList{"--print", Examples + "address-labels.frm", "-i", "addresses.csv",
                           "--records", "45-170", "-f", "4"}
            << 2 << 5;
        QTest::newRow("numbering") << QStringList{"--print", Examples + "numbered-ticket.frm",
                                                  "--sheets", "7", "-f", "3"}
                                   << 2 << 7;
        // The range, not the 9 sheets, sets the length: 14 to 75 are 62 labels, 7 sheets of 10.
        QTest::newRow("numbered labels, a range")
            << QStringList{"--print", Examples + "numbered-ticket.frm", "--sheets", "9",
                           "--records", "14-75"}
            << 3 << 7;
        // Three free places and 25 cards use 28, so three sheets of ten, and each sheet gives two
        // pages.
        QTest::newRow("two-sided") << QStringList{"--print", Examples + "two-sided-card.frm", "-i",
                                                  "contacts.csv", "--back",
                                                  Examples + "two-sided-card-back.frm", "-f", "4"}
                                   << 2 << 6;
        // What the job warns of (labels past the paper's edges) is said once, as by one process.
        QTest::newRow("warnings answered")
            << QStringList{"--print", Examples + "address-labels.frm", "-i", "addresses.csv",
                           "--paper", "a5"}
            << 2 << 7;
        // Copies of each record take labels of their own: one process prints them.
        QTest::newRow("copies, one process")
            << QStringList{"--print", Examples + "address-labels.frm", "-i", "addresses.csv",
                           "--copies", "2"}
            << 2 << 14;
    }
    void slicesGiveThePagesOfOneProcess()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, jobs);
        QFETCH(int, pages);
        QTemporaryDir dir;
        writeLines(dir.filePath("addresses.csv"), "Name,Street,City,State,Zip\n", 200,
                   "Person %1,%1 Main Street,Springfield,IL,62701\n");
        writeLines(dir.filePath("addresses.txt"), {}, 95,
                   "\"Person %1\",\"%1 Elm Street\",\"Salem\",\"OR\",\"97301\"\n");
        // Two-sided cards: ten a sheet, front and back.
        writeLines(dir.filePath("contacts.csv"), "First,Last,Title,Company,Phone,Email,Web,Street,City,Zip,Country\n", 25,
                   "Ann,Person %1,Clerk,Firm %1,555-01%1,p%1@example.com,example.com,"
                   "%1 Elm Street,Salem,97301,USA\n");

        const Run one = runProgram(dir.path(), arguments + QStringList{"--jobs", "1", "-o", "one.pdf"});
        QVERIFY2(one.status == 0, qPrintable(one.err));
        const Run sliced = runProgram(
            dir.path(), arguments + QStringList{"--jobs", QString::number(jobs), "-o", "sliced.pdf"});
        QVERIFY2(sliced.status == 0, qPrintable(sliced.err));
        // The messages must match to the letter: a warning repeated by each slice would show here.
        QCOMPARE(sliced.err, one.err);
        if (QByteArray(QTest::currentDataTag()).startsWith("warnings"))
            QCOMPARE(one.err.count("Answered OK"), 2);

        const QString onePdf = dir.filePath("one.pdf");
        const QString slicedPdf = dir.filePath("sliced.pdf");
        QCOMPARE(test::toolOutput("qpdf", {"--show-npages", onePdf}).trimmed(), QByteArray::number(pages));
        QCOMPARE(test::toolOutput("qpdf", {"--show-npages", slicedPdf}).trimmed(),
                 QByteArray::number(pages));
        // qpdf wrote it (its own binary comment line): the slices were joined.
        QFile joined(slicedPdf);
        QVERIFY(joined.open(QIODevice::ReadOnly));
        const bool oneProcess = QByteArray(QTest::currentDataTag()).endsWith("one process");
        // The PDF's first line takes 9 bytes, so the 5 bytes after it begin the comment line that
        // tells who wrote the file. They must be qpdf's for a joined job, and must not be for the
        // copies row, which shows that one process printed it although --jobs asked for 2.
        QCOMPARE(joined.read(14).mid(9) == QByteArray("%\xbf\xf7\xa2\xfe"), !oneProcess);
        const QByteArray text = test::toolOutput("pdftotext", {"-layout", slicedPdf, "-"});
        // Two empty texts would compare equal, so an empty one is ruled out first.
        QVERIFY(!text.trimmed().isEmpty());
        QCOMPARE(text, test::toolOutput("pdftotext", {"-layout", onePdf, "-"}));
        const QList<QByteArray> slicedPages = test::pageImages(slicedPdf);
        const QList<QByteArray> onePages = test::pageImages(onePdf);
        QCOMPARE(slicedPages.size(), pages);
        for (int page = 0; page < pages; ++page)
            QVERIFY2(slicedPages[page] == onePages[page], qPrintable(QString("page %1").arg(page + 1)));
        // Nothing of the slices is left beside the output.
        QCOMPARE(QDir(dir.path()).entryList({".vellumix-slices-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A slice that fails fails the job, naming the slice, and writes nothing.
    void aFailedSliceWritesNothing()
    {
        QTemporaryDir dir;
        writeLines(dir.filePath("addresses.csv"), "Name,Street,City,State,Zip\n", 200,
                   "Person %1,%1 Main Street,Springfield,IL,62701\n");
        // The program for the slices cannot run: every slice fails.
        BatchOptions options = parseBatchArguments(
            {"--print", Examples + "address-labels.frm", "-i", dir.filePath("addresses.csv"),
             "--jobs", "2", "-o", dir.filePath("out.pdf")});
        options.sliceProgram = dir.filePath("no-such-program");
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(runBatchPrint(options, AppSettings{}, outStream, errStream, false), 1);
        errStream.flush();
        // The 200 records take seven sheets, cut 3 and 4, so slice 1 ends at record 90.
        QVERIFY2(err.contains("slice 1 of 2 (records 1-90) failed"), qPrintable(err));
        QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
    }

    // Ctrl+C stops a job where it is, in one process or in slices: the PDF keeps the
    // records in order up to where it stopped, and says how to print the rest.
    void anInterruptKeepsWhatPrinted_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::addColumn<bool>("group"); // Ctrl+C on a terminal: every process of the job
        QTest::newRow("one process") << "1" << false;
        QTest::newRow("slices") << "2" << false;
        QTest::newRow("slices, Ctrl+C on a terminal") << "2" << true;
    }
    void anInterruptKeepsWhatPrinted()
    {
        QFETCH(QString, jobs);
        QFETCH(bool, group);
        QTemporaryDir dir;
        writeLines(dir.filePath("addresses.csv"), "Name,Street,City,State,Zip\n", 100000,
                   "Person %1,%1 Main Street,Springfield,IL,62701\n");
        QProcess program;
        program.setWorkingDirectory(dir.path());
        // A group of its own, as a shell gives a command it runs.
        program.setChildProcessModifier([] { ::setpgid(0, 0); });
        program.start(VX_VELLUMIX_EXECUTABLE,
                      {"--print", Examples + "address-labels.frm", "-i", "addresses.csv",
                       "--jobs", jobs, "-o", "out.pdf"});
        QVERIFY(program.waitForStarted());
        // Once its sheets are under way (the slices' folder is made as they start): the
        // records take several seconds to print.
        if (jobs != "1")
            QTRY_VERIFY_WITH_TIMEOUT(!QDir(dir.path()).entryList({".vellumix-slices-*"},
                                                               QDir::AllEntries | QDir::Hidden)
                                          .isEmpty(),
                                     30000);
        // Gives the job time to print some sheets, as the check on next below needs at least one
        // record done. For a single process, which is not watched for a slices' folder, this is
        // the only wait.
        QTest::qWait(1000);
        const pid_t pid = pid_t(program.processId());
        // A negative number sends the signal to a whole process group. The child made itself
        // leader of a new group, so its pid names that group, which the processes it starts join
        // by default and the test is not part of.
        QCOMPARE(::kill(group ? -pid : pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // A program ended by the signal itself would count as a crash here: this one has to catch
        // it, finish the PDF and exit with 1.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, qPrintable(err));
        static const QRegularExpression rest("print the rest with --records (\\d+)-");
        const QRegularExpressionMatch m = rest.match(err);
        QVERIFY2(m.hasMatch(), qPrintable(err));
        const int next = m.captured(1).toInt();
        QVERIFY2(next > 1 && next < 100000, qPrintable(err));
        // Every record before the rest, once each.
        static const QRegularExpression person("Person (\\d+)\\n");
        QList<int> printed;
        for (const QRegularExpressionMatch &p :
             person.globalMatch(QString::fromUtf8(test::toolOutput("pdftotext", {dir.filePath("out.pdf"), "-"}))))
            printed << p.captured(1).toInt();
        // pdftotext gives a page's text in its own reading order, which need not be the order of
        // the records, so the numbers are sorted. With next at 61 the list must then be 1 to 60:
        // its length and the match at each place rule out gaps and repeats.
        std::sort(printed.begin(), printed.end());
        QCOMPARE(printed.size(), next - 1);
        for (int i = 0; i < printed.size(); ++i)
            QCOMPARE(printed[i], i + 1);
    }

    // A run folder's slices printed one by one join into the pages of one process; a slice
    // that is missing, cut short, in another's place or from another run is refused by name.
    void aJoinChecksEverySlice_data()
    {
        QTest::addColumn<QString>("fault");
        // An empty message marks the row whose join must succeed. The ranges follow from 7 sheets
        // in 3 slices, 2, 2 and 3: records 1-60, 61-120 and 121-200.
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << "" << "";
        QTest::newRow("missing") << "missing"
                                 << "slice 2 of 3 (records 61-120, run/slice-2.pdf) is missing";
        QTest::newRow("truncated")
            << "truncated" << "slice 2 of 3 (records 61-120, run/slice-2.pdf) is damaged or cut short";
        QTest::newRow("reordered") << "reordered"
                                   << "slice 2 of 3 (records 61-120, run/slice-2.pdf) holds slice 3 "
                                      "(records 121-200): the slices are out of order";
        QTest::newRow("foreign")
            << "foreign" << "slice 2 of 3 (records 61-120, run/slice-2.pdf) was not printed for this run";
    }
    void aJoinChecksEverySlice()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeLines(dir.filePath("addresses.csv"), "Name,Street,City,State,Zip\n", 200,
                   "Person %1,%1 Main Street,Springfield,IL,62701\n");
        const QStringList job{"--print", Examples + "address-labels.frm", "-i", "addresses.csv"};
        const Run planned = runProgram(dir.path(), job + QStringList{"--plan", "3", "-o", "run"});
        QVERIFY2(planned.status == 0, qPrintable(planned.err));
        QProcess slices;
        slices.setWorkingDirectory(dir.path());
        // With -e bash stops at the first command that fails, so an exit code of 0 stands for all
        // the slices and not just the last.
        slices.start("bash", {"-e", "run/commands"});
        QVERIFY(slices.waitForFinished(120000));
        QCOMPARE(slices.exitCode(), 0);

        const QString second = dir.filePath("run/slice-2.pdf");
        if (fault == "missing") {
            QVERIFY(QFile::remove(second));
        } else if (fault == "truncated") {
            QFile file(second);
            // Half the file keeps its name and its beginning, so only the missing end can give it
            // away.
            QVERIFY(file.resize(file.size() / 2));
        } else if (fault == "reordered") {
            // QFile::rename does not write over an existing file, so the swap goes by way of a
            // spare name. Both slices stay whole; only their places are wrong.
            QVERIFY(QFile::rename(second, dir.filePath("run/spare.pdf")));
            QVERIFY(QFile::rename(dir.filePath("run/slice-3.pdf"), second));
            QVERIFY(QFile::rename(dir.filePath("run/spare.pdf"), dir.filePath("run/slice-3.pdf")));
        } else if (fault == "foreign") {
            // The same slice of a run from other data.
            writeLines(dir.filePath("other.csv"), "Name,Street,City,State,Zip\n", 200,
                       "Other %1,%1 High Street,Dover,DE,19901\n");
            // This data has 200 records as well, so its slice 2 also covers 61-120: neither the
            // range nor the file's name tells it from the right one.
            const QStringList other{"--print", Examples + "address-labels.frm", "-i", "other.csv"};
            QCOMPARE(runProgram(dir.path(), other + QStringList{"--plan", "3", "-o", "other"}).status, 0);
            QProcess more;
            more.setWorkingDirectory(dir.path());
            more.start("bash", {"-e", "other/commands"});
            QVERIFY(more.waitForFinished(120000));
            // QFile::copy does not replace an existing file, so the right slice has to go first.
            QVERIFY(QFile::remove(second));
            QVERIFY(QFile::copy(dir.filePath("other/slice-2.pdf"), second));
        }

        const Run joined = runProgram(dir.path(), {"--join", "run", "-o", "joined.pdf"});
        if (message.isEmpty()) {
            QVERIFY2(joined.status == 0, qPrintable(joined.err));
            QCOMPARE(runProgram(dir.path(), job + QStringList{"-o", "one.pdf"}).status, 0);
            QCOMPARE(test::toolOutput("pdftotext", {"-layout", dir.filePath("joined.pdf"), "-"}),
                     test::toolOutput("pdftotext", {"-layout", dir.filePath("one.pdf"), "-"}));
            return;
        }
        QCOMPARE(joined.status, 1);
        QVERIFY2(joined.err.contains(message), qPrintable(joined.err));
        QVERIFY(!QFile::exists(dir.filePath("joined.pdf")));
    }
};

VX_TEST(SlicedJobs)
#include "tst_slicedjobs.moc"
