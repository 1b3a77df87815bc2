// Printing rectangles, ovals, lines, images and crop marks at a label position.
#pragma once

#include "objects/strokestyles.h"

#include <QPen>

class QPainter;

namespace vx {

class ImageComponent;
struct ImageObject;
struct LineObject;
struct PrintJobState;
struct ShapeObject;

// A line width given in screen pixels, in printer dots: (pixels x 20) div twips per pixel.
int printerLineDots(qint16 borderWidth, int twipsPerPixel);

// The pen of a border or line style at a width in twips; 0 is one device dot.
QPen borderPen(qint16 borderStyle, double widthTwips, const QColor &color);

// A Shapebox element: its box or the ellipse touching the box's four sides.
void PrintShape(QPainter &painter, const ShapeObject &shape, int p, const PrintJobState &state);
// A Linebox element: its end points are card coordinates.
void PrintLine(QPainter &painter, const LineObject &line, int p, const PrintJobState &state);
// A picture stretched into an image element's box at position p.
void PrintImage(QPainter &painter, const ImageObject &image, const ImageComponent &picture, int p,
                const PrintJobState &state);
// The ten strokes marking the label's corners and the middle of its top and bottom edges,
// in the drawing colour at one printer dot.
void DrawCropMarks(QPainter &painter, int p, const PrintJobState &state);

} // namespace vx
