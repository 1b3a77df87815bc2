// The rotated text control of rotated text objects: one line of text in its font and
// colour, turned by 0, 90, 180 or 270 degrees, drawn inside a box on any painter.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace vx {

struct RotatedTextComponent
{
    QString Caption;
    QString FontName = QStringLiteral("Arial");
    float FontSize = 9; // points
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
    quint32 ForeColor = 0;           // 0x00BBGGRR
    quint32 BackColor = 0x00FFFFFFu; // kept and saved with the form
    qint16 BackStyle = 0;            // 0 transparent, 1 filled with BackColor
    qint32 Angle = 0;                // degrees counter-clockwise: 90 reads upward
    qint32 Property8 = 0;            // kept and saved with the form, not interpreted

    // The control's font.
    QFont font() const;
    // The caption's width and height in twips before turning, as the screen measures it.
    QSizeF captionSize() const;

    // Draws the caption turned by Angle, centred in the box. The painter's coordinates must
    // be twips (the design surface and the print job both work in twips); the font keeps
    // its point size on any device and under any scaling of those twips.
    void draw(QPainter &painter, const QRectF &box) const;

    // Prints into a rectangle of the page given in twips from the device's top-left
    // corner, whatever coordinates the painter was left in.
    void print(QPainter &painter, const QRectF &pageRect) const;

    bool operator==(const RotatedTextComponent &) const = default;
};

} // namespace vx
