// Laying out a fitted text in its box: wrapped, shrunk, cut with an ellipsis. The design
// surface, the preview of the data and the printout all take their lines from here.
#pragma once

#include "objects/textfit.h"
#include "objects/textmeasure.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace vx {

// Fitted texts are laid out at a resolution of their own, one twip a dot, so that the
// screen's resolution or hinting never moves a line break between the surface and the paper.
inline constexpr double FitDotsPerInch = 1440;

struct TextLayout
{
    QStringList lines;
    float pointSize = 0;   // the size the lines are set in
    bool shrunk = false;   // smaller than the object's own size
    bool cut = false;      // did not fit even at the smallest size: cut, with an ellipsis
    double lineSpacing = 0; // twips from one baseline to the next
};

// The text (lines at CR LF, CR or LF) in the font, laid out in a box of twips: broken
// between words when the options wrap, and set 0.5 pt smaller at a time from the font's size
// down to the smallest size until every line fits the width and the lines the height. What
// still does not fit is cut: lines past the box's height go and the last line kept ends in
// an ellipsis, as does a line too wide. At least one line is always kept.
TextLayout layoutText(const QString &text, const QFont &font, QSizeF box, const TextFit &fit,
                      const TextMeasure &measure);

// The top-left corner of line i of a layout in a box, for a line of this width (twips):
// left, right or centre (alignment 0, 1, 2) within the box's width.
double lineLeft(double boxLeft, double boxWidth, double lineWidth, qint16 alignment);

// The width of one line set in the layout's size, twips, as the layout measured it.
double layoutLineWidth(const QString &line, const QFont &font, const TextMeasure &measure);

// Draws the lines in the box on a painter whose units are twips and whose font is already
// the layout's size in those units: each at the layout's line spacing, placed by the
// alignment on the width the layout's measure gives (font: the object's own).
void drawTextLayout(QPainter &painter, const TextLayout &layout, const QFont &font,
                    const TextMeasure &measure, qint16 alignment, const QRectF &box);

struct RotatedTextObject;

// A rotated text fitted to its box: its text on one line, shrunk along the band and to the
// band's thickness, cut with an ellipsis at the smallest size.
struct RotatedFit
{
    QString caption;
    float pointSize = 0;
    bool cut = false;
};
RotatedFit fitRotatedText(const RotatedTextObject &object, const QString &text,
                          const TextFit &fit, const TextMeasure &measure);

} // namespace vx
