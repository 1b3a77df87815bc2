// Serial numbers for numbering captions: the value a label prints from the starting value.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace vx {

// The starting value advanced by count (0 for the first label a job takes up). A start
// that is a number keeps its width, wrapping to zeros when it outgrows it; otherwise the
// last run of digits counts, keeping its width when it has a leading zero. Empty when the
// start has no digits; empty with a beep when the start cannot be computed with.
QString NextSerialNumber(const QString &text, qint64 count, const std::function<void()> &beep = {});

} // namespace vx
