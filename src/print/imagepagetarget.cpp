// Pages as pictures.
#include "print/imagepagetarget.h"

#include "common/units.h"

#include <cmath>

namespace vx {

ImagePageTarget::ImagePageTarget(const QSizeF &paperTwips, double dotsPerInch,
                                 const QPointF &printableOffset)
    : m_paper(paperTwips), m_dpi(dotsPerInch), m_offset(printableOffset)
{
}

bool ImagePageTarget::startPage()
{
    // The painter must let go of the previous page before the list grows, because appending may
    // move the picture it draws on.
    if (m_painter.isActive())
        m_painter.end();
    // Rounded up so that a partial dot at the edge is kept: 11906 twips at 96 dpi are 793.7 dots,
    // giving 794.
    const QSize pixels(int(std::ceil(twipsToDots(m_paper.width(), m_dpi))),
                       int(std::ceil(twipsToDots(m_paper.height(), m_dpi))));
    QImage page(pixels, QImage::Format_RGB32);
    // The picture's resolution is the one fonts are sized with.
    const int dotsPerMetre = int(std::lround(m_dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    page.fill(Qt::white);
    m_pages.append(std::move(page));
    if (!m_painter.begin(&m_pages.last()))
        return false;
    // Set after begin(), which resets the painter's state, so every page needs it again.
    setTwipsTransform(m_painter, m_dpi, origin(), scale());
    return true;
}

bool ImagePageTarget::begin()
{
    m_pages.clear();
    return startPage();
}

bool ImagePageTarget::newPage() { return startPage(); }

bool ImagePageTarget::end()
{
    if (m_painter.isActive())
        m_painter.end();
    return true;
}

// Pages drawn so far stay in pages().
void ImagePageTarget::abort() { end(); }

} // namespace vx
