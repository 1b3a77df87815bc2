// Stored colours (0x00BBGGRR, system colours with the high bit) as painted, and back.
#include "common/colours.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// One table serves both directions: toQColor is checked for each row, fromQColor only where the
// way back is unique.
class Colours : public QObject
{
    Q_OBJECT
private slots:
    void painted_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QColor>("painted");
        QTest::newRow("red is the low byte") << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("blue is the high byte") << 0xFF0000u << QColor(0, 0, 255);
        // Bytes are read from the low end: 0x56 is red, 0x34 green and 0x12 blue.
        QTest::newRow("mixed") << 0x123456u << QColor(0x56, 0x34, 0x12);
        QTest::newRow("system window is white") << 0x80000005u << QColor(Qt::white);
        QTest::newRow("system window text is black") << 0x80000008u << QColor(Qt::black);
        QTest::newRow("system button text is black") << 0x80000012u << QColor(Qt::black);
        QTest::newRow("other system colour is button grey") << 0x8000000Fu << QColor(0xC0, 0xC0, 0xC0);
    }
    void painted()
    {
        QFETCH(quint32, stored);
        QFETCH(QColor, painted);
        QCOMPARE(toQColor(stored), painted);
        // System colours cannot be recovered from what is painted: 0x80000008 and 0x80000012 both
        // give black, and plain black is stored as 0.
        if (!(stored & 0x80000000u))
            QCOMPARE(fromQColor(painted), stored);
    }
};

VX_TEST(Colours)
#include "tst_colours.moc"
