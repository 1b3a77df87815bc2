// A page target that records what the renderers draw, in twips from the printable area's
// corner, so tests can check geometry and texts without looking at pixels.
#pragma once

#include "print/pagetarget.h"

#include <QBrush>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <memory>

namespace vx::test {

struct DrawnOp
{
    enum Kind { Text, Rect, Line, Ellipse, Path, Image };
    Kind kind = Rect;
    QString text;   // Text: what was drawn
    QPointF at;     // Text: the baseline's start
    QRectF rect;    // Rect, Ellipse, Image, Path: the box, in twips
    QLineF line;    // Line
    QPen pen;       // width in twips (0 for one dot)
    QBrush brush;
    QFont font;
    QImage image;   // Image: the picture drawn
};

class RecordingDevice;

class RecordingTarget : public PageTarget
{
public:
    // Records twips from the printable area's corner (moved by a calibration shift); a
    // border stands for a printer that cannot print the paper's edges.
    explicit RecordingTarget(const QSizeF &paper = {12240, 15840},
                             const QPointF &printableOffset = {360, 360},
                             const QMarginsF &border = {});
    ~RecordingTarget() override;

    QList<QList<DrawnOp>> pages; // what each page holds
    bool begun = false;
    bool ended = false;
    bool aborted = false;

    // The texts of one page, in drawing order.
    QStringList texts(int page) const;
    QList<DrawnOp> ofKind(int page, DrawnOp::Kind kind) const;

    QSizeF pageSize() const override { return m_paper; }
    QPointF printableOffset() const override { return m_offset; }
    QMarginsF unprintableBorder() const override { return m_border; }
    // One device unit is one twip.
    double dotsPerInch() const override { return 1440; }
    bool begin() override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    QPainter *painter() override { return &m_painter; }

private:
    bool startPage();
    void closePage();
    QSizeF m_paper;
    QPointF m_offset;
    QMarginsF m_border;
    QList<DrawnOp> m_current; // the page being drawn
    std::unique_ptr<RecordingDevice> m_device;
    QPainter m_painter;
};

// A painter on a recording device, for calling renderers directly.
class RecordingPainter
{
public:
    RecordingPainter();
    ~RecordingPainter();
    QPainter &painter() { return m_painter; }
    // Ends the painting and gives what was drawn.
    QList<DrawnOp> finish();

private:
    std::unique_ptr<RecordingDevice> m_device;
    QPainter m_painter;
    QList<DrawnOp> m_ops;
};

} // namespace vx::test
