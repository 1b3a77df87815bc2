// The plain value records of the five sets: each kind carries only its own properties.
// Lengths are twips from the card's top-left corner; colours are 0x00BBGGRR.
#pragma once

#include "objects/imagecomponent.h"
#include "objects/objectkinds.h"
#include "objects/rotatedtextcomponent.h"

#include <QString>

namespace vx {

// Objects with one Group number select and move as one; a line or shape is grouped by its
// proxy. The form file keeps the groups apart from the records (formfile/grouplines.h).
inline constexpr qint32 NoGroup = 0;

// A Textbox element: a text, PostNET or bar code object, or the proxy of a line or shape.
// The template gives a transparent label, black background, window-text colour, Arial 9,
// no border.
struct TextLabel
{
    QString Caption;
    QString FontName = QStringLiteral("Arial");
    float FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    quint32 ForeColor = SystemWindowText;
    qint16 BorderStyle = 0; // 0 none, 1 single line
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool AutoSize = false; // the label takes the size of its caption
    qint16 BackStyle = 0;  // 0 transparent, 1 opaque
    quint32 BackColor = 0;
    qint16 Alignment = 0; // 0 left, 1 right, 2 centre
    QString LinkItem;     // "1" bar code, "2" PostNET, empty for the others; only files use it
    QString Tag;
    qint16 DragMode = DragLocked;
    bool Visible = false;
    qint32 Group = NoGroup;

    bool operator==(const TextLabel &) const = default;
};

// A Rotextbox element: the rotated text control and its place on the card.
struct RotatedTextObject
{
    RotatedTextComponent Control;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    QString Tag;
    qint16 DragMode = DragLocked;
    bool Visible = false;
    qint32 Group = NoGroup;

    bool operator==(const RotatedTextObject &) const = default;
};

// A Graphicsbox element: the image control and its place on the card. The tag holds the
// picture file's name, or an import field reference.
struct ImageObject
{
    ImageComponent Control;
    QString Tag;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    qint16 DragMode = DragLocked;
    bool Visible = false;
    qint32 Group = NoGroup;

    bool operator==(const ImageObject &) const = default;
};

// A Linebox element: the drawn part of a line object. The template is a horizontal line;
// the creating command always sets its ends.
struct LineObject
{
    float X1 = 0;
    float Y1 = 0;
    float X2 = 720;
    float Y2 = 0;
    qint16 BorderWidth = 1; // pixels, 1 to 6
    qint16 BorderStyle = 1; // 1 solid
    quint32 BorderColor = SystemWindowText;
    bool Visible = false;

    bool operator==(const LineObject &) const = default;
};

// A Shapebox element: the drawn part of a rectangle or oval. The template is a 720 x 720
// oval, black border, white fill.
struct ShapeObject
{
    qint16 Shape = 2; // 0 rectangle, 2 oval
    float Left = 0;
    float Top = 0;
    float Width = 720;
    float Height = 720;
    qint16 BorderWidth = 1;
    qint16 BorderStyle = 1;
    quint32 BorderColor = 0;
    qint16 FillStyle = 1; // 0 solid, 1 transparent, 2 to 7 hatch patterns
    quint32 FillColor = 0x00FFFFFFu;
    QString Tag;
    bool Visible = false;

    bool operator==(const ShapeObject &) const = default;
};

} // namespace vx
