// A preview page's picture, of a resolution of its own, so that a page's geometry and the
// sizes of its fonts never depend on the screen.
#pragma once

#include <QPicture>

class QPainter;
class QRect;

namespace vx {

// The page's paper, its top-left corner at (0, 0), in DotsPerInch pixels to the inch.
class PagePicture : public QPicture
{
public:
    static constexpr int DotsPerInch = 600;

protected:
    int metric(PaintDeviceMetric metric) const override;
};

// Draws a page at pixelsPerInch of the painter's pixels to the paper's inch, from the
// painter's origin, into the area given (in those pixels), whatever the painter's device's
// resolution. Texts come out at their point size while Qt's default resolution (the
// screen's, which a picture's text records count against) stays what it was when the page
// was recorded.
void replayPage(QPainter &painter, const PagePicture &page, double pixelsPerInch,
                const QRect &area);

} // namespace vx
