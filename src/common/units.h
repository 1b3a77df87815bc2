// Lengths: twips (1440 to the inch) and what they turn into, points, screen pixels and a
// device's dots. Every conversion of the program is one of these.
#pragma once

#include <QMarginsF>
#include <QRect>
#include <QSizeF>
#include <cmath>

namespace vx {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPoint = 20.0;
// The program counts an inch as 25 mm: 57.6 twips to the millimetre, 576 to the centimetre.
inline constexpr double TwipsPerMillimetre = 57.6;
inline constexpr double TwipsPerCentimetre = 576.0;
// A millimetre as a ruler measures it, for what others measured (label products, modules).
inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double TrueTwipsPerMillimetre = TwipsPerInch / MillimetresPerInch;
// The resolution taken when a device gives none.
inline constexpr double DefaultDotsPerInch = 96.0;

constexpr double pointsToTwips(double points)
{
    return points * TwipsPerPoint;
}
constexpr double twipsToPoints(double twips)
{
    return twips / TwipsPerPoint;
}
inline QSizeF pointsToTwips(const QSizeF &points)
{
    return points * TwipsPerPoint;
}
inline QMarginsF pointsToTwips(const QMarginsF &points)
{
    return points * TwipsPerPoint;
}
inline QSizeF twipsToPoints(const QSizeF &twips)
{
    return twips / TwipsPerPoint;
}

// Twips one dot covers on a device of the given resolution (15 at 96 dpi).
constexpr double twipsPerDot(double dotsPerInch)
{
    return TwipsPerInch / dotsPerInch;
}
constexpr double dotsPerTwip(double dotsPerInch)
{
    return dotsPerInch / TwipsPerInch;
}
constexpr double dotsToTwips(double dots, double dotsPerInch)
{
    return dots * TwipsPerInch / dotsPerInch;
}
constexpr double twipsToDots(double twips, double dotsPerInch)
{
    return twips * dotsPerInch / TwipsPerInch;
}

// Whole pixels for a length in twips at twipsPerPixel, rounded to the nearest.
inline int twipsToPixels(double twips, double twipsPerPixel)
{
    return int(std::lround(twips / twipsPerPixel));
}
// A rectangle given in twips as whole pixels, each figure rounded on its own.
inline QRect twipsToPixels(double left, double top, double width, double height,
                           double twipsPerPixel)
{
    return {twipsToPixels(left, twipsPerPixel), twipsToPixels(top, twipsPerPixel),
            twipsToPixels(width, twipsPerPixel), twipsToPixels(height, twipsPerPixel)};
}

// The point size to give a font drawn on a painter that counts in twips over a device of
// dotsPerInch: Qt turns points into the device's dots, so the size is scaled to come out as
// 20 units per point. A device without a resolution counts as 96 dpi.
constexpr double twipsFontPointSize(double points, double dotsPerInch)
{
    return points * TwipsPerInch / (dotsPerInch > 0 ? dotsPerInch : DefaultDotsPerInch);
}

} // namespace vx
