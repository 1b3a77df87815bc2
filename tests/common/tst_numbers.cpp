// Number reading, rounding, integer arithmetic and number text.
#include "common/numbers.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// The readers take text and the arithmetic takes doubles, which it rounds first. Readers and
// integer functions that can fail return an optional, so the tests tell "no result" from a result
// of zero.
class NumberRules : public QObject
{
    Q_OBJECT
private slots:
    // The longest start of the text that forms a number counts and the rest is ignored; where
    // there is none the answer is 0, not a failure.
    void leading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "1440" << 1440.0;
        QTest::newRow("trailing letters") << "12abc" << 12.0;
        QTest::newRow("blanks, sign, exponent") << " -1.5e2x" << -150.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letter first") << "abc" << 0.0;
        QTest::newRow("fraction only") << ".5" << 0.5;
        QTest::newRow("point without digits") << "." << 0.0;
        // An exponent without digits is left out as a whole, so the reading falls back to the 7.
        QTest::newRow("incomplete exponent") << "7e" << 7.0;
        QTest::newRow("plus sign") << "+3.25" << 3.25;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        // Beyond the range of a double the result is infinity, not 0 and not the largest finite
        // number.
        QTest::newRow("huge") << "1e400" << HUGE_VAL;
    }
    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leadingNumber(text), expected);
    }

    // Unlike the lenient reading above, anything but blanks around the number refuses it. The
    // expected value of an invalid row is only a filler and is not compared.
    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");
        QTest::newRow("blanks around") << "  360 " << true << 360.0;
        QTest::newRow("negative fraction") << "-0.5" << true << -0.5;
        QTest::newRow("exponent") << "1E3" << true << 1000.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("two numbers") << "1 2" << false << 0.0;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const auto n = strictNumber(text);
        QCOMPARE(n.has_value(), valid);
        if (valid)
            QCOMPARE(*n, expected);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("text");
        // Three outcomes need three values: -1 here means the text is no flag, and must not be
        // confused with the text "-1", which reads as true.
        QTest::addColumn<int>("expected"); // -1 unchanged, 0 false, 1 true
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("upper case") << "FALSE" << 0;
        QTest::newRow("number") << "-1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("word") << "Yes" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void flags()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto f = readFlag(text);
        QCOMPARE(f.has_value() ? int(*f) : -1, expected);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        // The marker lies outside the 16-bit range, so no valid result can be mistaken for it.
        QTest::addColumn<int>("expected"); // 99999 when out of the 16-bit range
        // Halves go to the even neighbour: 85.5 to 86, but 84.5 to 84.
        QTest::newRow("85.5 up to even") << 85.5 << 86;
        QTest::newRow("84.5 down to even") << 84.5 << 84;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("below half") << 1.49 << 1;
        QTest::newRow("16-bit top") << 32767.4 << 32767;
        // The range is judged after rounding: 32767.5 goes to the even 32768, one too many, while
        // -32768.5 goes to -32768 and still fits.
        QTest::newRow("16-bit over") << 32767.5 << 99999;
        QTest::newRow("16-bit bottom") << -32768.5 << -32768;
        QTest::newRow("16-bit under") << -32769.0 << 99999;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        const auto r = toInt16(value);
        QCOMPARE(r ? int(*r) : 99999, expected);
    }

    void arithmetic_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("quotient");
        QTest::addColumn<int>("remainder");
        QTest::newRow("plain") << 1000.0 << 360.0 << 2 << 280;
        // Both operands are rounded to even before dividing: 10.5 becomes 10 and 2.5 becomes 2,
        // hence 5 and no remainder.
        QTest::newRow("operands rounded") << 10.5 << 2.5 << 5 << 0;
        // The quotient drops its fraction and the remainder takes the sign of the dividend: -7 =
        // -3 * 2 - 1, and in the next row 7 = -3 * -2 + 1.
        QTest::newRow("negative truncates to zero") << -7.0 << 2.0 << -3 << -1;
        QTest::newRow("negative divisor") << 7.0 << -2.0 << -3 << 1;
    }
    void arithmetic()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, quotient);
        QFETCH(int, remainder);
        QCOMPARE(intDiv(a, b).value(), quotient);
        QCOMPARE(intMod(a, b).value(), remainder);
    }
    void divisionByZeroGivesNothing()
    {
        // The divisor is tested after rounding: 0.4 becomes 0, so there is no quotient.
        QVERIFY(!intDiv(5, 0.4).has_value());
        QVERIFY(!intMod(5, 0).has_value());
    }

    // A single is written with up to 7 significant digits and a double with up to 15, trailing
    // zeros dropped. So 1234567.8 keeps its fraction only as a double.
    void writing_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("dbl");
        QTest::newRow("whole") << 1440.0 << "1440" << "1440";
        QTest::newRow("half") << 1080.5 << "1080.5" << "1080.5";
        QTest::newRow("below one") << 0.5 << "0.5" << "0.5";
        QTest::newRow("negative") << -120.0 << "-120" << "-120";
        QTest::newRow("metric margin") << 365.76 << "365.76" << "365.76";
        QTest::newRow("seven digits") << 1234567.8 << "1234568" << "1234567.8";
        QTest::newRow("third") << 1.0 / 3.0 << "0.3333333" << "0.333333333333333";
        QTest::newRow("small") << 0.000125 << "0.000125" << "0.000125";
        // Large whole numbers are written out in full, without an exponent.
        QTest::newRow("large") << 1e9 << "1000000000" << "1000000000";
        QTest::newRow("zero") << 0.0 << "0" << "0";
        // The sign of a negative zero is dropped, so equal values get equal text.
        QTest::newRow("negative zero") << -0.0 << "0" << "0";
    }
    void writing()
    {
        QFETCH(double, value);
        QFETCH(QString, single);
        QFETCH(QString, dbl);
        // The value is narrowed to float first. 365.76 is then no longer exact, and the limit of 7
        // digits hides the difference.
        QCOMPARE(formatSingle(float(value)), single);
        QCOMPARE(formatDouble(value), dbl);
    }
};
VX_TEST(NumberRules)

#include "tst_numbers.moc"
