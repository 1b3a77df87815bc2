// Shape, line, image and crop mark renderers: exact twips, drawn as vector shapes.
#include "print/shaperenderers.h"

#include "common/colours.h"
#include "common/painterstate.h"
#include "objects/objectrecords.h"
#include "print/labelpositions.h"
#include "print/printjobstate.h"

#include <QPainter>

namespace vx {

namespace {

// Draws a form's shapes, lines, pictures and crop marks for one label. Each renderer asks
// labelPosition for the label's corner at position p and works in twips from there. Border widths
// go from screen pixels to whole printer dots through printerLineDots and then to twips, and
// borderPen makes the pen from them.
constexpr double CornerStroke = 120;
constexpr double CentreTick = 12;
constexpr qint16 InsideSolid = 6;

} // namespace

// Integer division drops the fraction: a width of 3 at 15 twips per pixel is 60 / 15 = 4 dots, a
// width of 1 is 20 / 15 = 1. Without a positive scale the width is returned unchanged.
int printerLineDots(qint16 borderWidth, int twipsPerPixel)
{
    return twipsPerPixel > 0 ? (borderWidth * 20) / twipsPerPixel : borderWidth;
}

QPen borderPen(qint16 borderStyle, double widthTwips, const QColor &color)
{
    // Flat caps end a line exactly at its end points, and miter joins keep a rectangle's corners
    // square.
    return QPen(color, widthTwips, penStyleFor(borderStyle), Qt::FlatCap, Qt::MiterJoin);
}

void PrintShape(QPainter &painter, const ShapeObject &shape, int p, const PrintJobState &state)
{
    const bool square = shape.Tag == TagSquare;
    if (!square && shape.Tag != TagCircle)
        return;
    const LabelPosition at = labelPosition(p, state);
    const double width =
        printerLineDots(shape.BorderWidth, state.TwipsPerPixel) * state.TwipsPerDot;
    const QPen pen = borderPen(shape.BorderStyle, width, toQColor(shape.BorderColor));
    QRectF box(0, 0, shape.Width, shape.Height);
    // An inside border keeps the whole line within the box.
    if (shape.BorderStyle == InsideSolid && pen.style() != Qt::NoPen) {
        // The pen straddles the outline, so the box shrinks by half its width on each side: a line
        // of 10 twips moves each edge in by 5. A width of 0 still prints one dot, so at least half
        // a dot is taken.
        const double half = std::max(width, state.TwipsPerDot) / 2;
        box.adjust(half, half, -half, -half);
    }
    const PainterState kept(painter);
    painter.translate(double(at.x0) + shape.Left, double(at.y0) + shape.Top);
    painter.setPen(pen);
    painter.setBrush(fillBrush(shape.FillStyle, toQColor(shape.FillColor)));
    if (square)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
}

void PrintLine(QPainter &painter, const LineObject &line, int p, const PrintJobState &state)
{
    const LabelPosition at = labelPosition(p, state);
    const double width = printerLineDots(line.BorderWidth, state.TwipsPerPixel) * state.TwipsPerDot;
    painter.save();
    // Only the label's corner is added, as X1 to Y2 already count from it.
    painter.translate(at.x0, at.y0);
    painter.setPen(borderPen(line.BorderStyle, width, toQColor(line.BorderColor)));
    painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    painter.restore();
}

void PrintImage(QPainter &painter, const ImageObject &image, const ImageComponent &picture, int p,
                const PrintJobState &state)
{
    const LabelPosition at = labelPosition(p, state);
    picture.draw(painter,
                 QRectF(double(at.x0) + image.Left, double(at.y0) + image.Top, image.Width,
                        image.Height),
                 state.Renderers);
}

void DrawCropMarks(QPainter &painter, int p, const PrintJobState &state)
{
    const LabelPosition at = labelPosition(p, state);
    const double w = state.Format.LabelWidth;
    const double h = state.Format.LabelHeight;
    const double c = CornerStroke;
    // For a label 4000 twips wide the top right stroke runs from 3880 to 4000. Corner strokes stay
    // on the edges, while the centre ticks reach 12 twips beyond the label.
    const QLineF strokes[] = {
        {0, 0, c, 0},
        {0, 0, 0, c}, // top left
        {w - c, 0, w, 0},
        {w, 0, w, c}, // top right
        {0, h, c, h},
        {0, h, 0, h - c}, // bottom left
        {w - c, h, w, h},
        {w, h, w, h - c},                  // bottom right
        {w / 2, 0, w / 2, -CentreTick},    // top centre, outwards
        {w / 2, h, w / 2, h + CentreTick}, // bottom centre, outwards
    };
    const PainterState kept(painter);
    painter.translate(at.x0, at.y0);
    painter.setPen(QPen(state.DrawColor, state.TwipsPerDot, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(strokes, int(std::size(strokes)));
}

} // namespace vx
