// Reading import records line by line and splitting them into fields.
#include "merge/importrecords.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QTest>

using namespace vx;

namespace {

// Checks the two steps of a text import, first apart and then together. ReadImportRecord takes
// lines from a LineReader and joins them with CR LF until one ends in a quote or the input runs
// out; SplitImportRecord then cuts the joined text into numbered fields. Records must be read in
// order from one reader, since each call goes on where the last one stopped. The last two tests
// pass records from the first step to the second, to show that a record too wide or empty does not
// disturb its neighbours.
QStringList readAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(ImportLineEnds);
    reader.setDevice(&buffer);
    QStringList records;
    while (const auto record = ReadImportRecord(reader))
        records.append(*record);
    return records;
}

// The record's fields from 1 on, up to the last one that is not empty.
QStringList filled(const ImportFields &fields)
{
    QStringList list;
    // The loop starts at 1 because field 0 is unused, and it includes MaxImportField, the highest
    // valid index.
    for (int i = 1; i <= MaxImportField; ++i)
        list.append(fields[i]);
    // Empty fields between filled ones stay, and only those at the end go. A list from here
    // therefore cannot show whether a record ended in empty fields or simply had fewer.
    while (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

QString numberedFields(int count, bool quoted)
{
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields.append(quoted ? QStringLiteral("\"f%1\"").arg(i) : QStringLiteral("f%1").arg(i));
    return fields.join(u',');
}

} // namespace

class ImportRecords : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        // The first line ends in a digit, not in a quote, so the record goes on. The second ends
        // in the quote after Apt 4 and completes it.
        QTest::newRow("field runs on to a line ending in a quote")
            << QByteArray("\"Jane Doe\",Springfield,,\"12 Main St\r\nApt 4\"\r\n")
            << QStringList{"\"Jane Doe\",Springfield,,\"12 Main St\r\nApt 4\""};
        // No line here ends in a quote, so nothing but the end of the file closes the record. This
        // is how rows of an unquoted spreadsheet become a single record.
        QTest::newRow("unquoted lines join up to the end of the file")
            << QByteArray("a,b,c\r\nd") << QStringList{"a,b,c\r\nd"};
        QTest::newRow("empty line between records is an empty record")
            << QByteArray("\"a\"\r\n\r\n\"b\"\r\n") << QStringList{"\"a\"", "", "\"b\""};
        QTest::newRow("a line ending in a quote ends an unquoted record")
            << QByteArray("a,\"b\"\r\nc\r\n") << QStringList{"a,\"b\"", "c"};
        // What was collected when the file ends is still returned, even though its quote was never
        // closed.
        QTest::newRow("file ends inside a quoted field")
            << QByteArray("\"a\r\nb") << QStringList{"\"a\r\nb"};
        QTest::newRow("LF alone ends lines; the record joins them with CR LF")
            << QByteArray("\"x\ny\"\n\"z\"\n") << QStringList{"\"x\r\ny\"", "\"z\""};
        QTest::newRow("CR alone ends lines")
            << QByteArray("\"a\"\r\"b\"\rc") << QStringList{"\"a\"", "\"b\"", "c"};
        // No bytes at all give no record, whereas an empty line between two records does give one,
        // with empty text.
        QTest::newRow("empty file has no record") << QByteArray() << QStringList{};
        QTest::newRow("Windows-1252 text")
            << QByteArray("\"Andr\xe9\"\r\n") << QStringList{QStringLiteral("\"Andr\u00e9\"")};
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QCOMPARE(readAll(bytes), records);
    }

    void split_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("quoted, unquoted, empty, field with a line break")
            << "\"Jane Doe\",Springfield,,\"12 Main St\r\nApt 4\""
            << QStringList{"Jane Doe", "Springfield", "", "12 Main St\r\nApt 4"};
        // Only commas part unquoted fields. The line break has no such effect, so c and d end up
        // in the same field.
        QTest::newRow("two unquoted lines") << "a,b,c\r\nd" << QStringList{"a", "b", "c\r\nd"};
        QTest::newRow("nine quoted fields")
            << numberedFields(9, true)
            << QStringList{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
        QTest::newRow("editor record with empty fields")
            << "\"Jane Doe\",\"Springfield\",\"\",\"\",\"\",\"\",\"\",\"\",\"x\""
            << QStringList{"Jane Doe", "Springfield", "", "", "", "", "", "", "x"};
        QTest::newRow("blanks are kept") << " a , b " << QStringList{" a ", " b "};
        QTest::newRow("empty quoted field") << "\"\",x" << QStringList{"", "x"};
        QTest::newRow("trailing comma adds no field") << "\"a\",b," << QStringList{"a", "b"};
        // A quoted field ends at the first quote with a comma right after it, here the one behind
        // hi. The next field then starts with a blank instead of a quote, so it runs to the next
        // comma and keeps its own quote.
        QTest::newRow("quote-comma cuts a quoted field")
            << "\"say \"hi\", ok\",\"z\"" << QStringList{"say \"hi", " ok\"", "z"};
        QTest::newRow("quote without comma stays in the field")
            << "\"5\" tall\",x" << QStringList{"5\" tall", "x"};
        QTest::newRow("comma inside a quoted field") << "\"a,b\",c" << QStringList{"a,b", "c"};
        // The last character of the record is taken to be the closing quote without a look at what
        // it is, so z is lost from xyz.
        QTest::newRow("missing closing quote drops the last character")
            << "a,\"xyz" << QStringList{"a", "xy"};
        QTest::newRow("a lone quote") << "\"" << QStringList{};
        QTest::newRow("empty record") << "" << QStringList{};
        QStringList sixty;
        for (int i = 1; i <= 60; ++i)
            sixty.append(QStringLiteral("f%1").arg(i));
        // Fields 61 to 70 are dropped whether quoted or not, and the sixty before them are
        // unaffected.
        QTest::newRow("70 unquoted fields: 60 kept") << numberedFields(70, false) << sixty;
        QTest::newRow("70 quoted fields: 60 kept") << numberedFields(70, true) << sixty;
    }
    void split()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, fields);
        const ImportFields split = SplitImportRecord(record);
        QVERIFY(split[0].isEmpty());
        QCOMPARE(filled(split), fields);
    }

    void recordAfterTooManyFields()
    {
        const QByteArray bytes =
            numberedFields(70, true).toLatin1() + "\r\n\"next\",\"record\"\r\n";
        const QStringList records = readAll(bytes);
        // The limit applies when splitting, not when reading. All 70 fields are read as one
        // record, so the second record begins at its own line and not with f61.
        QCOMPARE(records.size(), 2);
        QCOMPARE(SplitImportRecord(records[0])[60], QStringLiteral("f60"));
        QCOMPARE(filled(SplitImportRecord(records[1])), (QStringList{"next", "record"}));
    }

    // The editor ends its files with an empty line, which makes one more, empty record.
    void editorFileGivesTrailingEmptyRecord()
    {
        LineReader reader(ImportLineEnds);
        QVERIFY(reader.open(QStringLiteral(VX_TEST_DATA "/merge/sevenrecords.txt")));
        QList<ImportFields> records;
        while (const auto record = ReadImportRecord(reader))
            records.append(SplitImportRecord(*record));
        QCOMPARE(records.size(), 8);
        QCOMPARE(filled(records[0]), (QStringList{"Jane Doe", "Springfield"}));
        // Columns 4 to 8 are empty but must be kept, or the 9 would move to an earlier field.
        QCOMPARE(filled(records[2]), (QStringList{"Ann Lee", "Capital City", "12 Main St\r\nApt 4",
                                                  "", "", "", "", "", "9"}));
        QCOMPARE(records[6][9], QStringLiteral("last"));
        QVERIFY(filled(records[7]).isEmpty());
        // Asking again after the end still gives nothing, so a loop may test for the end more than
        // once.
        QVERIFY(!ReadImportRecord(reader));
    }
};

VX_TEST(ImportRecords)
#include "tst_importrecords.moc"
