// A spreadsheet cell's number as the sheet shows it: its number format code (built-in or
// custom) applied to the value, dates and times included.
#pragma once

#include <QString>

namespace vx {

// The code of a built-in number format of a workbook; empty for an unknown one, which shows
// as General.
QString builtinNumberFormat(int id);

// Whether a format code shows dates or times (days counted from the workbook's epoch).
bool isDateFormat(const QString &code);

// The number in the format, as the sheet shows it. A date format takes the value as days
// since the epoch (1899-12-30, or 1904-01-01 when date1904), its fraction as the time of day.
// General and codes the program does not understand show the plain number.
QString formatNumber(double value, const QString &code, bool date1904 = false);

// A number as General shows it: up to 15 significant digits, no trailing zeros.
QString generalNumber(double value);

} // namespace vx
