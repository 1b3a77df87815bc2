// Spreadsheet CSV and TSV files: one small file per trait, and the records it must give.
#include "merge/importsource.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QTest>

using namespace vx;

namespace {

// Runs sample files and in-memory buffers through the delimited-text import and compares the
// detected format, the header names and the records with expected values. Each table-driven test
// is a pair: the method ending in _data fills the table, and Qt Test then runs its partner once
// for each row, which fetches the columns by name. The lower-level tests drive DelimitedReader
// directly, giving it a file or device first and then calling readRow() until nothing comes back.
// The tests of header choice and file kind go through ImportSource, whose next() ends the same
// way. Column types and names must agree between the two methods of a pair.
QString fixture(const QString &name)
{
    return QStringLiteral(VX_TEST_DATA "/merge/") + name;
}

using Rows = QList<QStringList>;

// Loops until readRow() returns an empty optional. The line number has to be asked for inside the
// loop, because rowLine() speaks of the row read last and the next readRow() replaces it.
Rows readRows(DelimitedReader &reader, QList<int> *lines = nullptr)
{
    Rows rows;
    while (const std::optional<QStringList> row = reader.readRow()) {
        rows.append(*row);
        if (lines)
            lines->append(reader.rowLine());
    }
    return rows;
}

} // namespace

class DelimitedText : public QObject
{
    Q_OBJECT
private slots:
    void files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("names");
        // The type given here must be the one QFETCH names in files(), since Qt Test compares the
        // two and fails the test when they differ.
        QTest::addColumn<Rows>("rows");
        // The third column has a word over 62701 and 62565, so the first line becomes the names
        // and only two records remain.
        QTest::newRow("header over rows with a number")
            << "csv/header.csv" << ',' << true << QStringList{"Name", "City", "Zip"}
            << Rows{{"Jane Doe", "Springfield", "62701"}, {"John Roe", "Shelbyville", "62565"}};
        QTest::newRow("';' and UTF-8 without a byte-order mark")
            << "csv/semicolon.csv" << ';' << true << QStringList{"Name", "Street", "ZIP", "City"}
            << Rows{{QStringLiteral("Zoë Müller"), QStringLiteral("Hauptstraße 5"), "10115",
                     "Berlin"},
                    {QStringLiteral("Łukasz Wąsowski"), QStringLiteral("ul. Długa 3"), "00-238",
                     "Warszawa"}};
        // The last column holds a number in the first row as well as in the second, so nothing
        // sets the first row apart. The names stay empty and both rows are records.
        QTest::newRow("TAB; rows all alike have no header")
            << "csv/tabs.tsv" << '\t' << true << QStringList{}
            << Rows{{"Jane Doe", "12 Main St", "62701"}, {"John Roe", "3 Elm Rd", "62565"}};
        // Inside quotes two quote characters stand for one, and a delimiter is plain text. The
        // last row shows the smallest case: a field that is a single quote, followed by an empty
        // field.
        QTest::newRow("doubled quotes and a delimiter inside quotes")
            << "csv/doubledquotes.csv" << ',' << true << QStringList{}
            << Rows{{"Say \"hi\"", "x"}, {"a,b", "c"}, {"\"", ""}};
        QTest::newRow("line breaks inside quotes become CR LF")
            << "csv/linebreak.csv" << ',' << true << QStringList{}
            << Rows{{"12 Main St\r\nApt 4", "Springfield"}, {"x\r\ny", "z"}};
        QTest::newRow("byte-order mark and CR LF")
            << "csv/bom.csv" << ',' << true << QStringList{"Name", "Zip"}
            << Rows{{QStringLiteral("Zoë"), "50667"}};
        QTest::newRow("CR LF") << "csv/crlf.csv" << ',' << true << QStringList{}
                               << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("LF, last line without its end")
            << "csv/lf.csv" << ',' << true << QStringList{} << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CR alone") << "csv/cr.csv" << ',' << true << QStringList{}
                                  << Rows{{"a", "b"}, {"c", "d"}};
        // One flag covers the whole file: with utf8 false, all its text is decoded as
        // Windows-1252, including the euro sign, which Latin-1 does not have.
        QTest::newRow("bytes that are no UTF-8 are Windows-1252")
            << "csv/cp1252.csv" << ',' << false << QStringList{}
            << Rows{{QStringLiteral("André"), QStringLiteral("Köln"), QStringLiteral("€ 5")},
                    {QStringLiteral("Zoë"), QStringLiteral("Zürich"), QStringLiteral("€ 7")}};
        QTest::newRow("empty lines are no records")
            << "csv/emptylines.csv" << ',' << true << QStringList{} << Rows{{"a", "b"}, {"c", "d"}};
        // The header has six names, yet the second record keeps seven fields and the third only
        // two. Rows are neither filled up nor cut to the width of the header.
        QTest::newRow("ragged rows keep their own fields")
            << "csv/ragged.csv" << ',' << true
            << QStringList{"version", "codename", "series", "created", "release", "eol"}
            << Rows{{"1.1", "Buzz", "buzz", "1993-08-16", "1996-06-17", "1997-06-05"},
                    {"12", "Bookworm", "bookworm", "2021-08-14", "2023-06-10", "2026-06-10",
                     "2028-06-30"},
                    {"13", "Trixie"}};
        // In 5" tall the quote comes after other text and so stays a character. In the last row
        // the comma belongs to the field, since its quotes stay open until the file ends.
        QTest::newRow("a quote inside a field is text, blanks before a quote are not; "
                      "the file's end closes quotes")
            << "csv/loosequotes.csv" << ',' << true << QStringList{}
            << Rows{{"5\" tall", "12"}, {"a", "b", "  c d"}, {"open,end"}};
    }
    void files()
    {
        QFETCH(QString, file);
        QFETCH(char, delimiter);
        QFETCH(bool, utf8);
        QFETCH(QStringList, names);
        QFETCH(Rows, rows);
        DelimitedReader reader;
        QVERIFY(reader.open(fixture(file)));
        // Format and names are compared before any row is read, so open() alone must have settled
        // them. The rows read afterwards must still start with the first record, although
        // detection has already looked at the file.
        QCOMPARE(reader.format().delimiter, delimiter);
        QCOMPARE(reader.format().utf8, utf8);
        QCOMPARE(reader.names(), names);
        QCOMPARE(readRows(reader), rows);
    }

    void lineNumbers()
    {
        // Records begin after empty lines and multi-line fields on their own line.
        QBuffer buffer;
        buffer.setData("a,b\r\n\r\n\"x\r\ny\",z\nc,d\n");
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader;
        // Without a header the first line counts as a record too, which the expected line numbers
        // rely on.
        reader.setDevice(&buffer, HeaderLine::Absent);
        QList<int> lines;
        QCOMPARE(readRows(reader, &lines).size(), 3);
        QCOMPARE(lines, (QList<int>{1, 3, 5}));
    }

    void headerChoice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("records");
        // The same file gives two records with its header taken off and three when a header is
        // refused. The .tsv file has two alike rows, so insisting on a header there turns one of
        // them into names and leaves one record.
        QTest::newRow("found") << int(HeaderLine::Detect) << "csv/header.csv" << 2;
        QTest::newRow("refused") << int(HeaderLine::Absent) << "csv/header.csv" << 3;
        QTest::newRow("asked for where none is found")
            << int(HeaderLine::Present) << "csv/tabs.tsv" << 1;
    }
    void headerChoice()
    {
        QFETCH(int, choice);
        QFETCH(QString, file);
        QFETCH(int, records);
        ImportSource source;
        QVERIFY(source.open(fixture(file), ImportFileKind::Delimited, HeaderLine(choice)));
        int n = 0;
        while (source.next())
            ++n;
        QCOMPARE(n, records);
        // Names exist only when a first row was taken as header. They are empty when a header is
        // refused, or when detection meets the .tsv file, whose rows are all alike.
        QCOMPARE(source.fieldNames().isEmpty(),
                 HeaderLine(choice) == HeaderLine::Absent
                     || (HeaderLine(choice) == HeaderLine::Detect && file.endsWith(u"tsv")));
    }

    // A first row of words over rows of words: the names the form uses tell a header.
    void formNamesFindTheHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("formNames");
        QTest::addColumn<bool>("header");
        // Detection has a third outcome: the first row is treated as a record, but the reader
        // marks that it could not really tell.
        QTest::addColumn<bool>("unsure");
        const QByteArray words("Name,Title,Phone\r\nAlice Anderson,Sales Director,Main office\r\n");
        // Both rows hold only words, so their content decides nothing. Name and Phone both occur
        // in the first row, which settles it; the extra Title does no harm.
        QTest::newRow("every name of the form") << words << QStringList{"Name", "Phone"} << true
                                                << false;
        // Letter case and blanks at the ends do not count when names are compared, on either side:
        // "Name " matches "name" and "Title" matches " TITLE".
        QTest::newRow("other letter case and blanks")
            << QByteArray("Name , Title\r\nAlice,Director\r\n") << QStringList{"name", " TITLE"}
            << true << false;
        // A partial match is not enough. Name is found but Company is not, so the row stays a
        // record and is marked unsure.
        QTest::newRow("one name of the form missing")
            << words << QStringList{"Name", "Company"} << false << true;
        QTest::newRow("no names: cannot tell") << words << QStringList{} << false << true;
        QTest::newRow("names over numbers need none")
            << QByteArray("Name,Zip\r\nAnn,62701\r\n") << QStringList{} << true << false;
        QTest::newRow("a first row with a number is a record")
            << QByteArray("Ann,62701\r\nBob,62565\r\n") << QStringList{} << false << false;
        // There is no second row to compare with, so here the form's names alone make the
        // decision.
        QTest::newRow("one row of the form's names is a header")
            << QByteArray("Name,Title\r\n") << QStringList{"Name"} << true << false;
    }
    void formNamesFindTheHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, formNames);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader;
        // The names must be given before setDevice(), because the header decision is already made
        // when that call returns: format() is checked next, with no row read in between.
        reader.expectNames(formNames);
        reader.setDevice(&buffer);
        QTEST(reader.format().header, "header");
        QTEST(reader.format().headerUnsure, "unsure");
        QCOMPARE(reader.unsureFirstRow().isEmpty(), !reader.format().headerUnsure);
        // A choice given decides, and leaves nothing unsure.
        for (const HeaderLine choice : {HeaderLine::Present, HeaderLine::Absent}) {
            // The earlier reader has moved the shared buffer on, so it goes back to the start
            // before each new reader looks at the same bytes.
            buffer.seek(0);
            DelimitedReader chosen;
            chosen.expectNames(formNames);
            chosen.setDevice(&buffer, choice);
            QCOMPARE(chosen.format().header, choice == HeaderLine::Present);
            QVERIFY(!chosen.format().headerUnsure);
        }
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("firstField");
        QTest::addColumn<int>("fieldCount"); // of the first record, empty fields included
        const int automatic = int(ImportFileKind::Automatic);
        const int text = int(ImportFileKind::TextImport);
        const int delimited = int(ImportFileKind::Delimited);
        QTest::newRow(".csv by its name")
            << "csv/header.csv" << automatic << delimited << 2 << "Jane Doe" << 3;
        QTest::newRow(".tsv by its name")
            << "csv/tabs.tsv" << automatic << delimited << 2 << "Jane Doe" << 3;
        QTest::newRow(".txt is a text import file by its name")
            << "sevenrecords.txt" << automatic << text << 8 << "Jane Doe" << 9;
        // Three lines of three unquoted fields run together as one text record. A line end does
        // not part fields there, so the last field of a line joins the first of the next: 3 + 2 +
        // 2 = 7.
        QTest::newRow("a spreadsheet in a .txt, as it stands: one record")
            << "spreadsheet.txt" << automatic << text << 1 << "Name" << 7;
        QTest::newRow("a spreadsheet in a .txt, chosen as CSV")
            << "spreadsheet.txt" << delimited << delimited << 2 << "Jane Doe" << 3;
    }
    void kinds()
    {
        QFETCH(QString, file);
        QFETCH(int, asked);
        QFETCH(int, kind);
        QFETCH(int, records);
        QFETCH(QString, firstField);
        ImportSource source;
        QVERIFY(source.open(fixture(file), ImportFileKind(asked)));
        QCOMPARE(int(source.kind()), kind);
        QList<ImportRecord> read;
        while (std::optional<ImportRecord> r = source.next())
            read.append(*r);
        QCOMPARE(read.size(), records);
        QCOMPARE(read.first().fields[1], firstField);
        // Fields are counted from 1, so index 0 stays empty and the first real field is at index
        // 1.
        QCOMPARE(read.first().fields[0], QString());
        QTEST(read.first().fieldCount, "fieldCount");
    }

    void oneRecordFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("offered");
        QTest::newRow("spreadsheet rows in a .txt") << "spreadsheet.txt" << true;
        QTest::newRow("the Merge File Editor's records") << "sevenrecords.txt" << false;
        QTest::newRow("one CSV row") << "csv/lf.csv" << true;
        QTest::newRow("a header and one row") << "csv/bom.csv" << true;
        QTest::newRow("a single line") << "oneline.txt" << false;
    }
    void oneRecordFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, offered);
        // The answer is true for a file that is one text import record but several rows when read
        // as delimited, as spreadsheet.txt is: one record against two. The file of records made by
        // the editor already gives more than one record, so nothing is offered.
        QCOMPARE(oneRecordButDelimited(fixture(file)), offered);
    }

    void moreThanSixtyFields()
    {
        QBuffer buffer;
        QByteArray row;
        for (int i = 1; i <= 70; ++i)
            row += "f" + QByteArray::number(i) + (i < 70 ? "," : "\n");
        buffer.setData(row + "x,y\n");
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader;
        reader.setDevice(&buffer, HeaderLine::Absent);
        const QStringList first = *reader.readRow();
        // Row 1 has f1 to f70, of which f65 to f70 are dropped. They must still be consumed up to
        // the line end, or the next readRow() would return them in place of x,y.
        QCOMPARE(first.size(), 64); // the fields past those a record can use are read over
        QCOMPARE(first.last(), QStringLiteral("f64"));
        QCOMPARE(*reader.readRow(), (QStringList{"x", "y"}));
    }

    void endlessRowsAreReadOverNotKept()
    {
        // A million fields on one line, and one field of two megabytes: the next row is read
        // as ever, and what is kept of them is bounded.
        QByteArray bytes;
        // The fields take 4,000,000 bytes and the long one 2,097,152, which together with the few
        // others fit into 6 << 20 = 6,291,456, so the array need not grow while it is filled.
        bytes.reserve(6 << 20);
        for (int i = 0; i < 1000000; ++i)
            bytes += "abc,";
        bytes += "\n\"" + QByteArray(2 << 20, 'w') + "\"\nx,y\n";
        // The buffer works on the array itself through the pointer, so bytes must outlive it and
        // stay unchanged while it is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader;
        reader.setDevice(&buffer, HeaderLine::Absent, ',');
        QCOMPARE(reader.readRow()->size(), DelimitedReader::MaxRowFields);
        const QStringList longField = *reader.readRow();
        QCOMPARE(longField.size(), 1);
        // The long field is cut at the limit but remains one field; its remainder must not turn up
        // as further fields or rows.
        QCOMPARE(longField.first().size(), DelimitedReader::MaxFieldBytes);
        QCOMPARE(*reader.readRow(), (QStringList{"x", "y"}));
        QCOMPARE(reader.rowLine(), 3);
    }

    void utf8AcrossChunks()
    {
        // A character whose bytes are split by the reader's chunks is still UTF-8.
        QByteArray bytes(64 * 1024 - 1, 'a');
        bytes += "\xc5\x81ukasz\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(isValidUtf8(buffer));
        // C5 announces a second byte that never comes. An unfinished character may wait for the
        // next chunk, but not beyond the end of the data.
        QByteArray cut = "abc\xc5";
        QBuffer cutBuffer(&cut);
        cutBuffer.open(QIODevice::ReadOnly);
        QVERIFY(!isValidUtf8(cutBuffer));
    }
};

VX_TEST(DelimitedText)
#include "tst_delimitedtext.moc"
