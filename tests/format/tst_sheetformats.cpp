// The standard formats and the start-up format.
#include "common/textfile.h"
#include "format/formtemplate.h"
#include "format/standardformats.h"
#include "support/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {
// Finds a standard format by the beginning of its menu text, with the & of the shortcut. The
// result is dereferenced unchecked, so the prefix must belong to an existing format.
const StandardFormat &byMenu(const char *prefix)
{
    return *standardFormatNamed(QString::fromUtf8(prefix));
}
} // namespace

// Checks the table of standard formats row by row, then what a format leaves alone when it is
// applied over another, and last the two ways a start-up format comes about: read from a template
// file, or worked out from a given surface.
class SheetFormats : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        // The full menu text, shortcut mark and quotes included, since table() looks for an exact
        // match.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<double>>("values"); // margins, size, rows, columns, gaps
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QString>("caption");
        // The name gives height before width, the values width before height: 5040 twips are 3½
        // inches and 2880 are 2. Then come 5 rows and 2 columns. The blanks at the end belong to
        // the caption and are compared too.
        QTest::newRow("business cards")
            << QStringLiteral("&Business Cards (2'' x 3½'')")
            << QList<double>{1080, 720, 5040, 2880, 5, 2, 0, 0} << true
            << QStringLiteral("Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)") +
                   QString(31, ' ');
        // The menu text writes inches with a double quote, the caption with two apostrophes and
        // two blanks before the columns. Both are compared letter by letter.
        QTest::newRow("very small labels")
            << QStringLiteral("&Very Small Labels (½\" x 1¾\")")
            << QList<double>{400, 720, 2520, 720, 20, 4, 453, 0} << true
            << QStringLiteral("Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) ") +
                   QString(31, ' ');
        QTest::newRow("medium labels")
            << QStringLiteral("&Medium Labels (1 1/3'' x 4'')")
            << QList<double>{360, 1200, 5760, 1920, 7, 2, 180, 0} << true
            << QStringLiteral("Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) ") +
                   QString(31, ' ');
        QTest::newRow("A4 in millimetres")
            << QStringLiteral("A&4 (297 mm x 210 mm)")
            << QList<double>{360, 360, 11376, 16387, 1, 1, 33, 44} << false
            << QStringLiteral("Form Editor  (A4 Letter Size 297 mm x 210 mm) ") + QString(31, ' ');
        // The label is half an inch smaller each way than the sheet: 9720 twips are 6¾ inches,
        // 14400 are 10.
        QTest::newRow("executive has 30 blanks")
            << QStringLiteral("&Executive (10½\" x 7¼\")")
            << QList<double>{360, 360, 9720, 14400, 1, 1, 33, 44} << true
            << QStringLiteral("Form Editor (Executive Letter 10½'' x 7¼'')") + QString(30, ' ');
    }
    void table()
    {
        QFETCH(QString, menu);
        QFETCH(QList<double>, values);
        QFETCH(bool, inches);
        QFETCH(QString, caption);
        const StandardFormat *found = nullptr;
        for (const StandardFormat &f : standardFormats())
            if (f.menuText() == menu)
                found = &f;
        QVERIFY(found);
        // Gaps 33 and 44 stand for "whatever the previous format had".
        SheetFormat format;
        format.ColumnGap = 33;
        format.RowGap = 44;
        // The units start out the wrong way round, so applyTo passes only if it sets both flags
        // itself.
        format.UnitInches = !inches;
        format.UnitMillimetres = inches;
        format.CropMarks = 1;
        found->applyTo(format);
        const QList<double> got = {format.LeftMargin,  format.TopMargin,    format.LabelWidth,
                                   format.LabelHeight, double(format.Rows), double(format.Columns),
                                   format.ColumnGap,   format.RowGap};
        // Whole twips of this size fit a float exactly, so the lists can be compared without a
        // tolerance.
        QCOMPARE(got, values);
        QCOMPARE(format.UnitInches, inches);
        QCOMPARE(format.UnitMillimetres, !inches);
        QCOMPARE(format.CropMarks, qint16(1));
        QCOMPARE(found->captionText(), caption);
    }

    // One format goes through three choices in a row. Large Labels sets the gaps to 180 and 0,
    // Letter has a single label and leaves them, and Business Cards sets the column gap back to 0.
    void singleSheetsKeepTheGaps()
    {
        SheetFormat format;
        byMenu("&Large Labels").applyTo(format);
        byMenu("Le&tter").applyTo(format);
        QCOMPARE(format.ColumnGap, 180.0f);
        QCOMPARE(format.RowGap, 0.0f);
        byMenu("&Business Cards").applyTo(format);
        QCOMPARE(format.ColumnGap, 0.0f);
        QCOMPARE(standardFormats().size(), size_t(11));
    }

    void startupFormat_data()
    {
        QTest::addColumn<QByteArray>("file");      // empty: no file
        QTest::addColumn<QList<double>>("values"); // margins, size, rows, columns
        QTest::addColumn<int>("units");            // 1 inches, 2 millimetres
        // The values are those startupFormat() puts in beforehand, so they show that a missing
        // file changes nothing.
        QTest::newRow("no file: untouched") << QByteArray() << QList<double>{1, 2, 3, 4, 5, 6} << 1;
        // The lines are the inch flag, the millimetre flag, then margins, size, rows and columns.
        // What follows them is not read at start-up.
        QTest::newRow("business card template")
            << QByteArray(
                   "True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n0\r\n0\r\n0\r\n\r\n")
            << QList<double>{1080, 720, 5040, 2880, 5, 2} << 1;
        // The buffer keeps the last line read, so it fills every field that follows.
        QTest::newRow("short file repeats its last line")
            << QByteArray("False\r\nTrue\r\n400\r\n500")
            << QList<double>{400, 500, 500, 500, 500, 500} << 2;
        // A number is read as far as it goes: "10mm" gives 10, "x" and "five" give 0. Columns are
        // whole, so "2.5" becomes 2.
        QTest::newRow("non-numeric lines give 0")
            << QByteArray("True\r\nFalse\r\nx\r\n10mm\r\n5040\r\n2880\r\nfive\r\n2.5\r\n")
            << QList<double>{0, 10, 5040, 2880, 0, 2} << 1;
    }
    void startupFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<double>, values);
        QFETCH(int, units);
        QTemporaryDir dir;
        const QString path = dir.filePath("DEFAULT.fmt");
        if (!file.isEmpty())
            QVERIFY(writeFileBytes(path, file));
        // Filled by position, with a different number in each field, so a value that lands in the
        // wrong one shows up. The 7 and 8 are the gaps.
        SheetFormat format{1, 2, 3, 4, 5, 6, 7, 8, true, false, 0, {}};
        // The result tells whether there was a file, not whether its content made sense: the short
        // and the non-numeric files count as read.
        QCOMPARE(readStartupFormat(path, format), !file.isEmpty());
        const QList<double> got = {format.LeftMargin,  format.TopMargin,    format.LabelWidth,
                                   format.LabelHeight, double(format.Rows), double(format.Columns)};
        QCOMPARE(got, values);
        QCOMPARE(format.UnitInches, units == 1);
        QCOMPARE(format.UnitMillimetres, units == 2);
        QCOMPARE(format.ColumnGap, 7.0f); // gaps are not read at start-up
    }

    void fallbackIsTheVisibleSurface()
    {
        SheetFormat format;
        // The label is the surface less 120 twips each way: 15600 - 120 = 15480 and 13815 - 120 =
        // 13695.
        applyFallbackFormat(format, 15600, 13815);
        QCOMPARE(format.LabelWidth, 15480.0f);
        QCOMPARE(format.LabelHeight, 13695.0f);
        QCOMPARE(format.LeftMargin, 720.0f);
        QCOMPARE(format.Rows, qint16(1));
    }
};
VX_TEST(SheetFormats)

#include "tst_sheetformats.moc"
