// Number rules shared by every reader and writer.
#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vx {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Scans a number at position pos; returns the index after it, or pos when there is none.
qsizetype scanNumber(QStringView t, qsizetype pos)
{
    qsizetype i = pos;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    // Counts the digits on both sides of the full stop, so "5." and ".5" are numbers while "." and
    // a sign alone are not.
    qsizetype digits = 0;
    while (i < n && isDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(t[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return pos;
    // The exponent is taken only when it has a digit: in "12em" the scan ends after 12 and leaves
    // the e to the rest of the text.
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        qsizetype exp = 0;
        while (j < n && isDigit(t[j])) {
            ++j;
            ++exp;
        }
        if (exp > 0)
            i = j;
    }
    return i;
}

double toDouble(QStringView t)
{
    QByteArray bytes = t.toLatin1();
    const char *begin = bytes.constData();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over. Reading the first
    // byte is valid even for empty text, as a QByteArray ends in a null.
    if (*begin == '+')
        ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, bytes.constData() + bytes.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Overflow saturates; an underflow is as good as zero.
        const bool negative = bytes.startsWith('-');
        const bool tiny = bytes.contains("e-") || bytes.contains("E-");
        return tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    Q_UNUSED(ptr);
    return value;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

template <typename Int> std::optional<Int> toInt(double value)
{
    // NaN fails every comparison, so it would pass the range test below and reach the cast.
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounding comes before the range test: for qint16, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and gives nothing.
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

std::optional<std::pair<qint64, qint64>> roundedOperands(double a, double b)
{
    auto ra = toInt<qint64>(a);
    auto rb = toInt<qint64>(b);
    // The divisor is tested after rounding, so 0.5, which rounds to 0, gives nothing as well.
    if (!ra || !rb || *rb == 0)
        return std::nullopt;
    return std::make_pair(*ra, *rb);
}

// Writes the value with at most `digits` significant digits in plain decimal notation.
QString formatDecimal(double value, int digits)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // The precision counts digits after the point, hence one less. Rounding happens here, so the
    // exponent is already right: 9.9999999 at 7 digits comes out as 1.000000e+01.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                             digits - 1);
    const std::string sci(buf, res.ptr);
    // sci is like "-1.234500e+03"
    const auto ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digitsOnly;
    for (char c : mantissa)
        if (c != '.')
            digitsOnly += c;
    // 1200 arrives as the digits 1200000 and leaves as 12; the exponent restores the zeros. At
    // least one digit is kept.
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0')
        digitsOnly.pop_back();
    if (digitsOnly == "0")
        return QStringLiteral("0");
    // The decimal point goes after (exponent + 1) digits.
    const int pointAt = exponent + 1;
    // Three cases by where the point falls. 0.00125 has exponent -3, so pointAt is -2 and two
    // zeros go before 125. 1200 has pointAt 4 and digits 12, so two zeros follow. 12.5 has pointAt
    // 2, inside its digits 125.
    std::string out;
    if (pointAt <= 0) {
        out = "0." + std::string(size_t(-pointAt), '0') + digitsOnly;
    } else if (size_t(pointAt) >= digitsOnly.size()) {
        out = digitsOnly + std::string(size_t(pointAt) - digitsOnly.size(), '0');
    } else {
        out = digitsOnly.substr(0, size_t(pointAt)) + "." + digitsOnly.substr(size_t(pointAt));
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype end = scanNumber(text, start);
    // Text with no number, such as "abc", gives 0 just as "0" does; strictNumber tells the two
    // apart.
    if (end == start)
        return 0;
    return toDouble(text.mid(start, end - start));
}

std::optional<double> strictNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype end = scanNumber(t, 0);
    // The scan must reach the end: "12pt" stops at 2 of 4 characters and gives nothing, where
    // leadingNumber would give 12.
    if (end == 0 || end != t.size())
        return std::nullopt;
    return toDouble(t);
}

std::optional<bool> readFlag(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // "-1" is true and "0.0" false; a word such as "yes" is neither and gives nothing.
    if (auto n = strictNumber(t))
        return *n != 0;
    return std::nullopt;
}

double roundHalfEven(double value)
{
    // Infinity minus its own floor is NaN, so values that are not finite return unchanged before
    // the comparisons.
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1;
    // Exactly halfway, the even neighbour is chosen: 2.5 gives 2 and 3.5 gives 4. For -2.5 the
    // floor is -3, which is odd, so the result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<qint16> toInt16(double value) { return toInt<qint16>(value); }
std::optional<qint32> toInt32(double value) { return toInt<qint32>(value); }

std::optional<qint64> intDiv(double a, double b)
{
    auto ops = roundedOperands(a, b);
    if (!ops)
        return std::nullopt;
    // 7.5 by 2 is 8 / 2 = 4, and -7 by 2 is -3.
    return ops->first / ops->second; // C++ truncates toward zero
}

std::optional<qint64> intMod(double a, double b)
{
    auto ops = roundedOperands(a, b);
    if (!ops)
        return std::nullopt;
    // -7 by 2 leaves -1, which matches the quotient -3 of intDiv.
    return ops->first % ops->second; // sign of the dividend
}

// Seven digits hide what widening a float adds: 0.1f is about 0.10000000149 as a double and is
// written 0.1.
QString formatSingle(float value) { return formatDecimal(double(value), 7); }
QString formatDouble(double value) { return formatDecimal(value, 15); }
QString formatFlag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace vx
