// Workbooks and databases as import files: the same records from every program that wrote
// them, cells as the sheet shows them, the sheet or table chosen, number formats, queries,
// going back and forth, and inputs read from memory that are no workbook.
#include "merge/cellformat.h"
#include "merge/importsource.h"
#include "merge/recordindex.h"
#include "merge/sqlitetable.h"
#include "merge/tablesource.h"
#include "support/filebytes.h"
#include "support/hostileworkbooks.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vx;

namespace {

QString tables(const char *name)
{
    return QStringLiteral(VX_TEST_DATA "/merge/tables/") + QLatin1String(name);
}

// What one reading gave. rows and lines run in parallel: rows[i] was found at lines[i] of the
// file. An empty failure means that the file was opened and read to its end.
struct Read
{
    QStringList names;
    QList<QStringList> rows;
    QList<int> lines;
    QString failure;
};

// The table may be a name, a number counted from 1 or, for a database, a SELECT; left empty, the
// first sheet or table is read. Errors do not stop the test here but come back in the result, so
// tests can check their wording.
Read readAll(const QString &path, const QString &table = {},
             HeaderLine header = HeaderLine::Detect)
{
    ImportSource source;
    Read read;
    if (Result<void> opened = source.open(path, ImportFileKind::Automatic, header, {}, table);
        !opened) {
        read.failure = opened.error().message;
        return read;
    }
    read.names = source.fieldNames();
    while (const std::optional<ImportRecord> record = source.next()) {
        QStringList fields;
        // Record fields count from 1, the list from 0: field 1 ends up in rows[n][0]. The list is
        // as long as the record says, so a record shorter than the header shows as a shorter row.
        for (int i = 1; i <= record->fieldCount; ++i)
            fields.append(record->fields[i]);
        read.rows.append(fields);
        read.lines.append(record->line);
    }
    // next() gives nothing at the end and also after an error, so the source has to be asked which
    // it was. Rows read before an error are kept in the result.
    read.failure = source.failure();
    return read;
}

} // namespace

class Tables : public QObject
{
    Q_OBJECT
private slots:
    // The 50 addresses as the CSV file holds them, from each program that wrote them.
    void everyProgramGivesTheSameRecords_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("table");
        // The sheets are chosen in different ways on purpose: by name, by name in other capitals
        // and, in the next row, by number.
        QTest::newRow("openpyxl") << tables("addresses-openpyxl.xlsx") << "Addresses";
        // Inline strings, the ZIP code a number kept at five digits by its format.
        QTest::newRow("xlsxwriter") << tables("addresses-xlsxwriter.xlsx") << "2";
        QTest::newRow("LibreOffice XLSX") << tables("addresses-libreoffice.xlsx") << "addresses";
        QTest::newRow("LibreOffice ODS") << tables("addresses-libreoffice.ods") << "Addresses";
        QTest::newRow("SQLite table") << tables("addresses.sqlite") << "addresses";
        // The columns are listed in the order of the CSV header, as the test compares names and
        // fields by position. Without ORDER BY, SQL promises no order of rows, and the comparison
        // could fail for no fault of the reader. The closing semicolon is allowed.
        QTest::newRow("SQLite query")
            << tables("addresses.sqlite")
            << "SELECT Name, Street, City, State, Zip, Since, Qty FROM addresses ORDER BY rowid;";
    }
    void everyProgramGivesTheSameRecords()
    {
        QFETCH(QString, path);
        QFETCH(QString, table);
        const Read expected = readAll(tables("addresses.csv"));
        // Checked before anything is compared: if the CSV file could not be read, two empty
        // results would otherwise agree.
        QCOMPARE(expected.rows.size(), 50);
        const Read read = readAll(path, table);
        QCOMPARE(read.failure, QString());
        QCOMPARE(read.names, expected.names);
        QCOMPARE(read.rows, expected.rows);
    }

    // Dates and times in their formats, ZIP codes and part numbers with their zeros, a
    // merged header, an empty row, booleans and a formula's last value.
    void cellsAsTheSheetShowsThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label"); // the formula's value: openpyxl computes none
        QTest::newRow("openpyxl") << tables("features-openpyxl.xlsx") << "";
        QTest::newRow("LibreOffice XLSX") << tables("features-libreoffice.xlsx") << "Ann Avery (02134)";
        QTest::newRow("LibreOffice ODS") << tables("features-libreoffice.ods") << "Ann Avery (02134)";
    }
    void cellsAsTheSheetShowsThem()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        // No table is named, so this reads the first sheet.
        const Read read = readAll(path);
        QCOMPARE(read.failure, QString());
        // The merged "Phone" names both its columns; the header is found all the same.
        QCOMPARE(read.names, (QStringList{"Name", "Phone", "Phone", "Born", "Since", "Zip", "Zip5",
                                          "Part", "Price", "At", "Member", "Label"}));
        QCOMPARE(read.rows.size(), 2); // the empty row is no record
        // The values are texts with the cell's format already applied: "12.50" keeps its last
        // zero, "02134" its first, and the two dates each follow the pattern of their column.
        QStringList first{"Ann Avery", "555 0101", "555 0102", "3/9/1987", "05.01.2027",
                          "02134",     "02134",    "0042",     "12.50",    "14:30",  "TRUE"};
        // A formula without a stored value adds no field, so the record ends after 11 although the
        // header has 12 names. The source does not compute formulas itself.
        if (!label.isEmpty())
            first.append(label);
        QCOMPARE(read.rows[0], first);
        // Only the first 11 fields are compared, since the twelfth is the formula, whose value
        // depends on the program that saved the file.
        QCOMPARE(read.rows[1].mid(0, 11),
                 (QStringList{"Bruno Baker", "555 0201", "", "12/31/2000", "01.07.1999", "07102",
                              "07102", "0007", "3.00", "9:05", "FALSE"}));
        // Row 1 is the header and row 3 the empty one. It gives no record but still counts, so a
        // message about a record points to the row that the user sees in the sheet.
        QCOMPARE(read.lines, (QList<int>{2, 4})); // the sheet's own row numbers
    }

    void sheetsAndTablesByNameOrNumber_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        // The names come in the order of the sheets in the file, which the numbers rely on: "2"
        // must mean "Addresses".
        const QStringList book{"Notes", "Addresses"};
        QTest::newRow("XLSX") << tables("addresses-openpyxl.xlsx") << book;
        QTest::newRow("ODS") << tables("addresses-libreoffice.ods") << book;
        QTest::newRow("SQLite") << tables("addresses.sqlite") << QStringList{"notes", "addresses"};
    }
    void sheetsAndTablesByNameOrNumber()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        const Result<QStringList> listed = tableNames(path);
        QVERIFY(listed);
        QCOMPARE(*listed, names);
        // The first by default; the second by its name in any case, or its number.
        // (The notes hold words only: no header line.)
        QCOMPARE(readAll(path, {}).rows.size(), path.endsWith(u"sqlite") ? 0 : 2);
        QCOMPARE(readAll(path, names[1].toUpper()).rows.size(), 50);
        QCOMPARE(readAll(path, "2").rows.size(), 50);
        // An unknown name is an error and does not fall back to the first sheet, which would print
        // the wrong data. The message goes on to list the names there are; only its beginning is
        // compared, and the whole is printed if that fails.
        const Read missing = readAll(path, "Prices");
        QVERIFY2(missing.failure.startsWith(path.endsWith(u"sqlite")
                                                ? "the database has no table \"Prices\"; its tables are"
                                                : "the workbook has no sheet \"Prices\"; its sheets are"),
                 qPrintable(missing.failure));
    }

    void numberFormats_data()
    {
        // Dates are day numbers whose fraction is the time of day: 0.5 is noon, and 0.75 is 18:00.
        // The third column is the exact text a cell with that value and format has to give.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        // 46392 is 5 January 2027; .6041666 is 14:30.
        QTest::newRow("general whole") << 42.0 << "General" << "42";
        // The sum is not exactly 0.3 in binary; printed with all its digits it would end in a
        // stray 4. The general format has to round that away.
        QTest::newRow("general fraction") << 0.1 + 0.2 << "General" << "0.3";
        QTest::newRow("zip code") << 2134.0 << "00000" << "02134";
        QTest::newRow("part number") << 42.0 << "0000" << "0042";
        QTest::newRow("decimals") << 12.5 << "0.00" << "12.50";
        // A # prints a digit only where there is one, while a 0 pads: 12.5 stays "12.5" here but
        // becomes "12.50" in the row above.
        QTest::newRow("optional decimals") << 12.5 << "0.##" << "12.5";
        QTest::newRow("thousands") << 1234567.891 << "#,##0.00" << "1,234,567.89";
        QTest::newRow("percent") << 0.125 << "0.0%" << "12.5%";
        QTest::newRow("currency") << 9.5 << "[$$-409]#,##0.00" << "$9.50";
        // The second section is for negative numbers and brings its own signs, so the value goes
        // in without its minus. A third section, as in the next row, is for zero.
        QTest::newRow("negative section") << -3.0 << "0.00;(0.00)" << "(3.00)";
        QTest::newRow("zero section") << 0.0 << "0;-0;\"none\"" << "none";
        // Digits are dealt out to the places from the right and the hyphens stay where they are,
        // giving 123-45-6789.
        QTest::newRow("literal between digits") << 123456789.0 << "000-00-0000" << "123-45-6789";
        // The sign is decided after rounding; otherwise this would print "-0.00".
        QTest::newRow("rounds to zero, no sign") << -0.001 << "0.00" << "0.00";
        QTest::newRow("day.month.year") << 46392.0 << "dd.mm.yyyy" << "05.01.2027";
        QTest::newRow("month/day/year") << 46392.0 << "m/d/yyyy" << "1/5/2027";
        QTest::newRow("names") << 46392.0 << "dddd, d mmmm yy" << "Tuesday, 5 January 27";
        QTest::newRow("short names") << 46392.0 << "ddd d-mmm" << "Tue 5-Jan";
        QTest::newRow("24 hours") << 46392.6041666667 << "hh:mm" << "14:30";
        QTest::newRow("12 hours") << 46392.6041666667 << "h:mm AM/PM" << "2:30 PM";
        // The letter m means minutes beside hours or seconds and months elsewhere, so the
        // neighbours have to be looked at. The value is half of one of the day's 1440 minutes,
        // that is 30 seconds.
        QTest::newRow("minutes and seconds") << 0.5 / 1440 << "mm:ss" << "00:30";
        // Hours in square brackets count on past a day: 1.25 days are 30 hours, where a plain h
        // would start again and show 6.
        QTest::newRow("elapsed hours") << 1.25 << "[h]:mm" << "30:00";
        QTest::newRow("date and time") << 46392.75 << "yyyy-mm-dd hh:mm:ss" << "2027-01-05 18:00:00";
        // Three quarters of a second, rounded to the one decimal asked for: 00.8.
        QTest::newRow("tenths of seconds") << 0.75 / 86400 << "ss.0" << "00.8";
        // Noon on the last day of the year 9999, with 94 decimals asked for. Six are printed, so a
        // format taken from a file cannot make the fraction as long as it likes.
        QTest::newRow("more second digits than count")
            << 2958465.5 << "yyyy hh:mm:ss." + QString(94, '0') << "9999 12:00:00.000000";
        // A backslash makes the next character literal, and quotes do so for all they enclose. The
        // Y of "Year" must therefore not be read as a year code.
        QTest::newRow("escaped and quoted") << 46392.0 << "d\\.m\\.\"Year\" yyyy" << "5.1.Year 2027";
        QTest::newRow("colour and locale") << 46392.0 << "[Red][$-409]mm/dd/yyyy" << "01/05/2027";
        // The 1900 date system counts a 29 February 1900, which never existed, as day 60. It is
        // shown as the 28th, the same as day 59, and from day 61 on, 1 March, numbers and calendar
        // agree.
        QTest::newRow("the leap day that never was") << 60.0 << "yyyy-mm-dd" << "1900-02-28";
        QTest::newRow("before it") << 59.0 << "yyyy-mm-dd" << "1900-02-28";
        QTest::newRow("after it") << 61.0 << "yyyy-mm-dd" << "1900-03-01";
        QTest::newRow("text format") << 7.0 << "@" << "7";
    }
    void numberFormats()
    {
        QFETCH(double, value);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(formatNumber(value, code), shown);
    }

    void onlyOneSelectIsRun_data()
    {
        // An empty problem stands for a query that is accepted. The check works on the text alone
        // and opens no database, so the statements below are never run here.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("problem");
        const QString notSelect = "the query is not a SELECT; only a single SELECT is read";
        const QString two = "the query holds more than one statement; only a single SELECT is read";
        QTest::newRow("select") << "SELECT * FROM addresses" << "";
        QTest::newRow("with its semicolon and a comment") << "select Name from addresses; -- all" << "";
        // Semicolons count only outside quoted texts and comments. Splitting the query at every
        // semicolon would refuse this one.
        QTest::newRow("semicolon in a text") << "SELECT 'a;b' FROM addresses" << "";
        QTest::newRow("a second statement") << "SELECT 1; DELETE FROM addresses" << two;
        QTest::newRow("after a comment") << "SELECT 1 /* x */; DROP TABLE notes" << two;
        QTest::newRow("delete") << "DELETE FROM addresses" << notSelect;
        QTest::newRow("attach") << "ATTACH 'x.db' AS x" << notSelect;
        QTest::newRow("pragma") << "PRAGMA writable_schema = 1" << notSelect;
        // The first word must be SELECT as a whole; comparing only its first six letters would let
        // this through.
        QTest::newRow("a word beginning so") << "SELECTION" << notSelect;
    }
    void onlyOneSelectIsRun()
    {
        QFETCH(QString, query);
        QFETCH(QString, problem);
        QCOMPARE(SqliteTable::queryProblem(query).value_or(QString()), problem);
    }

    void theDatabaseIsNeverWritten()
    {
        // A copy, read through a query that would write if it could: the bytes stay.
        QTemporaryDir dir;
        const QString path = dir.filePath("copy.sqlite");
        QVERIFY(QFile::copy(tables("addresses.sqlite"), path));
        // Taken before either reading, so that the comparison below covers both the refused query
        // and the one that runs.
        const QByteArray before = test::readRaw(path);
        const Read refused = readAll(path, "SELECT 1; DELETE FROM addresses");
        QVERIFY(!refused.failure.isEmpty());
        // A query that only reads is run, on a connection that cannot write.
        QCOMPARE(readAll(path, "SELECT Name FROM addresses WHERE Qty = 3").rows.size(), 16);
        QCOMPARE(test::readRaw(path), before);
        // SQLite by default puts a journal beside the database when it begins to write; finding
        // none shows that no write was left half done.
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // Stepping back and forth through a workbook's and a database's records, and from
    // another thread than the one that read them first, as Preview Data does.
    void anyRecordAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("table");
        QTest::newRow("XLSX") << tables("addresses-libreoffice.xlsx") << "Addresses";
        QTest::newRow("ODS") << tables("addresses-libreoffice.ods") << "Addresses";
        QTest::newRow("SQLite") << tables("addresses.sqlite") << "addresses";
    }
    void anyRecordAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, table);
        const Read expected = readAll(tables("addresses.csv"));
        // Empty until the thread fills it. The check below therefore asks twice: whether there is
        // a result at all, and whether that result is an index and not an error.
        std::optional<Result<RecordIndex>> built;
        QThread *thread = QThread::create([&] {
            built.emplace(RecordIndex::build(path, ImportFileKind::Automatic, HeaderLine::Detect,
                                             nullptr, table));
        });
        thread->start();
        // The thread writes to built through a reference, so nothing may touch it before the wait
        // succeeds. From then on the index is used on this thread, which a reader tied to the
        // thread that created it could not stand.
        QVERIFY(thread->wait(60000));
        delete thread;
        QVERIFY(built && *built);
        RecordIndex &index = built->value();
        QCOMPARE(index.count(), qint64(50));
        QCOMPARE(index.fieldNames(), expected.names);
        // The last record first, then back to the start, a jump, one step back, and a record that
        // was already read. A reader that can only go forward would fail at the second number.
        for (const qint64 n : {50, 1, 37, 36, 2, 50}) {
            const Result<ImportRecord> record = index.record(n);
            QVERIFY(record);
            // Records count from 1 and rows from 0, so record 50 is rows[49]. Field 5 is the ZIP
            // code, which shows that cell formats are applied on this way of reading too.
            QCOMPARE(record->fields[1], expected.rows[n - 1][0]);
            QCOMPARE(record->fields[5], expected.rows[n - 1][4]);
        }
    }

    // Quirks of the sheet's XML, one a row, in a workbook made here from its parts: a shared
    // string's cell without a value, cells without references, a boolean, an escaped line
    // break, a row of empty cells, and a range merged down two rows.
    void quirksOfTheSheetsXml()
    {
        using namespace test::workbooks;
        // Cells refer to these strings by position from 0. The third is made of two runs, which
        // join to "Boston"; the phonetic text in rPh is a reading aid and must not be added.
        const QByteArray strings = "<sst><si><t>Name</t></si><si><t>Town</t></si>"
                                   "<si><r><t>Bos</t></r><r><t>ton</t></r><rPh><t>x</t></rPh></si></sst>";
        // A2 names no string and must stay empty, not turn into string 0, "Name". The row without
        // a number follows row 2 and so is row 3, its cells being A and B. In row 6 the escaped CR
        // and the LF after it make one line break. The merge B6:B7 gives "Waco" to Bo as well.
        const QByteArray sheet = SheetHead +
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"s\"/><c r=\"B2\" t=\"s\"><v>2</v></c></row>"
            "<row><c t=\"inlineStr\"><is><t>Ann</t></is></c><c t=\"b\"><v>1</v></c></row>"
            "<row r=\"5\"><c r=\"A5\"/><c r=\"B5\" s=\"0\"/></row>"
            "<row r=\"6\"><c r=\"A6\" t=\"inlineStr\"><is><t>Unit 4_x000D_\n9 Oak</t></is></c>"
            "<c r=\"B6\" t=\"inlineStr\"><is><t>Waco</t></is></c></row>"
            "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>Bo</t></is></c></row>" + SheetTail +
            "<mergeCells count=\"1\"><mergeCell ref=\"B6:B7\"/></mergeCells>";
        QTemporaryDir dir;
        const QString path = dir.filePath("quirks.xlsx");
        QVERIFY(writeZip(path, xlsxFrame(true) + QList<Part>{text("xl/worksheets/sheet1.xml", sheet),
                                                              text("xl/sharedStrings.xml", strings)}));
        // The header is stated and not left to detection, so the outcome depends only on how the
        // XML is read.
        const Read read = readAll(path, {}, HeaderLine::Present);
        QCOMPARE(read.failure, QString());
        QCOMPARE(read.names, (QStringList{"Name", "Town"}));
        QCOMPARE(read.rows, (QList<QStringList>{{"", "Boston"},
                                                {"Ann", "TRUE"},
                                                {"Unit 4\r\n9 Oak", "Waco"},
                                                {"Bo", "Waco"}}));
        // Row 4 is absent and row 5 has only empty cells. Neither gives a record, yet the numbers
        // of the later rows are not moved up.
        QCOMPARE(read.lines, (QList<int>{2, 3, 6, 7}));
    }

    // What is no workbook is said, from memory as from a file.
    void noWorkbook_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "it is empty";
        // The directory is deleted when this function returns, before the test itself runs. The
        // row therefore takes the bytes of the archive and not its path.
        QTemporaryDir dir;
        QVERIFY(test::workbooks::writeZip(dir.filePath("other.zip"),
                                          {test::workbooks::text("readme.txt", "Hello")}));
        QTest::newRow("a zip of something else") << test::readRaw(dir.filePath("other.zip"))
                                                 << "it is a zip archive but no workbook";
        QTest::newRow("a damaged zip") << QByteArray("PK\x03\x04garbage") << "it is a damaged zip archive, no workbook";
        // Zero bytes follow the signature, so both parts are built with an explicit count and not
        // from a text that would end at the first zero.
        QTest::newRow("an old workbook")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')
            << "it is an Excel 97-2003 workbook (.xls), which the program does not read; save it "
               "as .xlsx or .ods";
        // The kinds of file are told apart so that the user learns what to do, such as saving in
        // another format. A change in the wording has to be made here as well.
        QTest::newRow("an XML sheet") << QByteArray("<?xml version=\"1.0\"?><Workbook/>")
                                      << "it is an XML file, not a workbook (an Excel 2003 XML "
                                         "sheet, perhaps); save it as .xlsx, .ods or CSV";
        QTest::newRow("bytes") << QByteArray("\x01\x02\x03\x04\x05", 5)
                               << "it is neither a workbook nor a database";
    }
    void noWorkbook()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        // The buffer reads from bytes without owning it, so bytes has to outlive it. No file name
        // is involved, and the kind can be judged from the content alone.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Result<std::unique_ptr<TableSource>> opened = openWorkbook(buffer, {});
        QVERIFY(!opened);
        QCOMPARE(opened.error().message, why);
    }
};
// This registers the class with the test runner header's macro; the .moc include has to stay below
// the class, whose meta-object code it holds.
VX_TEST(Tables)

#include "tst_tables.moc"
