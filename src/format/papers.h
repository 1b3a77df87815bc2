// Paper sizes by name and in twips.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

namespace vx {

// A paper by its name ("letter", "a4", "legal", ...), letter case ignored; an invalid
// size when the name is unknown.
QPageSize paperByName(const QString &name);
// Twips of a paper size.
QSizeF paperTwips(const QPageSize &paper);

} // namespace vx
