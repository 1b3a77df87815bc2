// Code 39 bars: element widths per size, characters read back from the bars, and the
// characters outside the symbology.
#include "barcodes/code39.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {

bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 0.001;
}

// Reads the bars back at the element resolution: per element 1 wide, 0 narrow, and one
// "|" for every character gap, so a character without bars shows as an extra "|".
QString elementBits(const Code39Bars &code, const Code39Table &table)
{
    QString bits;
    auto addSpace = [&](qreal space) {
        if (near(space, table.narrowSpace()))
            bits += u'0';
        else if (near(space, table.wideSpace()))
            bits += u'1';
        else
            bits += QString(qRound(space / table.gap()), u'|');
    };
    qreal x = 0;
    for (const QRectF &bar : code.bars) {
        if (bar.left() > x)
            addSpace(bar.left() - x);
        bits += near(bar.width(), table.wideBar()) ? u'1' : u'0';
        x = bar.right();
    }
    if (code.width > x)
        addSpace(code.width - x);
    return bits;
}

const QString Star = QStringLiteral("010010100|");
const QString A = QStringLiteral("100001001|");
const QString B = QStringLiteral("001001001|");
const QString C = QStringLiteral("101001000|");
const QString Space = QStringLiteral("011000100|");

} // namespace

class Code39Code : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<int>("barcodeSize");
        QTest::addColumn<qreal>("narrowBar");
        QTest::addColumn<qreal>("wideBar");
        QTest::addColumn<qreal>("narrowSpace");
        QTest::addColumn<qreal>("wideSpace");
        QTest::addColumn<qreal>("gap");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("characterWidth");
        QTest::newRow("66: two thirds")
            << 66 << 10.0 << 29.0 << 19.6 << 38.6 << 16.0 << 320.0 << 201.4;
        QTest::newRow("75: three quarters")
            << 75 << 11.0 << 32.0 << 20.6 << 41.6 << 18.0 << 360.0 << 218.4;
        QTest::newRow("80: full") << 80 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
        QTest::newRow("100: full") << 100 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
        QTest::newRow("67: full") << 67 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
    }
    void sizes()
    {
        QFETCH(int, barcodeSize);
        QFETCH(qreal, narrowBar);
        QFETCH(qreal, wideBar);
        QFETCH(qreal, narrowSpace);
        QFETCH(qreal, wideSpace);
        QFETCH(qreal, gap);
        QFETCH(qreal, height);
        QFETCH(qreal, characterWidth);
        const Code39Table table(barcodeSize);
        QCOMPARE(table.narrowBar(), narrowBar);
        QCOMPARE(table.wideBar(), wideBar);
        QVERIFY(near(table.narrowSpace(), narrowSpace));
        QVERIFY(near(table.wideSpace(), wideSpace));
        QCOMPARE(table.gap(), gap);

        const Code39Bars code = code39Bars(QStringLiteral("ABC"), table);
        QCOMPARE(code.bars.size(), 25); // five characters of five bars (and four spaces)
        for (const QRectF &bar : code.bars) {
            QCOMPARE(bar.top(), 0.0); // hanging from the object's top
            QCOMPARE(bar.height(), height);
        }
        QVERIFY(near(code.width, 5 * characterWidth));
        QCOMPARE(elementBits(code, table), Star + A + B + C + Star);
    }

    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<bool>("endedEarly");
        QTest::newRow("empty draws nothing") << ""
                                             << "" << false;
        QTest::newRow("blanks only draw nothing") << "   "
                                                  << "" << false;
        QTest::newRow("inner blank is the space character")
            << "A B" << Star + A + Space + B + Star << false;
        QTest::newRow("outer blanks are encoded")
            << " A " << Star + Space + A + Space + Star << false;
        QTest::newRow("star inside is encoded") << "A*" << Star + A + Star + Star << false;
        QTest::newRow("no pattern: gap only") << "!" << Star + "|" + Star << false;
        QTest::newRow("code 99 without pattern: gap only") << "c" << Star + "|" + Star << false;
        QTest::newRow("code 100 ends the drawing") << "AdB" << Star + A << true;
        QTest::newRow("accented letter ends the drawing") << "\u00c9" << Star << true;
    }
    void characters()
    {
        QFETCH(QString, text);
        QFETCH(QString, bits);
        QFETCH(bool, endedEarly);
        const Code39Table table(100);
        const Code39Bars code = code39Bars(text, table);
        QCOMPARE(elementBits(code, table), bits);
        QCOMPARE(code.endedEarly, endedEarly);
    }

    // Each of the 44 characters has three wide elements of nine, so every character takes
    // the same width; no two share a pattern; nothing else below code 100 has one.
    void table()
    {
        const Code39Table table(100);
        const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%*");
        QSet<QByteArray> seen;
        for (int code = 0; code < 100; ++code) {
            const QByteArray &pattern = table.patterns[code];
            if (!alphabet.contains(QChar(code))) {
                QVERIFY2(pattern.isEmpty(), qPrintable(QString(QChar(code))));
                continue;
            }
            QCOMPARE(pattern.size(), 9);
            QCOMPARE(pattern.count('1'), 3);
            seen.insert(pattern);
            // After a digit, since a blank alone draws nothing.
            const Code39Bars bars = code39Bars(QLatin1Char('0') + QChar(code), table);
            QVERIFY(near(bars.width, 4 * 275.4));
        }
        QCOMPARE(seen.size(), 44);
    }

    // Other tests of this program may have filled the table first, so only its staying
    // the same is checked.
    void filledOncePerRun()
    {
        const Code39Table &first = Code39Table::forRun(66);
        const qreal height = first.barHeight;
        QCOMPARE(&Code39Table::forRun(100), &first);
        QCOMPARE(Code39Table::forRun(75).barHeight, height);
    }
};

VX_TEST(Code39Code)
#include "tst_code39.moc"
