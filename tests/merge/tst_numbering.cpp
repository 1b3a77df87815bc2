// Serial numbers from a starting value and the count of labels taken up.
#include "merge/numbering.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

class Numbering : public QObject
{
    Q_OBJECT
private slots:
    void next_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("beeps");
        const auto row = [](const char *name, const char *start, qint64 count, const char *expected,
                            bool beeps = false) {
            QTest::newRow(name) << QString::fromLatin1(start) << count
                                << QString::fromLatin1(expected) << beeps;
        };
        row("number, first label", "123", 0, "123");
        row("number", "123", 1, "124");
        row("number reaches its width", "123", 876, "999");
        row("number wraps to zeros", "123", 877, "000");
        row("leading zeros kept", "0001", 1, "0002");
        row("prefix", "AA123", 1, "AA124");
        row("prefix, width grows", "AA123", 877, "AA1000");
        row("suffix", "123XX", 1, "124XX");
        row("suffix, width grows", "123XX", 877, "1000XX");
        row("embedded", "AA123XX", 1, "AA124XX");
        row("embedded with zeros", "AA0001XX", 1, "AA0002XX");
        row("embedded with zeros, last in width", "AA0001XX", 9998, "AA9999XX");
        row("embedded with zeros wraps", "AA0001XX", 9999, "AA0000XX");
        row("only the last run counts", "A1B2", 1, "A1B3");
        row("hyphen is not a sign", "X-09", 1, "X-10");
        row("hyphen, wraps", "X-09", 91, "X-00");
        row("fraction", "12.5", 1, "13.5");
        row("no digits", "ABC", 5, "");
        row("empty", "", 3, "");
        row("negative number cannot take a 1 in front", "-5", 1, "", true);
        row("number with a leading blank", " 5", 1, "", true);
        // Labels beyond 32767 keep counting.
        row("count above 16 bits", "A00001", 40000, "A40001");
        row("count above 16 bits, number", "000000", 70000, "070000");
        row("count above 32 bits", "N1", 5000000000LL, "N5000000001");
        row("13 leading-zero digits are not kept to width", "X0000000000001", 1, "X1000000000002");
        row("long run added exactly", "ID123456789012345678901", 1, "ID123456789012345678902");
        row("long number keeps its width", "00000000000000000009", 1, "00000000000000000010");
        row("negative count", "A1", -1, "", true);
    }
    void next()
    {
        QFETCH(QString, start);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QFETCH(bool, beeps);
        int beepCount = 0;
        QCOMPARE(NextSerialNumber(start, count, [&] { ++beepCount; }), expected);
        QCOMPARE(beepCount, beeps ? 1 : 0);
    }

    void silentWithoutBeep() { QCOMPARE(NextSerialNumber(QStringLiteral("-5"), 1), QString()); }
};

VX_TEST(Numbering)
#include "tst_numbering.moc"
