// Printing text, PostNET, bar code and rotated text objects at a label position.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPaintDevice;

namespace vx {

struct PrintJobState;
struct RotatedTextObject;
struct TextLabel;

// The font sized for a painter whose units are twips on the device: it keeps its true
// point size whatever the device's resolution.
QFont printerFont(const QFont &font, const QPaintDevice *device);

// A Textbox element at position p: its caption with import fields, numbering or as it
// stands; plain text left, right or centre aligned on its widest line, or the bars and
// modules of the code its tag names. Nothing below the page's bottom guard. Sets the drawing colour.
void PrintTextObject(QPainter &painter, const TextLabel &object, int p, PrintJobState &state);

// A Rotextbox element at position p. A field or serial number text gets a box fitted to
// it along the text, cut at the label's pitch; the element itself is not changed.
void PrintRotatedTextObject(QPainter &painter, const RotatedTextObject &object, int p,
                            PrintJobState &state);

} // namespace vx
