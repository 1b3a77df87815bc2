// Recording and replaying a page at the picture's own resolution.
#include "print/pagepicture.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace vx {

int PagePicture::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return DotsPerInch;
    default:
        return QPicture::metric(metric);
    }
}

void replayPage(QPainter &painter, const PagePicture &page, double pixelsPerInch,
                const QRect &area)
{
    if (area.isEmpty())
        return;
    // Qt replays a picture's geometry and fonts against its own default resolution (a plain
    // QPicture's): an image of that resolution takes the page's pixels as they are, and the
    // painter's scale brings them to the painter's.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMetre = int(std::lround(QPicture().logicalDpiY() / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::transparent);
    {
        QPainter onImage(&image);
        onImage.setRenderHints(painter.renderHints());
        onImage.translate(-area.topLeft());
        const double scale = pixelsPerInch / PagePicture::DotsPerInch;
        onImage.scale(scale, scale);
        onImage.drawPicture(0, 0, page);
    }
    painter.drawImage(area.topLeft(), image);
}

} // namespace vx
