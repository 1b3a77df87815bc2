// Setting a painter's transform, pen, brush and font back after drawing, without a PDF state.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace vx {

// What save() and restore() keep of a painter for one object's drawing, set back when this
// goes. restore() hands the old state to a PDF at once, which then writes a graphics state
// with nothing drawn in it; setting the values back leaves them to the next drawing, which
// brings its own. Nothing else (clip, opacity, hints) may be changed meanwhile.
class PainterState
{
public:
    explicit PainterState(QPainter &painter)
        : m_painter(painter), m_transform(painter.worldTransform()), m_pen(painter.pen()),
          m_brush(painter.brush()), m_font(painter.font())
    {
    }
    ~PainterState()
    {
        m_painter.setWorldTransform(m_transform);
        m_painter.setPen(m_pen);
        m_painter.setBrush(m_brush);
        if (m_painter.font() != m_font)
            m_painter.setFont(m_font);
    }
    PainterState(const PainterState &) = delete;
    PainterState &operator=(const PainterState &) = delete;

private:
    QPainter &m_painter;
    const QTransform m_transform;
    const QPen m_pen;
    const QBrush m_brush;
    const QFont m_font;
};

} // namespace vx
