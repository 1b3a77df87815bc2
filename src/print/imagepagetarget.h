// Pages drawn into pictures held in memory: for looking at what a job prints.
#pragma once

#include "print/pagetarget.h"

#include <QImage>
#include <QList>
#include <QPainter>

namespace vx {

class ImagePageTarget : public PageTarget
{
public:
    // Each page a picture of the whole paper at the resolution; the printable area starts
    // at the offset from its corner.
    ImagePageTarget(const QSizeF &paperTwips, double dotsPerInch,
                    const QPointF &printableOffset = {360, 360});

    const QList<QImage> &pages() const { return m_pages; }

    QSizeF pageSize() const override { return m_paper; }
    QPointF printableOffset() const override { return m_offset; }
    double dotsPerInch() const override { return m_dpi; }
    bool begin() override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    QPainter *painter() override { return &m_painter; }

private:
    bool startPage();

    QSizeF m_paper;
    double m_dpi;
    QPointF m_offset;
    QList<QImage> m_pages;
    QPainter m_painter;
};

} // namespace vx
