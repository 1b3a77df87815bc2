// The Merge File Editor's files: reading them into rows, the bytes written for rows, the
// fields a file cannot give back, and the printout of the rows.
#include "merge/mergefile.h"
#include "print/mergeprintout.h"
#include "print/recordingtarget.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vx;

// Round-trips merge rows through real files in temporary folders: rows are written, the bytes
// compared and the file read back, with separate checks of the fault finder and of printing. Tests
// spell rows as short field lists, which helpers turn into fixed-width MergeRow values and back,
// so trailing empty fields do not count in a comparison. Many expected results rest on one rule: a
// written file closes with an extra CR LF after its last record, which reads back as one more,
// empty row. A function ending in _data supplies the table for the test of the same name.
Q_DECLARE_METATYPE(vx::FieldFault)

namespace {

using Rows = QList<QStringList>; // each row's fields from the first, the rest empty

// Fields past MergeFields are dropped and missing ones stay as MergeRow starts them, so a table
// row may list just the fields it cares about.
QList<MergeRow> toRows(const Rows &rows)
{
    QList<MergeRow> list;
    for (const QStringList &fields : rows) {
        MergeRow row;
        for (int i = 0; i < fields.size() && i < MergeFields; ++i)
            row[i] = fields[i];
        list.append(row);
    }
    return list;
}

// Trims empty fields from the end only: {"", "x"} keeps its first field, while a row with nothing
// in it becomes an empty list. Without this, no short list in the tables would match a full-width
// row.
Rows fromRows(const QList<MergeRow> &rows)
{
    Rows list;
    for (const MergeRow &row : rows) {
        QStringList fields(row.begin(), row.end());
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        list.append(fields);
    }
    return list;
}

// A record as the editor writes it: nine quoted fields and CR LF.
QByteArray record(const QStringList &fields)
{
    QStringList quoted;
    // value(i) gives an empty string past the end of the list, so record({"John"}) still has its
    // nine fields. Quotes inside a field are not doubled, which the quote-comma case below depends
    // on.
    for (int i = 0; i < MergeFields; ++i)
        quoted << u'"' + fields.value(i) + u'"';
    return quoted.join(u',').toLatin1() + "\r\n";
}

} // namespace

class MergeFileTests : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        // The row number counts from 1, and 0 in both columns means that no record had more than
        // nine fields.
        QTest::addColumn<int>("longRow");
        QTest::addColumn<int>("longFields");
        QTest::newRow("editor's file: the final CR LF gives one empty row")
            << record({"Jane Doe", "Springfield"}) + record({"John"}) + "\r\n"
            << Rows{{"Jane Doe", "Springfield"}, {"John"}, {}} << 0 << 0;
        QTest::newRow("hard return inside a field") << record({"Smith\r\nJones", "x"}) + "\r\n"
                                                    << Rows{{"Smith\r\nJones", "x"}, {}} << 0 << 0;
        // Fields 10 to 12 are dropped from the row but still counted in longFields, and the next
        // record is read as usual.
        QTest::newRow("twelve quoted fields open with nine")
            << QByteArray("\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
                          "\"12\"\r\n\"a\"\r\n")
            << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"a"}} << 1 << 12;
        QTest::newRow("fewer fields fill from the left")
            << QByteArray("\"a\",\"b\"\r\n") << Rows{{"a", "b"}} << 0 << 0;
        // The quote and comma after hi look just like the end of a field, so the first of nine
        // written fields becomes two and the record counts 10.
        QTest::newRow("a quote followed by a comma splits the field")
            << record({"say \"hi\", ok", "x"}) << Rows{{"say \"hi", "ok", "x"}} << 1 << 10;
        // Five characters follow the record, CR LF CR LF CR, and make three empty rows: two full
        // pairs and the odd CR left over.
        QTest::newRow("line ends after the last record: a row per two characters")
            << QByteArray("\"a\"\r\n\r\n\r\n\r") << Rows{{"a"}, {}, {}, {}} << 0 << 0;
        QTest::newRow("other text after the last record is read as the print job does")
            << QByteArray("\"a\",\"b\"\r\nx,y\r\n\r\nz") << Rows{{"a", "b"}, {"x", "y\r\n"}, {"z"}}
            << 0 << 0;
        // With no quotes, only the two commas divide the text. The line end stays inside the
        // second field, giving three fields in one row.
        QTest::newRow("unquoted lines run on into one record")
            << QByteArray("Jane,Doe\r\nJohn,Roe") << Rows{{"Jane", "Doe\r\nJohn", "Roe"}} << 0 << 0;
        QTest::newRow("file ending right after a record's CR")
            << QByteArray("\"a\"\r") << Rows{{"a"}} << 0 << 0;
        QTest::newRow("empty file") << QByteArray() << Rows{} << 0 << 0;
        QTest::newRow("Windows-1252")
            << QByteArray("\"Andr\xe9\"\r\n") << Rows{{QStringLiteral("Andr\u00e9")}} << 0 << 0;
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const Result<MergeFileContents> read = readMergeFile(test::writeRaw(dir, "in.txt", bytes));
        QVERIFY(read);
        QTEST(fromRows(read->rows), "rows");
        QTEST(read->longRecordRow, "longRow");
        QTEST(read->longRecordFields, "longFields");
    }

    void write_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QByteArray>("bytes");
        // Kept apart from rows because the two differ: empty rows are not written, and the closing
        // CR LF adds one on reading.
        QTest::addColumn<Rows>("readBack");
        QTest::newRow("empty row between records is left out")
            << Rows{{"Jane Doe", "Springfield"}, {}, {"John"}}
            << QByteArray("\"Jane Doe\",\"Springfield\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                          "\"John\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n")
            << Rows{{"Jane Doe", "Springfield"}, {"John"}, {}};
        QTest::newRow("hard return: one field over two lines")
            << Rows{{"Smith\r\nJones"}}
            << QByteArray("\"Smith\r\nJones\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n")
            << Rows{{"Smith\r\nJones"}, {}};
        QTest::newRow("commas and the ninth field as they are")
            << Rows{{"a, b", "", "", "", "", "", "", "", "last \"one\""}}
            << QByteArray("\"a, b\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"last \"one\"\"\r\n\r\n")
            << Rows{{"a, b", "", "", "", "", "", "", "", "last \"one\""}, {}};
        // Neither empty row is written, so only the closing CR LF remains and two rows come back
        // as one.
        QTest::newRow("nothing but empty rows") << Rows{{}, {}} << QByteArray("\r\n") << Rows{{}};
        // One character outside Windows-1252 turns the whole file to UTF-8. The expected bytes are
        // split before the d because d is a hex digit, and the compiler would otherwise take it as
        // part of the \xB3 escape.
        QTest::newRow("beyond Windows-1252: UTF-8 with its mark")
            << Rows{{QStringLiteral("\u0141\u00f3d\u017a")}}
            << QByteArray("\xEF\xBB\xBF\"\xC5\x81\xC3\xB3"
                          "d\xC5\xBA\",\"\",\"\",\"\",\"\",\"\",\"\","
                          "\"\",\"\"\r\n\r\n")
            << Rows{{QStringLiteral("\u0141\u00f3d\u017a")}, {}};
    }
    void write()
    {
        QFETCH(Rows, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.txt");
        QVERIFY(writeMergeFile(path, toRows(rows)));
        QTEST(test::readRaw(path), "bytes");
        const Result<MergeFileContents> read = readMergeFile(path);
        QVERIFY(read);
        QTEST(fromRows(read->rows), "readBack");
    }

    void unreadableFile()
    {
        QTemporaryDir dir;
        const Result<MergeFileContents> read = readMergeFile(dir.filePath("missing.txt"));
        QVERIFY(!read);
        QCOMPARE(read.error().kind, Error::Kind::Open);
        QVERIFY(!read.error().message.isEmpty());
    }

    void failedWriteKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = test::writeRaw(dir, "list.txt", "old");
        QVERIFY(!writeMergeFile(dir.filePath("no folder/list.txt"), toRows({{"a"}})));
        QCOMPARE(test::readRaw(path), QByteArray("old"));
    }

    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FieldFault>("fault");
        // Quotes and commas are harmless while they do not touch: here a space follows the closing
        // quote, and the single hard return has text on both sides.
        QTest::newRow("plain") << "Jane \"J\" Doe, Jr.\r\nApt 4" << FieldFault::None;
        QTest::newRow("ends in a quote") << "\"quoted\"" << FieldFault::None;
        QTest::newRow("quote comma") << "say \"hi\", ok" << FieldFault::QuoteComma;
        // A quote followed by CR LF is also how a record ends, so inside a field the two cannot be
        // told apart.
        QTest::newRow("quote before a hard return") << "\"a\"\r\nb" << FieldFault::QuoteLineEnd;
        QTest::newRow("quote before a lone LF") << "a\"\nb" << FieldFault::QuoteLineEnd;
        QTest::newRow("hard return first") << "\r\nb" << FieldFault::LeadingLineBreak;
        QTest::newRow("empty line") << "a\r\n\r\nb" << FieldFault::EmptyLine;
        QTest::newRow("hard return last") << "a\r\n" << FieldFault::None;
    }
    void faults()
    {
        QFETCH(QString, text);
        QTEST(fieldFault(text), "fault");
        // Whatever is not named comes back as it was written.
        if (fieldFault(text) == FieldFault::None) {
            QTemporaryDir dir;
            // The text goes in the first, second and ninth fields, so it is tried both before a
            // comma and before the record's own line end. A text ending in a quote, for example,
            // must survive in either place.
            const QList<MergeRow> rows =
                toRows({{text, text}, {"", "", "", "", "", "", "", "", text}});
            QVERIFY(writeMergeFile(dir.filePath("f.txt"), rows));
            // The added empty row stands for the closing CR LF of the written file.
            QCOMPARE(fromRows(readMergeFile(dir.filePath("f.txt"))->rows),
                     fromRows(rows) + Rows{{}});
        }
    }

    void firstUnkeptFieldIsNamed()
    {
        // Row 2 is empty but still counts, which makes the faulty field row 3, field 3, both
        // counted from 1. Row 4 has a fault as well, a leading line break, and must not be the one
        // reported.
        const QList<MergeRow> rows = toRows({{"ok"}, {}, {"ok", "", "a\",b"}, {"\r\nx"}});
        const std::optional<UnkeptField> unkept = firstUnkeptField(rows);
        QVERIFY(unkept);
        QCOMPARE(unkept->row, 3);
        QCOMPARE(unkept->field, 3);
        QCOMPARE(unkeptFieldQuestion(*unkept),
                 QStringLiteral("Field 3 of row 3 holds a double quote followed by a comma, which "
                                "the file cannot keep: the field would come back split or cut "
                                "when the file is read.\n\nSave anyway?"));
        // A hard return between two pieces of text is kept by the file, so nothing is named.
        QVERIFY(!firstUnkeptField(toRows({{"a"}, {"b\r\nc"}})));
    }

    void printLines()
    {
        const QList<MergeRow> rows = toRows({{"Jane", "", "Smith\r\nJones"}, {}, {"", "x"}});
        // Empty fields print no line, a hard return starts a new one, and a blank line closes each
        // row. The empty second row therefore adds just its blank, giving two blanks in a row
        // after Jones.
        QCOMPARE(mergePrintLines(rows), (QStringList{"Jane", "Smith", "Jones", "", "", "x", ""}));
    }

    void printPages()
    {
        test::RecordingTarget target; // Letter, printable from a quarter inch in
        QStringList lines;
        for (int i = 1; i <= 100; ++i)
            lines << QString::number(i);
        QVERIFY(printMergeLines(target, lines, 2));
        QVERIFY(target.ended);
        // Two copies need an even number of pages, and at least four means that each copy breaks
        // across pages, which the checks below need to be worth anything.
        QVERIFY(target.pages.size() >= 4 && target.pages.size() % 2 == 0);
        const int perCopy = int(target.pages.size()) / 2;
        // Pages count from 0, so perCopy is the first page of the second copy.
        QCOMPARE(target.texts(perCopy).value(0), QStringLiteral("1")); // a copy starts a page
        // Joining the pages of the first copy shows that no line is lost, repeated or moved at a
        // page break.
        QStringList all;
        for (int p = 0; p < perCopy; ++p)
            all += target.texts(p);
        QCOMPARE(all, lines);
        const QList<test::DrawnOp> first = target.ofKind(0, test::DrawnOp::Text);
        QCOMPARE(first[0].at.x(), MergePrintLeft);
        QVERIFY(first[0].at.y() > MergePrintTop && first[0].at.y() < MergePrintTop + 300);
        // Every line stays above the bottom margin.
        for (int p = 0; p < target.pages.size(); ++p)
            for (const test::DrawnOp &op : target.ofKind(p, test::DrawnOp::Text))
                QVERIFY(op.at.y() <= 15840 - 720 - MergePrintTop);
    }
};

VX_TEST(MergeFileTests)
#include "tst_mergefile.moc"
