// The recording paint device: a paint engine that keeps every primitive it is given.
#include "recordingtarget.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

namespace vx::test {

namespace {

// Appends to a list owned by the target or painter that made it. Coordinates are mapped when a
// primitive arrives, so the records no longer depend on the transform.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features makes QPainter pass primitives on as they are instead of emulating
    // them. The engine must then apply the transform itself.
    explicit RecordingEngine(QList<DrawnOp> *ops) : QPaintEngine(AllFeatures), m_ops(ops) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Called before drawing when the painter's state has changed. Only the flagged parts are taken
    // over; the others keep their last value.
    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyFont)
            m_font = state.font();
    }

    // mapRect gives an upright box: under a rotation the record is the bounding box of the turned
    // rectangle.
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(DrawnOp::Rect, m_transform.mapRect(rects[i]));
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(DrawnOp::Rect, m_transform.mapRect(QRectF(rects[i])));
    }
    // Both end points are mapped, so a line keeps its direction under a rotation.
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            DrawnOp op = make(DrawnOp::Line);
            op.line = m_transform.map(lines[i]);
            m_ops->append(op);
        }
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawEllipse(const QRectF &r) override { add(DrawnOp::Ellipse, m_transform.mapRect(r)); }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    // Only the bounding box is kept, so a test can check where a path lies but not its shape.
    void drawPath(const QPainterPath &path) override
    {
        add(DrawnOp::Path, m_transform.map(path).boundingRect());
    }
    // Recorded as a Path whatever the mode, so open polylines count as paths too.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        add(DrawnOp::Path, m_transform.map(QPolygonF(QList<QPointF>(points, points + count)))
                               .boundingRect());
    }
    // The whole pixmap is kept even when only a part of it is drawn, as the source rectangle is
    // ignored. Converting it lets tests treat pixmaps and images alike.
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &) override
    {
        DrawnOp op = make(DrawnOp::Image);
        op.rect = m_transform.mapRect(r);
        op.image = pixmap.toImage();
        m_ops->append(op);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        DrawnOp op = make(DrawnOp::Image);
        op.rect = m_transform.mapRect(r);
        op.image = image;
        m_ops->append(op);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        DrawnOp op = make(DrawnOp::Text);
        op.text = item.text();
        op.at = m_transform.map(p);
        // The item's own font replaces the one make() took from the painter's state.
        op.font = item.font();
        m_ops->append(op);
    }

private:
    // Copies the state of this moment into the record, so later changes of pen or brush leave it
    // alone. A pen 2 wide under a scale of 0.5 is recorded as 1; a cosmetic pen keeps its width.
    DrawnOp make(DrawnOp::Kind kind) const
    {
        DrawnOp op;
        op.kind = kind;
        op.pen = m_pen;
        // Pen widths in twips: the transform's scale applied to a non-cosmetic width.
        if (!m_pen.isCosmetic())
            op.pen.setWidthF(m_pen.widthF() * m_transform.m11());
        op.brush = m_brush;
        op.font = m_font;
        return op;
    }
    // Takes a box that is already mapped; the callers apply the transform.
    void add(DrawnOp::Kind kind, const QRectF &rect)
    {
        DrawnOp op = make(kind);
        op.rect = rect;
        m_ops->append(op);
    }

    QList<DrawnOp> *m_ops;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
};

} // namespace

// A device of 1440 dots per inch: a device unit is a twip.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QList<DrawnOp> *ops) : m_engine(ops) {}
    // The function is const but must give a pointer that can be written through, hence the mutable
    // engine.
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // The millimetres follow from the size in dots: 20000 / 1440 * 25.4 gives 352, and 30000
        // gives 529. At this resolution a font of 10 points is 200 units high.
        switch (m) {
        case PdmWidth: return 20000;
        case PdmHeight: return 30000;
        case PdmWidthMM: return int(20000 / 1440.0 * 25.4);
        case PdmHeightMM: return int(30000 / 1440.0 * 25.4);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable RecordingEngine m_engine;
};

RecordingTarget::RecordingTarget(const QSizeF &paper, const QPointF &printableOffset,
                                 const QMarginsF &border)
    : m_paper(paper), m_offset(printableOffset), m_border(border)
{
}

// A painter must end while its device still exists, also when a test stops in the middle of a
// page.
RecordingTarget::~RecordingTarget()
{
    if (m_painter.isActive())
        m_painter.end();
}

// Pages count from 0. A page that does not exist gives an empty list, because value() returns a
// default.
QStringList RecordingTarget::texts(int page) const
{
    QStringList result;
    for (const DrawnOp &op : pages.value(page))
        if (op.kind == DrawnOp::Text)
            result << op.text;
    return result;
}

QList<DrawnOp> RecordingTarget::ofKind(int page, DrawnOp::Kind kind) const
{
    QList<DrawnOp> result;
    for (const DrawnOp &op : pages.value(page))
        if (op.kind == kind)
            result << op;
    return result;
}

// Does nothing without an open page, so end() after abort() adds no second copy.
void RecordingTarget::closePage()
{
    if (!m_painter.isActive())
        return;
    m_painter.end();
    pages.append(m_current);
    // Emptied in place: the engine holds this list's address and records the next page into it.
    m_current.clear();
}

// Serves the first page and all later ones. The page before is stored first, so it is kept even if
// the painter cannot begin again.
bool RecordingTarget::startPage()
{
    closePage();
    // One device serves all pages.
    if (!m_device)
        m_device = std::make_unique<RecordingDevice>(&m_current);
    if (!m_painter.begin(m_device.get()))
        return false;
    // Beginning a painter resets its transform, so it is set anew for each page.
    setTwipsTransform(m_painter, 1440, origin() - printableOffset(), scale());
    return true;
}

bool RecordingTarget::begin()
{
    begun = true;
    pages.clear();
    return startPage();
}

bool RecordingTarget::newPage() { return startPage(); }

bool RecordingTarget::end()
{
    ended = true;
    closePage();
    return true;
}

// The page begun so far is kept, so tests can see what was drawn before the abort.
void RecordingTarget::abort()
{
    aborted = true;
    closePage();
}

// The operation list is declared after the device and does not exist yet at this point. Only its
// address is taken here, and nothing is recorded before the constructor is done.
RecordingPainter::RecordingPainter() : m_device(std::make_unique<RecordingDevice>(&m_ops))
{
    m_painter.begin(m_device.get());
}

RecordingPainter::~RecordingPainter()
{
    if (m_painter.isActive())
        m_painter.end();
}

// May be called again and then gives the same list, but nothing more can be drawn after the first
// call.
QList<DrawnOp> RecordingPainter::finish()
{
    if (m_painter.isActive())
        m_painter.end();
    return m_ops;
}

} // namespace vx::test
