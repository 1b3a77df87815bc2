// Serial numbers: decimal arithmetic on the digits of a starting value.
#include "merge/numbering.h"

#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace vx {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (!isAsciiDigit(c))
            return false;
    return !text.isEmpty();
}

// digits + value, exactly, however long the digits are (no leading zeros are added or
// removed beyond what the carry needs).
QString addDecimal(QStringView digits, quint64 value)
{
    QString sum(digits.size(), u'0');
    quint64 carry = value;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const quint64 d = quint64(digits[i].unicode() - u'0') + carry % 10;
        carry = carry / 10 + d / 10;
        sum[i] = QChar(u'0' + char16_t(d % 10));
    }
    QString head;
    while (carry > 0) {
        head.prepend(QChar(u'0' + char16_t(carry % 10)));
        carry /= 10;
    }
    return head + sum;
}

// A zero before another digit is a placeholder: the number keeps its width. A zero alone
// is a number like any other.
bool keepsWidth(QStringView text)
{
    return text.size() > 1 && text[0] == u'0' && isAsciiDigit(text[1]);
}

// A start that is a number as a whole. Digits alone are added exactly; a leading zero
// keeps the width, so the number wraps to zeros when it outgrows it.
std::optional<SerialNumber> numericSerial(const QString &text, quint64 count)
{
    if (allDigits(text)) {
        const QString sum = addDecimal(text, count);
        if (!keepsWidth(text))
            return SerialNumber{sum, false};
        return SerialNumber{sum.right(text.size()), sum.size() > text.size()};
    }
    // Fractions and exponents go through floating point, as they are read. A start that
    // cannot take a 1 in front of it (a sign, a blank) is no serial number.
    const QString withOne = QLatin1Char('1') + text;
    const std::optional<double> base = strictNumber(withOne);
    const std::optional<double> value = strictNumber(text);
    if (!base || !value)
        return std::nullopt;
    if (!keepsWidth(text)) {
        const double sum = *value + double(count);
        if (!std::isfinite(sum))
            return std::nullopt;
        return SerialNumber{formatDouble(sum), false};
    }
    // "1" and the start, so that its zeros stay; its first character is dropped again.
    const double sum = *base + double(count);
    if (!std::isfinite(sum))
        return std::nullopt;
    const double unit = *base - *value; // 10 to the number of places before the point
    return SerialNumber{formatDouble(sum).mid(1), sum >= 2 * unit};
}

// Otherwise the last run of digits counts.
SerialNumber embeddedSerial(const QString &text, quint64 count)
{
    qsizetype end = text.size();
    while (end > 0 && !isAsciiDigit(text[end - 1]))
        --end;
    if (end == 0)
        return {};
    qsizetype begin = end - 1;
    while (begin > 0 && isAsciiDigit(text[begin - 1]))
        --begin;
    const QStringView digits = QStringView(text).mid(begin, end - begin);
    QString number = addDecimal(digits, count);
    bool wrapped = false;
    if (keepsWidth(digits) && number.size() > digits.size()) {
        number = number.right(digits.size());
        wrapped = true;
    }
    return {text.left(begin) + number + text.mid(end), wrapped};
}

} // namespace

std::optional<SerialNumber> serialNumber(const QString &text, qint64 count)
{
    // A job never takes up fewer than no labels; a negative count cannot be computed with.
    if (count < 0)
        return std::nullopt;
    if (strictNumber(text))
        return numericSerial(text, quint64(count));
    return embeddedSerial(text, quint64(count));
}

QString NextSerialNumber(const QString &text, qint64 count, const std::function<void()> &beep)
{
    const std::optional<SerialNumber> result = serialNumber(text, count);
    if (!result) {
        if (beep)
            beep();
        return {};
    }
    return result->text;
}

std::optional<qint64> firstWrappingCount(const QString &text)
{
    const auto wraps = [&text](qint64 count) {
        const std::optional<SerialNumber> n = serialNumber(text, count);
        return n && n->wrapped;
    };
    qint64 low = 0;
    qint64 high = std::numeric_limits<qint64>::max();
    if (!wraps(high))
        return std::nullopt;
    // Once a number has outgrown its width it stays outgrown: the first such count halves.
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (wraps(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

QString wrappingDescription(const QString &text)
{
    const std::optional<qint64> count = firstWrappingCount(text);
    if (!count)
        return {};
    return QStringLiteral("\"%1\" goes from %2 back to %3 at label %4")
        .arg(text, NextSerialNumber(text, *count - 1), NextSerialNumber(text, *count))
        .arg(*count + 1);
}

} // namespace vx
