// The rotated text control.
#include "objects/rotatedtextcomponent.h"

#include "common/colours.h"
#include "common/units.h"
#include "objects/textmeasure.h"

#include <QPaintDevice>
#include <QPainter>

namespace vx {

QFont RotatedTextComponent::font() const
{
    return objectFont(FontName, FontSize, FontBold, FontItalic, FontUnderline);
}

QSizeF RotatedTextComponent::captionSize() const
{
    return measureCaption(Caption, font());
}

void RotatedTextComponent::draw(QPainter &painter, const QRectF &box) const
{
    painter.save();
    if (BackStyle == 1)
        painter.fillRect(box, toQColor(BackColor));

    QFont f = font();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    f.setPointSizeF(twipsFontPointSize(FontSize, dpi));
    f.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(f);
    painter.setPen(toQColor(ForeColor));

    const int turn = ((Angle % 360) + 360) % 360;
    const bool upright = turn == 90 || turn == 270;
    // The text's own box: across the text band when it runs up or down.
    const QSizeF local = upright ? QSizeF(box.height(), box.width()) : box.size();
    painter.translate(box.center());
    // The painter turns clockwise, the angle counts the other way; the turn, not the angle,
    // is negated, as any angle a file gives may be read.
    painter.rotate(-turn);
    painter.drawText(QRectF(-local.width() / 2, -local.height() / 2, local.width(), local.height()),
                     Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, Caption);
    painter.restore();
}

void RotatedTextComponent::print(QPainter &painter, const QRectF &pageRect) const
{
    painter.save();
    painter.resetTransform();
    const QPaintDevice *device = painter.device();
    const double sx = dotsPerTwip(device ? device->logicalDpiX() : DefaultDotsPerInch);
    const double sy = dotsPerTwip(device ? device->logicalDpiY() : DefaultDotsPerInch);
    painter.scale(sx, sy);
    draw(painter, pageRect);
    painter.restore();
}

} // namespace vx
