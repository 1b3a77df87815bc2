// PostNET bar codes: the bars of a ZIP, ZIP+4 or delivery point code with its check digit.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace vx {

namespace Postnet {
inline constexpr qreal BarWidth = 24;
inline constexpr qreal BarPitch = 66; // left edge to left edge: the bar and a space of 42
inline constexpr qreal FullBarHeight = 180;
inline constexpr qreal HalfBarHeight = 72;
inline constexpr qreal Baseline = 180; // below the object's top; every bar stands on it
} // namespace Postnet

// The bars for the digits of text (every other character is ignored), in twips from the
// object's top-left corner: a frame bar, five bars per digit and for the check digit, and
// a frame bar. Nothing unless the text holds 5, 9 or 11 digits. The size never changes.
QList<QRectF> postnetBars(const QString &text);

} // namespace vx
