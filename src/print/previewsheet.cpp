// Painting a preview page straight from its picture, so no page is ever kept as an image.
#include "print/previewsheet.h"

#include "common/units.h"
#include "print/pagepicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vx {

// Draws one page, or a waiting text, at a scale given in pixels to the inch. The scale sets the
// widget's fixed size, and paperRect() gives both sizing and painting the same geometry, so the
// two agree. The paper size must be known before the first scale is set.
PreviewSheet::PreviewSheet(const QSizeF &paperTwips, QWidget *parent)
    : QWidget(parent), m_paperInches(paperTwips / TwipsPerInch)
{
    // Qt no longer clears the background, so paintEvent() must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPixelsPerInch(m_pixelsPerInch);
}

void PreviewSheet::setPage(const PagePicture *page, int number)
{
    m_page = page;
    m_number = number;
    update();
}

void PreviewSheet::setPixelsPerInch(double pixels)
{
    m_pixelsPerInch = pixels;
    setFixedSize(sizeHint());
    update();
}

double PreviewSheet::pixelsPerInchToFit(const QSize &space) const
{
    const double across = (space.width() - 2 * Surround) / m_paperInches.width();
    const double down = (space.height() - 2 * Surround) / m_paperInches.height();
    // The tighter direction wins, and the floor of 1 covers a space smaller than the surround,
    // where both values turn negative.
    return std::max(1.0, std::min(across, down));
}

double PreviewSheet::pixelsPerInchToFitWidth(int width) const
{
    return std::max(1.0, (width - 2 * Surround) / m_paperInches.width());
}

QRect PreviewSheet::paperRect() const
{
    const QSize paper(int(std::lround(m_paperInches.width() * m_pixelsPerInch)),
                      int(std::lround(m_paperInches.height() * m_pixelsPerInch)));
    return {QPoint(Surround, Surround), paper};
}

QSize PreviewSheet::sizeHint() const
{
    return paperRect().size() + QSize(2 * Surround, 2 * Surround);
}

void PreviewSheet::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The surround as grey as the scroll area's, so a page smaller than the window floats.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const QRect paper = paperRect();
    painter.fillRect(paper, Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(paper.adjusted(-1, -1, 0, 0));
    if (!m_page) {
        painter.setPen(Qt::darkGray);
        painter.drawText(paper, Qt::AlignCenter,
                         QStringLiteral("Rendering page %1\u2026").arg(m_number));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(paper.topLeft());
    // Only what is to be painted again, in the page's own pixels.
    const QRect area = paper.intersected(event->rect()).translated(-paper.topLeft());
    replayPage(painter, *m_page, m_pixelsPerInch, area);
}

} // namespace vx
