// Reading 100,000 rows (or the count given) from a workbook's sheet (XLSX and ODS) and from
// an SQLite table, against the same rows from spreadsheet CSV: seconds, rows per second and
// the peak memory of each pass, each in a process of its own; and going straight to the last
// record of an indexed sheet.
#include "common/appsettings.h"
#include "merge/importsource.h"
#include "merge/recordindex.h"
#include "print/batchprint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QGuiApplication>
#include <functional>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace vx;

namespace {

// Generates the same rows in four formats from small functions of the row number, then times how
// fast each is read back. Each reading pass runs in a forked child that prints its own line and
// sends its seconds to the parent through a pipe; the CSV time comes first because the later
// passes are shown as multiples of it. The parent then indexes the XLSX sheet itself and times
// jumps between records. Finally two more children print the CSV and XLSX rows to PDF, again with
// CSV as the base.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   12345 kB": dropping six characters and trimming leaves "12345
    // kB", whose first word is the number. The result is -1 if the file can't be opened or has no
    // such line.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The row's cells: a name of its own, a street, a town, a state, a ZIP code with its zero, a
// date and a count.
QByteArray name(int i) { return "Customer " + QByteArray::number(i); }
QByteArray street(int i) { return QByteArray::number(i % 900 + 1) + " Main Street"; }
// These three arrays run in parallel: the writers index them all with i % 5, so a row's town,
// state and ZIP code belong together. A new place needs an entry in each, and the 5s and the
// shared string numbers in writeXlsx changed.
const char *const Towns[] = {"Boston", "Newark", "Hartford", "Austin", "Portland"};
const char *const States[] = {"MA", "NJ", "CT", "TX", "ME"};
const char *const Zips[] = {"02134", "07102", "06103", "78701", "04101"};
int serialDay(int i) { return 43831 + i % 2000; } // from 1 January 2020
QByteArray dayText(int i)
{
    // Day 0 is 30 December 1899, the spreadsheet convention, so 43831 becomes 01.01.2020. CSV, ODS
    // and SQLite get this text while XLSX stores the bare number, and both must come from
    // serialDay to describe the same date.
    const QDate d = QDate(1899, 12, 30).addDays(serialDay(i));
    return d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
}

bool writeCsv(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "Name,Street,City,State,Zip,Since,Qty\r\n";
    for (int i = 1; i <= rows; ++i) {
        // No cell holds a comma, quote or line break, so the fields go out unquoted.
        bytes += name(i) + ',' + street(i) + ',' + Towns[i % 5] + ',' + States[i % 5] + ',' +
                 Zips[i % 5] + ',' + dayText(i) + ',' + QByteArray::number(i % 3 + 1) + "\r\n";
        // Writing out at about 1 MiB keeps the parent small. The children are forked from it and
        // start with its resident pages, which count towards their peaks.
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    return file.write(bytes) == bytes.size();
}

bool addPart(QuaZip &zip, const QString &name, const std::function<void(QuaZipFile &)> &write)
{
    // The archive takes one open entry at a time, so the part is closed before the next begins.
    // The error is read after closing because finishing the entry can fail too.
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 6))
        return false;
    write(file);
    file.close();
    return file.getZipError() == ZIP_OK;
}

// As a spreadsheet program saves it: texts in the shared strings, the date a number in a
// date style, the ZIP code a text.
bool writeXlsx(const QString &path, int rows)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const char *ns = "http://schemas.openxmlformats.org/";
    // The returned writer keeps its own copy of the bytes, so it doesn't depend on the argument it
    // was made from.
    auto text = [](const QByteArray &bytes) {
        return [bytes](QuaZipFile &f) { f.write(bytes); };
    };
    // Each further part is added only while ok holds, so the first failure skips the rest, but the
    // archive is still closed below.
    bool ok = addPart(zip, "[Content_Types].xml", text("<?xml version=\"1.0\"?><Types/>"));
    ok = ok && addPart(zip, "_rels/.rels", text(QByteArray("<Relationships><Relationship Id=\"rId1\" Type=\"") + ns +
        "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"));
    ok = ok && addPart(zip, "xl/_rels/workbook.xml.rels", text(QByteArray("<Relationships>"
        "<Relationship Id=\"rId1\" Type=\"") + ns + "officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + ns +
        "officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"" + ns + "officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>"));
    ok = ok && addPart(zip, "xl/workbook.xml", text(QByteArray("<workbook xmlns:r=\"") + ns +
        "officeDocument/2006/relationships\"><sheets><sheet name=\"Rows\" sheetId=\"1\" "
        "r:id=\"rId1\"/></sheets></workbook>"));
    // A cell's s attribute is an index into cellXfs: 0 is the plain format and 1 points to number
    // format 164, the day-month-year pattern. The Since cells use s="1", which is what makes their
    // numbers dates.
    ok = ok && addPart(zip, "xl/styles.xml", text("<styleSheet><numFmts count=\"1\"><numFmt "
        "numFmtId=\"164\" formatCode=\"dd.mm.yyyy\"/></numFmts><cellXfs count=\"2\"><xf "
        "numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"));
    // Shared strings: the header's 7, then each row's name and street, then towns and states.
    ok = ok && addPart(zip, "xl/sharedStrings.xml", [rows](QuaZipFile &f) {
        QByteArray bytes = "<sst>";
        for (const char *h : {"Name", "Street", "City", "State", "Zip", "Since", "Qty"})
            bytes += QByteArray("<si><t>") + h + "</t></si>";
        // Strings are numbered by position. The header takes 0 to 6, and these five triples of
        // town, state and ZIP code take 7 to 21, so the texts of the rows start at 22. The sheet
        // part computes the same numbers, so the order here can't change alone.
        for (int i = 0; i < 5; ++i)
            bytes += QByteArray("<si><t>") + Towns[i] + "</t></si><si><t>" + States[i] +
                     "</t></si><si><t>" + Zips[i] + "</t></si>";
        for (int i = 1; i <= rows; ++i) {
            bytes += "<si><t>" + name(i) + "</t></si><si><t>" + street(i) + "</t></si>";
            if (bytes.size() > (1 << 20)) {
                f.write(bytes);
                bytes.clear();
            }
        }
        f.write(bytes + "</sst>");
    });
    ok = ok && addPart(zip, "xl/worksheets/sheet1.xml", [rows](QuaZipFile &f) {
        QByteArray bytes = "<worksheet><sheetData><row r=\"1\">";
        for (int c = 0; c < 7; ++c)
            bytes += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" t=\"s\"><v>" +
                     QByteArray::number(c) + "</v></c>";
        bytes += "</row>";
        for (int i = 1; i <= rows; ++i) {
            // Sheet row 1 is the header, so record i sits in row i + 1.
            const QByteArray r = QByteArray::number(i + 1);
            // For i = 3, fixed is 7 + 3 * 3 = 16, giving Austin, TX and 78701 at 16 to 18, and own
            // is 22 + 2 * 2 = 26, giving the name at 26 and the street at 27.
            const int fixed = 7 + (i % 5) * 3;
            const int own = 22 + (i - 1) * 2;
            bytes += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(own) +
                     "</v></c><c r=\"B" + r + "\" t=\"s\"><v>" + QByteArray::number(own + 1) +
                     "</v></c><c r=\"C" + r + "\" t=\"s\"><v>" + QByteArray::number(fixed) +
                     "</v></c><c r=\"D" + r + "\" t=\"s\"><v>" + QByteArray::number(fixed + 1) +
                     "</v></c><c r=\"E" + r + "\" t=\"s\"><v>" + QByteArray::number(fixed + 2) +
                     "</v></c><c r=\"F" + r + "\" s=\"1\"><v>" + QByteArray::number(serialDay(i)) +
                     "</v></c><c r=\"G" + r + "\"><v>" + QByteArray::number(i % 3 + 1) +
                     "</v></c></row>";
            if (bytes.size() > (1 << 20)) {
                f.write(bytes);
                bytes.clear();
            }
        }
        f.write(bytes + "</sheetData></worksheet>");
    });
    // Closing writes the archive's central directory, so the error has to be checked afterwards.
    zip.close();
    return ok && zip.getZipError() == ZIP_OK;
}

// As LibreOffice saves it: each cell's text as shown, in one content part.
bool writeOds(const QString &path, int rows)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = addPart(zip, "mimetype", [](QuaZipFile &f) {
        f.write("application/vnd.oasis.opendocument.spreadsheet");
    });
    ok = ok && addPart(zip, "content.xml", [rows](QuaZipFile &f) {
        QByteArray bytes =
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
            "<office:spreadsheet><table:table table:name=\"Rows\">";
        // The texts go in without escaping, since none contains an XML special character. Dates
        // and counts are also typed as strings here, unlike in the XLSX file.
        auto cell = [](const QByteArray &t) {
            return "<table:table-cell office:value-type=\"string\"><text:p>" + t +
                   "</text:p></table:table-cell>";
        };
        bytes += "<table:table-row>";
        for (const char *h : {"Name", "Street", "City", "State", "Zip", "Since", "Qty"})
            bytes += cell(h);
        bytes += "</table:table-row>";
        for (int i = 1; i <= rows; ++i) {
            bytes += "<table:table-row>" + cell(name(i)) + cell(street(i)) + cell(Towns[i % 5]) +
                     cell(States[i % 5]) + cell(Zips[i % 5]) + cell(dayText(i)) +
                     cell(QByteArray::number(i % 3 + 1)) + "</table:table-row>";
            if (bytes.size() > (1 << 20)) {
                f.write(bytes);
                bytes.clear();
            }
        }
        f.write(bytes + "</table:table></office:spreadsheet></office:body></office:document-content>");
    });
    zip.close();
    return ok && zip.getZipError() == ZIP_OK;
}

bool writeSqlite(const QString &path, int rows)
{
    bool ok = false;
    {
        // The inner block destroys the query and the connection handle before removeDatabase is
        // called; Qt would otherwise report the connection as still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // The columns have no declared type, so SQLite keeps each value as it was bound and a
            // ZIP code such as 02134 keeps its leading zero.
            ok = q.exec("CREATE TABLE rows (Name, Street, City, State, Zip, Since, Qty)");
            // One transaction around all the inserts avoids a separate commit to disk for each
            // row.
            db.transaction();
            q.prepare("INSERT INTO rows VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (int i = 1; ok && i <= rows; ++i) {
                // Values are bound by position, so this order must match the columns: six texts,
                // then the count as an integer. After exec, binding starts again at the first
                // placeholder.
                for (const QByteArray &v : {name(i), street(i), QByteArray(Towns[i % 5]),
                                            QByteArray(States[i % 5]), QByteArray(Zips[i % 5]),
                                            dayText(i)})
                    q.addBindValue(QString::fromLatin1(v));
                q.addBindValue(i % 3 + 1);
                ok = q.exec();
            }
            // The commit stands first so that it runs even after a failed insert; either failure
            // makes the result false.
            ok = db.commit() && ok;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// Reads every record in a child process, so that its peak memory is its own; the seconds
// go back for the comparison.
double readInChild(const char *what, const QString &path, double against)
{
    // Text still in the stdio buffer would be copied into the child and printed twice, so it is
    // flushed before the fork.
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        // The clock starts before the source is opened, so any work done on opening counts as
        // reading time.
        QElapsedTimer timer;
        timer.start();
        ImportSource source;
        qint64 rows = 0;
        qint64 checksum = 0;
        if (source.open(path, ImportFileKind::Automatic, HeaderLine::Detect)) {
            while (const std::optional<ImportRecord> r = source.next()) {
                ++rows;
                // Uses the last two columns, Since and Qty. A CSV row adds 10 for the date and 1
                // for the count, so 100,000 rows without the header give 1,100,000.
                checksum += r->fields[5].size() + r->fields[6].size();
            }
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The CSV multiple is a ratio of times, so larger means slower: 2 s against 0.5 s prints
        // 4.00x. The base pass gets 0 for against and prints 1.00x.
        std::printf("%-8s %7lld rows in %7.3f s: %9.0f rows/s, %5.2fx CSV, peak %7lld kB "
                    "(checksum %lld%s)\n",
                    what, static_cast<long long>(rows), seconds, rows / seconds,
                    against > 0 ? seconds / against : 1.0, static_cast<long long>(peakMemoryKb()),
                    static_cast<long long>(checksum),
                    source.failure().isEmpty() ? "" : qPrintable(", " + source.failure()));
        std::fflush(stdout);
        (void)!write(fds[1], &seconds, sizeof seconds);
        // Leaves at once, so the child neither returns into main to run the later passes nor
        // removes the temporary directory. This exit doesn't flush stdio, hence the explicit flush
        // above.
        _exit(0);
    }
    // The parent must give up its write end, or the read below would wait forever if the child
    // died before sending. With it closed, the read ends and seconds stays 0.
    close(fds[1]);
    double seconds = 0;
    (void)!read(fds[0], &seconds, sizeof seconds);
    close(fds[0]);
    int status = 0;
    // Waiting for the exit keeps the passes from overlapping and reaps the child.
    waitpid(pid, &status, 0);
    return seconds;
}

// The whole job on the command line: every row onto Small Labels (30 a sheet) into a PDF.
double printInChild(const char *what, const QString &form, const QString &data,
                    const QString &pdf, double against)
{
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        QElapsedTimer timer;
        timer.start();
        // The job's messages are collected in strings rather than mixed into the table; the error
        // text is added to the result line.
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = runBatchPrint(
            parseBatchArguments({"--print", form, "-i", data, "-o", pdf, "--paper", "letter"}),
            AppSettings{}, outStream, errStream, false);
        // Covers parsing the arguments, reading the data and producing the PDF, but not the report
        // below.
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("print %-6s %7.3f s, %5.2fx CSV, peak %7lld kB, PDF %lld kB (status %d%s)\n",
                    what, seconds, against > 0 ? seconds / against : 1.0,
                    static_cast<long long>(peakMemoryKb()), QFile(pdf).size() / 1024, status,
                    err.isEmpty() ? "" : qPrintable(", " + err.trimmed()));
        std::fflush(stdout);
        (void)!write(fds[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(fds[1]);
    double seconds = 0;
    (void)!read(fds[0], &seconds, sizeof seconds);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // Printing measures texts with fonts: an application of the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before any fork, so the printing children inherit it.
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString csv = dir.filePath("rows.csv");
    const QString xlsx = dir.filePath("rows.xlsx");
    const QString ods = dir.filePath("rows.ods");
    const QString sqlite = dir.filePath("rows.sqlite");
    // The writers run in turn and stop at the first failure; the directory and its files go when
    // dir is destroyed.
    if (!writeCsv(csv, rows) || !writeXlsx(xlsx, rows) || !writeOds(ods, rows) ||
        !writeSqlite(sqlite, rows)) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    std::printf("%d rows of 7 cells; files: CSV %lld kB, XLSX %lld kB, ODS %lld kB, SQLite "
                "%lld kB\n",
                rows, QFile(csv).size() / 1024, QFile(xlsx).size() / 1024,
                QFile(ods).size() / 1024, QFile(sqlite).size() / 1024);
    const double base = readInChild("CSV", csv, 0);
    readInChild("XLSX", xlsx, base);
    readInChild("ODS", ods, base);
    readInChild("SQLite", sqlite, base);

    // Preview Data's way: index the sheet once, then any record at once.
    QElapsedTimer timer;
    timer.start();
    // This runs in the parent, not in a child, so only times are reported here and no peak memory.
    Result<RecordIndex> index = RecordIndex::build(xlsx);
    const double indexing = timer.nsecsElapsed() / 1e9;
    if (index) {
        // Records count from 1, so count() is the last one. The second timing covers two jumps
        // together, to the first record and to the middle.
        timer.restart();
        (void)index->record(index->count());
        const double forward = timer.nsecsElapsed() / 1e6;
        timer.restart();
        (void)index->record(1);
        (void)index->record(index->count() / 2);
        const double back = timer.nsecsElapsed() / 1e6;
        std::printf("XLSX index: %lld records in %.3f s; to the last %.1f ms, back to the first "
                    "and on to the middle %.1f ms\n",
                    static_cast<long long>(index->count()), indexing, forward, back);
    }

    // The same rows printed: a form of Small Labels (3 by 10) with one text of three fields.
    const QString form = dir.filePath("rows.frm");
    {
        // The block closes the file, and so flushes it, before the children open the form. Its
        // text names the columns in brackets, so those names must match the header cells the
        // writers produce.
        QFile file(form);
        const QByteArray bytes =
            "FORMAT2\r\nTrue\r\nFalse\r\n360\r\n720\r\n3780\r\n1440\r\n10\r\n3\r\n240\r\n0\r\n"
            "0\r\n\r\n*TEXT*\r\n1\r\n*Import*[Name], [City] [Zip]\r\n*PROPERTIES*\r\n9\r\nArial\r\n"
            "9\r\nFalse\r\nFalse\r\nFalse\r\n\r\n0\r\n0\r\n60\r\n60\r\n3600\r\n300\r\nFalse\r\n0\r\n"
            "16777215\r\n0\r\n\r\n\r\n\r\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    // CSV again sets the base, and each run writes a PDF of its own.
    const double printBase = printInChild("CSV", form, csv, dir.filePath("csv.pdf"), 0);
    printInChild("XLSX", form, xlsx, dir.filePath("xlsx.pdf"), printBase);
    return 0;
}
