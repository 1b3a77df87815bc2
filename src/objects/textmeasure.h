// Measuring captions as the screen shows them, in twips, for sizing text boxes.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace vx {

// The most characters of one label's text that are printed or shown: far more than a label
// can hold, and a bound on the work a caption can ask for.
inline constexpr qsizetype MaxLabelText = 100000;

// Twips per screen pixel: 1440 over the screen's logical dots per inch (15 at 96 dpi).
// The resolution is the primary screen's until the window that lays out the card sets
// its own, so measuring and the window's layout never disagree.
double twipsPerPixelX();
double twipsPerPixelY();
void setScreenDotsPerInch(double dotsPerInch);

// The font an object names: family, size in points and the three styles. A usual Windows
// family the system lacks resolves to its metric-compatible Liberation face, so that a form
// written elsewhere measures and prints the same here.
QFont objectFont(const QString &name, double pointSize, bool bold, bool italic, bool underline);

// The family the system really draws a font name with ("Liberation Sans" for "Arial" where
// Arial is not installed).
QString drawnFamily(const QString &name);

// Width and height of a caption in the font, in twips, as the screen measures it. A caption
// of several lines (split at CR LF, CR or LF) is as wide as its widest line and as high as
// its lines together; both are whole screen pixels.
QSizeF measureCaption(const QString &caption, const QFont &font);

} // namespace vx
