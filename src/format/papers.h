// Paper sizes by name and in twips.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

namespace vx {

// A paper by its name ("letter", "a4", "legal", ...), letter case ignored, or by its size
// ("100x150mm", "4x6in", "288x432pt"); an invalid size when the name is unknown.
QPageSize paperByName(const QString &name);
// The name paperByName takes for the paper: its key, or its size as it was defined.
QString paperName(const QPageSize &paper);
// Twips of a paper size.
QSizeF paperTwips(const QPageSize &paper);

} // namespace vx
