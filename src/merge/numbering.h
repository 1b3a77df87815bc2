// Serial numbers for numbering captions: the value a label prints from the starting value.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace vx {

struct SerialNumber
{
    QString text;
    // The start keeps its width (it has a leading zero) and the number outgrew it: the
    // digits started again from zeros, so numbers of earlier labels come again.
    bool wrapped = false;
};

// The starting value advanced by count (0 for the first label a job takes up). A start
// that is a number counts as a whole, otherwise its last run of digits does. A number
// with a leading zero keeps its width, every digit a placeholder, and wraps to zeros when
// it outgrows it; one without grows (99 and 1 give 100). Empty when the start has no
// digits; nothing when the start cannot be computed with.
std::optional<SerialNumber> serialNumber(const QString &text, qint64 count);

// serialNumber's text; empty with a beep when the start cannot be computed with.
QString NextSerialNumber(const QString &text, qint64 count, const std::function<void()> &beep = {});

// The first count at which a start that keeps its width wraps to zeros; nothing when it
// never does.
std::optional<qint64> firstWrappingCount(const QString &text);

// Where such a start wraps, for messages: "0001" goes from 9999 back to 0000 at label
// 10000 (labels counted from 1). Empty for a start that never wraps.
QString wrappingDescription(const QString &text);

} // namespace vx
