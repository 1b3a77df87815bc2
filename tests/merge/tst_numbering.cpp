// Serial numbers from a starting value and the count of labels taken up.
#include "merge/numbering.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// Checks the serial number made from a starting text and the count of labels before it, and the
// first count at which a zero-padded number wraps. The tables separate three outcomes: a number
// without leading zeros grows wider, one with leading zeros keeps its width and may wrap, and a
// start that cannot be counted is refused with a beep. Each row of the main table goes through
// both NextSerialNumber and serialNumber, so the two must agree on what is refused.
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
        QTest::addColumn<bool>("wraps");
        // Beeping and wrapping default to false, so only the rows where one of them happens spell
        // it out.
        const auto row = [](const char *name, const char *start, qint64 count, const char *expected,
                            bool beeps = false, bool wraps = false) {
            QTest::newRow(name) << QString::fromLatin1(start) << count
                                << QString::fromLatin1(expected) << beeps << wraps;
        };
        // A count of 0 gives the start unchanged, so the label numbered n from 1 uses count n - 1.
        row("number, first label", "123", 0, "123");
        row("number", "123", 1, "124");
        row("number reaches its width", "123", 876, "999");
        // A number without a leading zero grows as the digits of a longer start do.
        row("number grows past its width", "123", 877, "1000");
        row("one digit grows", "1", 9, "10");
        row("two nines grow", "99", 1, "100");
        row("zero alone grows", "0", 10, "10");
        row("leading zeros kept", "0001", 1, "0002");
        row("leading zeros, last in width", "0001", 9998, "9999");
        // 1 + 9999 is 10000, and only its last four digits fit the width, leaving 0000.
        row("leading zeros wrap", "0001", 9999, "0000", false, true);
        row("leading zeros wrap far, width kept", "0001", 89999, "0000", false, true);
        row("prefix", "AA123", 1, "AA124");
        row("prefix, width grows", "AA123", 877, "AA1000");
        row("suffix", "123XX", 1, "124XX");
        row("suffix, width grows", "123XX", 877, "1000XX");
        row("embedded", "AA123XX", 1, "AA124XX");
        row("embedded with zeros", "AA0001XX", 1, "AA0002XX");
        row("embedded with zeros, last in width", "AA0001XX", 9998, "AA9999XX");
        row("embedded with zeros wraps", "AA0001XX", 9999, "AA0000XX", false, true);
        row("embedded zero alone grows", "A0", 10, "A10");
        row("only the last run counts", "A1B2", 1, "A1B3");
        row("hyphen is not a sign", "X-09", 1, "X-10");
        row("hyphen, wraps", "X-09", 91, "X-00", false, true);
        // The whole part counts and the decimals stay, unlike A1B2 above, where the last run of
        // digits is the one that moves.
        row("fraction", "12.5", 1, "13.5");
        row("fraction grows", "99.5", 1, "100.5");
        row("fraction below one grows", "0.5", 10, "10.5");
        row("fraction with a leading zero keeps its width", "00.5", 1, "01.5");
        // 0 + 100 needs three digits where two are kept, so the label comes out equal to the start
        // and only the wrapped flag tells them apart.
        row("fraction with a leading zero wraps", "00.5", 100, "00.5", false, true);
        // Text without digits gives an empty result but is not refused: there is no beep, and
        // serialNumber still returns a value.
        row("no digits", "ABC", 5, "");
        row("empty", "", 3, "");
        row("negative number cannot take a 1 in front", "-5", 1, "", true);
        row("number with a leading blank", " 5", 1, "", true);
        // Labels beyond 32767 keep counting.
        row("count above 16 bits", "A00001", 40000, "A40001");
        row("count above 16 bits, number", "000000", 70000, "070000");
        row("count above 32 bits", "N1", 5000000000LL, "N5000000001");
        // The sum passes 16777216, above which a 32-bit float can no longer hold every whole
        // number.
        row("count above 24 bits, number", "016777213", 9, "016777222");
        row("13 leading-zero digits keep their width", "X0000000000001", 1, "X0000000000002");
        // Twenty-one digits are more than a 64-bit integer can hold, so the addition has to work
        // on longer numbers than that.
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
        QFETCH(bool, wraps);
        int beepCount = 0;
        QCOMPARE(NextSerialNumber(start, count, [&] { ++beepCount; }), expected);
        QCOMPARE(beepCount, beeps ? 1 : 0);
        const std::optional<SerialNumber> serial = serialNumber(start, count);
        // serialNumber has no callback and shows a refusal by returning nothing, in exactly the
        // cases where the other function beeps.
        QCOMPARE(serial.has_value(), !beeps);
        if (serial)
            QCOMPARE(serial->wrapped, wraps);
    }

    // The first label whose number starts again from zeros, for the job's warning.
    void firstWrap_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("count"); // -1: never
        // Count 9998 gives 9999, the last number that fits, so 9999 is the first count to wrap.
        QTest::newRow("four digits") << "0001" << qint64(9999);
        QTest::newRow("embedded") << "AA0001XX" << qint64(9999);
        QTest::newRow("hyphen") << "X-09" << qint64(91);
        QTest::newRow("fraction") << "00.5" << qint64(100);
        QTest::newRow("eighteen digits") << "000000000000000001" << qint64(999999999999999999LL);
        // Wrapping would take a count of 10^20 - 1, beyond the largest qint64 of about 9.2 *
        // 10^18, so no count is returned.
        QTest::newRow("twenty digits never in a job") << "00000000000000000001" << qint64(-1);
        QTest::newRow("no leading zero") << "123" << qint64(-1);
        QTest::newRow("embedded, no leading zero") << "AA123" << qint64(-1);
        QTest::newRow("no digits") << "ABC" << qint64(-1);
        QTest::newRow("cannot count") << "-5" << qint64(-1);
    }
    void firstWrap()
    {
        QFETCH(QString, start);
        QFETCH(qint64, count);
        const std::optional<qint64> found = firstWrappingCount(start);
        QCOMPARE(found.value_or(-1), count);
        // The description is empty exactly when no wrapping count exists, so it can also serve as
        // the test for a warning.
        QCOMPARE(wrappingDescription(start).isEmpty(), count < 0);
    }

    void wrappingIsDescribed()
    {
        // The label in the text counts from 1: A000 comes at count 999, which is label 1000.
        QCOMPARE(wrappingDescription(QStringLiteral("A001")),
                 QStringLiteral("\"A001\" goes from A999 back to A000 at label 1000"));
    }

    // The beep callback may be left out, and a refused start then shows only as an empty string.
    void silentWithoutBeep() { QCOMPARE(NextSerialNumber(QStringLiteral("-5"), 1), QString()); }
};

VX_TEST(Numbering)
#include "tst_numbering.moc"
