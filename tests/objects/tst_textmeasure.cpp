// Measuring captions: whether a caption is wider than a width agrees with its measured width.
#include "objects/textmeasure.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// Checks, for each caption and type size of the data table, that the yes or no of widerThan is the
// same as comparing the fully measured width with a limit. The data function fills the rows, and
// the test builds each row's font and repeats the comparison at two resolutions. No row expects a
// fixed number of twips, so the test does not depend on the widths of one particular font.
class TextMeasureTest : public QObject
{
    Q_OBJECT
private slots:
    void widerThanAgreesWithTheMeasure_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::newRow("a merged name") << QStringLiteral("Customer 10000") << 9.0;
        QTest::newRow("kerned pairs") << QStringLiteral("AVAVAVAV To Ty WA") << 12.0;
        QTest::newRow("lines, the last widest")
            << QStringLiteral("ab\r\n12 Market Street\r\nSpringfield, IL 62701-1234") << 9.0;
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rbb\nWWWWWWWWWWW") << 10.0;
        QTest::newRow("accents") << QStringLiteral("Müller-Lüdenscheidt Straße") << 9.0;
        QTest::newRow("a script the font lacks") << QStringLiteral("名前 Name 住所") << 9.0;
        QTest::newRow("a tab") << QStringLiteral("Name\tStreet") << 9.0;
        QTest::newRow("large type") << QStringLiteral("WIDE LETTERS") << 48.0;
        QTest::newRow("empty") << QString() << 9.0;
    }
    void widerThanAgreesWithTheMeasure()
    {
        QFETCH(QString, caption);
        QFETCH(double, points);
        const QFont font = objectFont(QStringLiteral("Arial"), points, false, false, false);
        for (const double dpi : {96.0, 144.0}) {
            const TextMeasure measure(dpi);
            const double width = measure.caption(caption, font).width();
            // Just under, at and over the width, and far beyond it.
            for (const double twips : {width - 1, width, width + 1, width * 1.2, width * 1.5 + 40,
                                       width * 10 + 100}) {
                // A caption exactly as wide as the limit is not wider, so the second limit must
                // give false. If the width is 0, the first limit is -1 and must give true.
                QCOMPARE(measure.widerThan(caption, font, twips), width > twips);
            }
        }
    }
};

VX_TEST(TextMeasureTest)
#include "tst_textmeasure.moc"
