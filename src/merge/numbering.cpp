// Serial numbers: decimal arithmetic on the digits of a starting value.
#include "merge/numbering.h"

#include "common/numbers.h"

#include <cmath>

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

// A start that is a number as a whole: read "1" + start, add, drop the first character,
// so the start's width and leading zeros are kept.
std::optional<QString> numericSerial(const QString &text, quint64 count)
{
    const QString withOne = QLatin1Char('1') + text;
    if (allDigits(text))
        return addDecimal(withOne, count).mid(1);
    // Fractions and exponents go through floating point, as they are read.
    const std::optional<double> value = strictNumber(withOne);
    if (!value)
        return std::nullopt;
    const double sum = *value + double(count);
    if (!std::isfinite(sum))
        return std::nullopt;
    return formatDouble(sum).mid(1);
}

// Otherwise the last run of digits counts.
QString embeddedSerial(const QString &text, quint64 count)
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
    QString number;
    if (digits.front() == u'0') {
        // Width kept through 10^12 + value: a run longer than 12 digits loses its padding.
        number = addDecimal(addDecimal(digits, 1'000'000'000'000ULL), count).right(digits.size());
    } else {
        number = addDecimal(digits, count);
    }
    return text.left(begin) + number + text.mid(end);
}

} // namespace

QString NextSerialNumber(const QString &text, qint64 count, const std::function<void()> &beep)
{
    // A job never takes up fewer than no labels; a negative count cannot be computed with.
    std::optional<QString> result;
    if (count >= 0) {
        if (strictNumber(text))
            result = numericSerial(text, quint64(count));
        else
            result = embeddedSerial(text, quint64(count));
    }
    if (!result) {
        if (beep)
            beep();
        return {};
    }
    return *result;
}

} // namespace vx
