// Form templates on disk and the Format Control's field values: number style, unit
// conversion, the apply step and the template reading rules.
#include "common/textfile.h"
#include "format/formatfields.h"
#include "format/formtemplate.h"
#include "format/standardformats.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::readRaw;
using vx::test::writeRaw;

namespace {

// VX_TEST_DATA has to expand to a string literal, because it is joined to the folder name at
// compile time.
QString fixture(const char *name)
{
    return QStringLiteral(VX_TEST_DATA "/format/") + name;
}

// The prefix is matched against the menu text with its ampersand, so "A&4" works and "A4" does
// not. The loop doesn't stop at a hit: a later match is applied over an earlier one. Without a
// match the default format comes back and no error is raised.
SheetFormat standard(const char *prefix)
{
    SheetFormat format;
    for (const StandardFormat &f : standardFormats())
        if (f.menuText().startsWith(QString::fromUtf8(prefix)))
            f.applyTo(format);
    return format;
}

// Pins the expected texts to a decimal point and comma grouping, whatever locale the machine runs
// in.
const QLocale C = fieldLocale(QLocale::c());

// Fills the fields from the front in their index order: left margin, top margin, width, height,
// rows, columns, column gap, row gap. The list must not be longer than the array, as the index is
// not checked. Fields beyond a shorter list stay empty.
FormatFieldTexts texts(std::initializer_list<const char *> values)
{
    FormatFieldTexts fields;
    int i = 0;
    for (const char *v : values)
        fields[i++] = QString::fromUtf8(v);
    return fields;
}

} // namespace

// Lets addColumn and QFETCH carry the type in the data tables. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(vx::FormatFieldTexts)

class FormTemplates : public QObject
{
    Q_OBJECT
private slots:
    void businessCardTemplateByteForByte()
    {
        // The window shows the format, then writes what it shows.
        const SheetFormat cards = standard("&Business");
        // The values pass through text here: the left margin becomes "0.75" and is written as 0.75
        // x 1440 = 1080 twips.
        const FormatFieldTexts shown = fieldsFromFormat(cards, C);
        const TemplateValues values = templateFromFields(shown, true, false, 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.fmt"));
        QVERIFY(writeFormTemplate(path, values));
        QCOMPARE(readRaw(path), readRaw(fixture("businesscards.fmt")));
        // Repeats the expected bytes in the code, so a fixture whose line endings or trailing
        // blank line were altered fails too, even if the writer were altered to match it.
        QCOMPARE(readRaw(path), QByteArray("True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n"
                                           "5\r\n2\r\n0\r\n0\r\n0\r\n\r\n"));
    }

    void millimetreRoundTrip()
    {
        // 6.25 mm is stored as 360 twips and shown again as 6.25.
        const FormatFieldTexts fields =
            texts({"6.25", "6.25", "197.50", "284.50", "1", "1", "0.00", "0.00"});
        const TemplateValues values = templateFromFields(fields, false, true, 1);
        const QStringList lines = templateLines(values);
        QCOMPARE(lines.at(0), QStringLiteral("False"));
        QCOMPARE(lines.at(1), QStringLiteral("True"));
        QCOMPARE(lines.at(2), QStringLiteral("360"));
        // 197.50 mm x 57.6 = 11376. The factor is 1440 / 25, so an inch counts as 25 mm here and
        // not as 25.4; 360 / 57.6 gives 6.25 back.
        QCOMPARE(lines.at(4), QStringLiteral("11376"));
        QCOMPARE(lines.at(8), QStringLiteral("1"));
        const TemplateFill fill = templateOptions(lines);
        QCOMPARE(fill.inches, std::optional<bool>(false));
        QCOMPARE(fill.millimetres, std::optional<bool>(true));
        QCOMPARE(fill.cropMarks, std::optional<qint16>(1));
        // The false asks for millimetres. Comparing all eight texts also covers the two decimals,
        // such as "0.00" for an empty gap.
        QCOMPARE(templateFields(lines, false, C), fields);
    }

    void emptyFieldsAreWrittenAsZero()
    {
        // Rows and columns become 0 here as well, unlike in applyFields, where an unusable column
        // count ends up as 1.
        const QStringList lines = templateLines(templateFromFields({}, true, false, 0));
        QCOMPARE(lines,
                 (QStringList{"True", "False", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    }

    void refusedTemplates_data()
    {
        // Each message holds %1 for the path, which the test fills in, so path and message cannot
        // drift apart.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << fixture("nosuch.fmt")
                                 << QStringLiteral("The form template %1 cannot be opened.");
        QTest::newRow("four lines")
            << fixture("short.fmt")
            << QStringLiteral("%1 is not a form template: it holds 4 of the eleven lines a "
                              "template needs.");
        // A kernel file claims no size and may never end: refused unread.
        QTest::newRow("a kernel file")
            << QStringLiteral("/proc/self/pagemap")
            << QStringLiteral("The form template %1 cannot be opened.\nit is not a regular file");
    }
    void refusedTemplates()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        const Result<QStringList> read = readTemplateLines(path);
        QVERIFY(!read.ok());
        // Only the start is compared, because a reason may follow on the next line, as it does for
        // the kernel file.
        QVERIFY2(read.error().message.startsWith(message.arg(path)),
                 qPrintable(read.error().message));
    }

    // A file far larger than any template is read only as far as a template goes.
    void aLargeFileIsNoTemplate()
    {
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("big.fmt")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Checking the written count proves that the file really passes the limit; a short write
        // would otherwise leave a file that tests something else.
        QVERIFY(big.write(QByteArray(MaxTemplateBytes + 100, 'x')) > MaxTemplateBytes);
        // Closing flushes the buffered bytes, so the reader meets the file at its full size.
        big.close();
        const Result<QStringList> read = readTemplateLines(big.fileName());
        QVERIFY(!read.ok());
        QCOMPARE(read.error().message,
                 QStringLiteral("The form template %1 cannot be opened.\nit is larger than 64 KB")
                     .arg(big.fileName()));
    }

    void privateFormatReadingRules()
    {
        // rules.fmt holds one quirk per line; see the comments below.
        const Result<QStringList> read = readTemplateLines(fixture("rules.fmt"));
        QVERIFY(read.ok());
        // The fields start with values the template doesn't hold, so a refused line shows up as
        // the old value surviving: 11 for the top margin, 22 for the label height, 33 for the row
        // gap.
        SheetFormat format;
        format.UnitInches = true;
        format.TopMargin = 11;
        format.LabelHeight = 22;
        format.Columns = 3;
        format.RowGap = 33;
        format.CropMarks = 1;
        // Crop marks from the template go into this separate variable. It starts at 0 while
        // format.CropMarks starts at 1, so the two can be told apart below.
        qint16 printCropMarks = 0;
        applyTemplateLines(*read, format, printCropMarks);
        QCOMPARE(format.UnitInches, false);     // "false"
        QCOMPARE(format.UnitMillimetres, true); // "1"
        QCOMPARE(format.LeftMargin, 360.0f);    // " 360 ": blanks around a number
        QCOMPARE(format.TopMargin, 11.0f);      // "1,5": not a number as a whole
        QCOMPARE(format.LabelWidth, 5000.0f);   // "5e3"
        QCOMPARE(format.LabelHeight, 22.0f);    // "2880 twips"
        QCOMPARE(format.Rows, qint16(2));       // "2.5": halves to even
        QCOMPARE(format.Columns, qint16(3));    // "seven"
        QCOMPARE(printCropMarks, qint16(1));    // "1 mark": a leading number
        QCOMPARE(format.ColumnGap, 144.0f);
        QCOMPARE(format.RowGap, 33.0f);        // "-"
        QCOMPARE(format.CropMarks, qint16(1)); // not the template's business

        // Format Control's Open reads the same lines by leading numbers.
        const TemplateFill fill = templateOptions(*read);
        QCOMPARE(fill.cropMarks, std::optional<qint16>()); // "1 mark" is not a whole number
        // Lengths are leading numbers divided by 57.6: "1,5" counts as 1 and shows 0.02, 5000
        // shows 86.81 and "2880 twips" shows 50.00. Rows keep "2.5" unrounded, since rounding
        // waits for the apply step, and "seven" shows as 0.
        QCOMPARE(templateFields(*read, false, C),
                 texts({"6.25", "0.02", "86.81", "50.00", "2.5", "0", "2.50", "0.00"}));
    }

    void fieldsShowTheFormat_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<FormatFieldTexts>("shown");
        QTest::newRow("business cards in inches")
            << "&Business" << texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"});
        QTest::newRow("A4 in millimetres")
            << "A&4" << texts({"6.25", "6.25", "197.50", "284.50", "1", "1", "0.00", "0.00"});
    }
    void fieldsShowTheFormat()
    {
        QFETCH(QString, menu);
        QFETCH(FormatFieldTexts, shown);
        // No unit is passed in; the format's own unit decides whether inches or millimetres are
        // shown.
        QCOMPARE(fieldsFromFormat(standard(menu.toUtf8().constData()), C), shown);
    }

    void untouchedFieldsKeepTheirExactValues()
    {
        // 2 5/8 by 1 in labels a sixth of an inch from the top: shown as 2.625 and 0.1667.
        SheetFormat format = standard("&Small");
        format.LabelWidth = 3780;
        format.TopMargin = 240;
        format.LeftMargin = 273.6f;
        // 240 / 1440 is 0.16666..., shown as 0.1667. Reading that text back would give 240.048
        // twips, so applying the fields must not recompute a value whose text is unchanged.
        FormatFieldTexts fields = fieldsFromFormat(format, C);
        QCOMPARE(fields[WidthField], QStringLiteral("2.625"));
        QCOMPARE(fields[TopMarginField], QStringLiteral("0.1667"));
        const SheetFormat before = format;
        applyFields(fields, true, false, format, C);
        QVERIFY(format == before);
        // A field typed anew takes the typed value; the others stay exact.
        fields[RowsField] = QStringLiteral("12");
        fields[HeightField] = QStringLiteral("1.25");
        // Only two texts differ from what the format shows: 1.25 x 1440 gives 1800, and the
        // margins must come through without rounding.
        applyFields(fields, true, false, format, C);
        QCOMPARE(format.Rows, qint16(12));
        QCOMPARE(format.LabelHeight, 1800.0f);
        QCOMPARE(format.TopMargin, 240.0f);
        QCOMPARE(format.LeftMargin, 273.6f);
    }

    void numberStyleUsesTheUsersSeparators()
    {
        // Without a third argument two decimals are shown. With 4, the count runs from two to
        // four, so 3.5 still gets its trailing zero.
        QCOMPARE(formatFieldLength(1234.5, C), QStringLiteral("1,234.50"));
        QCOMPARE(formatFieldLength(999.994, C), QStringLiteral("999.99"));
        // Inches show the decimals the value needs, up to four.
        QCOMPARE(formatFieldLength(2.625, C, 4), QStringLiteral("2.625"));
        QCOMPARE(formatFieldLength(1.0 / 6, C, 4), QStringLiteral("0.1667"));
        QCOMPARE(formatFieldLength(3.5, C, 4), QStringLiteral("3.50"));
        const QLocale german = fieldLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(formatFieldLength(1234.5, german), QStringLiteral("1.234,50"));
        // Reading has to use the same locale as writing, since the point groups thousands here and
        // the comma marks the decimals.
        QCOMPARE(fieldNumber(QStringLiteral("1.234,50"), german), std::optional<double>(1234.5));
    }

    void unitConversion_data()
    {
        QTest::addColumn<FormatFieldTexts>("before");
        QTest::addColumn<bool>("toInches");
        QTest::addColumn<FormatFieldTexts>("after");
        // Lengths are multiplied or divided by 25, while rows and columns keep their text: 0.75
        // becomes 18.75 and the 5 rows stay 5.
        const FormatFieldTexts cardsInches =
            texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"});
        const FormatFieldTexts cardsMillimetres =
            texts({"18.75", "12.50", "87.50", "50.00", "5", "2", "0.00", "0.00"});
        QTest::newRow("inches to millimetres: x 25") << cardsInches << false << cardsMillimetres;
        QTest::newRow("millimetres to inches: / 25") << cardsMillimetres << true << cardsInches;
        // Neither label side exceeds 12, so the sizes are taken to be inches already and nothing
        // is converted, not even the margins.
        const FormatFieldTexts small = texts({"1.00", "2.00", "10.00", "8.00", "3", "4", "", "x"});
        QTest::newRow("10 x 8 mm stays as it is") << small << true << small;
        QTest::newRow("already millimetres: nothing")
            << cardsMillimetres << false << cardsMillimetres;
        // The width of 13 alone triggers the conversion: 13 / 25 = 0.52 and 25 / 25 = 1.00. Text
        // that is no number, and the empty gap, stay as typed.
        QTest::newRow("one side over 12 is enough, text kept")
            << texts({"1.2.3", "1", "13", "2", "5", "2", "", "25"}) << true
            << texts({"1.2.3", "0.04", "0.52", "0.08", "5", "2", "", "1.00"});
        QTest::newRow("large values grouped")
            << texts({"50", "1", "2", "3", "1", "1", "0", "0"}) << false
            << texts({"1,250.00", "25.00", "50.00", "75.00", "1", "1", "0.00", "0.00"});
    }
    void unitConversion()
    {
        QFETCH(FormatFieldTexts, before);
        QFETCH(bool, toInches);
        QFETCH(FormatFieldTexts, after);
        FormatFieldTexts fields = before;
        const bool converted = convertFieldsToUnit(fields, toInches, C);
        // The return value must tell whether the fields changed, so rows with equal before and
        // after expect false.
        QCOMPARE(converted, after != before);
        QCOMPARE(fields, after);
    }

    void applyStep()
    {
        // The starting values differ from one another and from the typed ones, which shows for
        // each field whether it was set, reset or kept.
        SheetFormat format;
        format.LeftMargin = 1;
        format.TopMargin = 2;
        format.LabelWidth = 3;
        format.Rows = 7;
        format.Columns = 8;
        format.RowGap = 9;
        format.CropMarks = 1;
        // Unusable text has three outcomes: the left margin falls to 0, the columns to 1, and the
        // row gap keeps its earlier 9. The width is 1234.5 x 1440 = 1777680.
        applyFields(texts({"1.2.3", "0.50", "1,234.50", "2", "2.5", "x", "0.125", "abc"}), true,
                    false, format, C);
        QCOMPARE(format.LeftMargin, 0.0f); // not a number: the 0 of the reset stays
        QCOMPARE(format.TopMargin, 720.0f);
        QCOMPARE(format.LabelWidth, 1777680.0f); // thousands separators allowed
        QCOMPARE(format.LabelHeight, 2880.0f);
        QCOMPARE(format.Rows, qint16(2));    // halves to even
        QCOMPARE(format.Columns, qint16(1)); // the 1 of the reset
        QCOMPARE(format.ColumnGap, 180.0f);
        QCOMPARE(format.RowGap, 9.0f); // kept from before
        QVERIFY(format.UnitInches && !format.UnitMillimetres);
        QCOMPARE(format.CropMarks, qint16(1));

        // Millimetres use the factor 57.6, so 10 becomes 576 twips, and both unit flags must swap
        // together.
        applyFields(texts({"6.25", "0", "10", "8", "1", "1", "0", "0"}), false, true, format, C);
        QCOMPARE(format.LeftMargin, 360.0f);
        QCOMPARE(format.LabelWidth, 576.0f);
        QVERIFY(!format.UnitInches && format.UnitMillimetres);
    }

    // The expected number is the index of the first unusable field, with -1 for none. Where
    // several are empty the lowest index wins: a blank at 4 is reported before the empty gaps at 6
    // and 7.
    void missingData_data()
    {
        QTest::addColumn<FormatFieldTexts>("fields");
        QTest::addColumn<int>("missing");
        QTest::newRow("all filled") << texts({"1", "1", "1", "1", "1", "1", "1", "1"}) << -1;
        QTest::newRow("row gap empty") << texts({"1", "1", "1", "1", "1", "1", "1", ""}) << 7;
        QTest::newRow("blank counts as empty")
            << texts({"1", "1", "1", "1", "  ", "1", "", ""}) << 4;
        QTest::newRow("not a number as a whole counts as empty")
            << texts({"1", "12.1.55", "1", "1", "1", "1", "", ""}) << 1;
        QTest::newRow("grouped thousands are a number")
            << texts({"1,000.50", "1", "1", "1", "1", "1", "1", "."}) << 7;
    }
    void missingData()
    {
        QFETCH(FormatFieldTexts, fields);
        QFETCH(int, missing);
        QCOMPARE(firstMissingField(fields).value_or(-1), missing);
    }
};

VX_TEST(FormTemplates)

#include "tst_formtemplates.moc"
