// Number rules shared by every reader and writer: leading and strict numbers, flags,
// rounding halves to even into fixed-width fields, integer division, and number text.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vx {

// The decimal number at the start of the text: leading blanks skipped, an optional sign,
// digits, an optional full stop and fraction, an optional exponent. 0 when there is none.
double leadingNumber(QStringView text);

// The whole text, blanks around it aside, must be a number in the notation above.
std::optional<double> strictNumber(QStringView text);

// "True" or "False" in any letter case, or a number (non-zero is true).
std::optional<bool> readFlag(QStringView text);

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// Rounded halves to even; nothing when the result does not fit the field.
std::optional<qint16> toInt16(double value);
std::optional<qint32> toInt32(double value);

// Integer division as the layout arithmetic does it: both operands rounded halves to
// even, the quotient truncated toward zero. Nothing when the divisor rounds to 0.
std::optional<qint64> intDiv(double a, double b);
// Remainder with the same operand rounding; its sign follows the dividend.
std::optional<qint64> intMod(double a, double b);

// Number text as the files hold it: a full stop, no trailing zeros, no point for whole
// values, a leading zero below 1, a minus sign when negative.
QString formatSingle(float value);  // at most 7 significant digits
QString formatDouble(double value); // at most 15 significant digits
QString formatFlag(bool value);     // "True" or "False"

} // namespace vx
