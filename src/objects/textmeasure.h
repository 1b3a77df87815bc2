// Measuring captions as the screen shows them, in twips, for sizing text boxes.
#pragma once

#include "common/units.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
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

// A resolution to lay text out at, and measuring with it alone: the window's thread makes
// one when a job or a check is planned and hands it on, so that no other thread asks the
// screen, which may be added, removed or rescaled meanwhile. A value; copies may measure
// on several threads at once.
class TextMeasure
{
public:
    explicit TextMeasure(double dotsPerInch = 96);
    // The resolution the window measures with now: the one it chose, else the primary
    // screen's. On the window's thread only.
    static TextMeasure ofScreen();

    double dotsPerInch() const { return m_dpi; }
    double twipsPerPixel() const { return twipsPerDot(m_dpi); }
    // As measureCaption, at this resolution.
    QSizeF caption(const QString &caption, const QFont &font) const;
    // Whether the caption is wider than the given twips, as caption() measures it; a
    // caption that cannot come near them is answered without being laid out.
    bool widerThan(const QString &caption, const QFont &font, double twips) const;
    // The font's metrics at this resolution, in its pixels (twipsPerPixel each).
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, &m_device); }

private:
    double m_dpi;
    QImage m_device; // a pixel at the resolution: fonts are laid out for it
};

} // namespace vx
