// PostNET bars: digits taken, check digit, patterns and geometry.
#include "barcodes/postnet.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {

// The code as the bars show it: 1 for a full bar, 0 for a half bar, one blank after the
// start frame bar and after every digit.
QString barBits(const QList<QRectF> &bars)
{
    QString bits;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        // Any height other than the full one reads as a half bar; geometry() checks the real
        // heights.
        bits += bars[i].height() == Postnet::FullBarHeight ? u'1' : u'0';
        // Bar 0 is the start frame and each digit takes five bars, so digits end at bars 5, 10, 15
        // and so on. The size check avoids a trailing blank when the list ends there.
        if (i % 5 == 0 && i + 1 < bars.size())
            bits += u' ';
    }
    return bits;
}

} // namespace

class PostnetCode : public QObject
{
    Q_OBJECT
private slots:
    void bits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bits");
        // The check digit lifts the digit sum to a multiple of 10: 1+3+5+7+9 is 25, so 5 is added.
        QTest::newRow("ZIP code, check digit 5") << "13579"
                                                 << "1 00011 00110 01010 10001 10100 01010 1";
        QTest::newRow("ZIP+4 with hyphen, check digit 5")
            << "12345-6789"
            << "1 00011 00101 00110 01001 01010 01100 10001 10010 10100 01010 1";
        // The sum is already 10, so the check digit is 0, not 10.
        QTest::newRow("digit sum a multiple of 10, check digit 0")
            << "55 000"
            << "1 01010 01010 11000 11000 11000 11000 1";
        QTest::newRow("letters and blanks dropped") << "ZIP 1x3579"
                                                    << "1 00011 00110 01010 10001 10100 01010 1";
        // Only 5, 9 or 11 digits make a code. These rows lie just beside those lengths and give no
        // bars at all.
        QTest::newRow("4 digits") << "1234"
                                  << "";
        QTest::newRow("6 digits") << "123456"
                                  << "";
        QTest::newRow("10 digits") << "1234567890"
                                   << "";
        QTest::newRow("12 digits") << "123456789012"
                                   << "";
        QTest::newRow("empty field") << ""
                                     << "";
    }
    void bits()
    {
        QFETCH(QString, text);
        QFETCH(QString, bits);
        QCOMPARE(barBits(postnetBars(text)), bits);
    }

    // Every digit has exactly two full bars and no two digits share a pattern.
    void digitPatterns()
    {
        // Eleven digits once the hyphen is dropped, plus the check digit, make 12 groups of five
        // and two frame bars: 62.
        const QList<QRectF> bars = postnetBars(QStringLiteral("0123456789-0"));
        QCOMPARE(bars.size(), 62);
        QSet<QString> seen;
        const QStringList groups = barBits(bars).split(u' ');
        // Skips the first and last groups, which are the single frame bars.
        for (qsizetype i = 1; i + 1 < groups.size(); ++i) {
            QCOMPARE(groups[i].count(u'1'), 2);
            seen.insert(groups[i]);
        }
        // Twelve groups but ten patterns, as 0 is typed twice and the check digit 5 (sum 45)
        // repeats a typed digit.
        QCOMPARE(seen.size(), 10);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("width");
        // Five digits and the check digit give 6 * 5 + 2 = 32 bars. The last starts at 31 * 66 =
        // 2046 and is 24 wide, ending at 2070.
        QTest::newRow("ZIP") << "12345" << 32 << 2070.0;
        QTest::newRow("ZIP+4") << "123456789" << 52 << 3390.0;
        QTest::newRow("delivery point") << "12345678901" << 62 << 4050.0;
    }
    void geometry()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(qreal, width);
        const QList<QRectF> bars = postnetBars(text);
        // Must come before first() and last(), which need a list that is not empty.
        QCOMPARE(bars.size(), count);
        QCOMPARE(bars.first().left(), 0.0);
        QCOMPARE(bars.last().right(), width);
        for (qsizetype i = 0; i < bars.size(); ++i) {
            const QRectF &bar = bars[i];
            // Bars repeat every 66: 24 of bar and 42 of gap, also between digits.
            QCOMPARE(bar.left(), 66.0 * i);
            QCOMPARE(bar.width(), 24.0);
            QCOMPARE(bar.bottom(), 180.0); // standing on the baseline
            // With the bottom at 180, these tops mean bars 180 or 72 high.
            QVERIFY(bar.top() == 0.0 || bar.top() == 108.0);
        }
    }
};

VX_TEST(PostnetCode)
#include "tst_postnet.moc"
