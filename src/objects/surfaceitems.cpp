// The items that show layout objects on the design surface.
#include "objects/surfaceitems.h"

#include "common/colours.h"
#include "common/units.h"
#include "objects/codepreview.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/strokestyles.h"
#include "objects/textmeasure.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

namespace vx {

namespace {

// A font for painting on the surface: its size is given in twips, the scene's unit, so it
// shows at its true point size under the view's scaling.
QFont sceneFont(const QString &name, double points, bool bold, bool italic, bool underline)
{
    QFont font = objectFont(name, points, bold, italic, underline);
    font.setPixelSize(qMax(1, int(std::lround(pointsToTwips(points)))));
    return font;
}

// A pen of a width in pixels of the card at real size: zoomed, it grows with the card.
QPen cardPen(quint32 colour, qint16 width, qint16 style)
{
    QPen pen(toQColor(colour));
    pen.setWidthF(qMax<int>(1, width) * twipsPerPixelX());
    pen.setStyle(penStyleFor(style));
    return pen;
}

// A transparent rectangle or oval is picked by its border only: within this many screen
// pixels of it.
constexpr double BorderPickPixels = 3;

class TextItem : public ObjectItem
{
public:
    using ObjectItem::ObjectItem;

protected:
    const TextLabel &rec() const { return *document().Textbox().at(ref().index); }
    QRectF box() const override
    {
        const TextLabel &r = rec();
        // A record previewed in a text takes the room its own text takes, laid out as the
        // printout lays it out, rather than the room the design's caption took.
        if (const QString *shown = layer().previewText(ref());
            shown && !drawnSetForTag(r.Tag) && document().kindOf(ref()) == ObjectKind::Text) {
            const QSizeF size = document().captionMeasure()(
                shown->left(MaxLabelText),
                objectFont(r.FontName, r.FontSize, r.FontBold, r.FontItalic, r.FontUnderline));
            return QRectF(r.Left, r.Top, size.width(), size.height());
        }
        return QRectF(r.Left, r.Top, r.Width, r.Height);
    }
    QPainterPath shape() const override
    {
        QPainterPath path;
        const TextLabel &r = rec();
        const ShapeObject *drawn = (r.Tag == TagSquare || r.Tag == TagCircle)
                                       ? document().Shapebox().at(ref().index)
                                       : nullptr;
        if (!drawn || drawn->FillStyle != 1) {
            path.addRect(box());
            return path;
        }
        // Inside a see-through shape the press goes to what lies beneath.
        QPainterPath outline;
        if (drawn->Shape == 0)
            outline.addRect(box());
        else
            outline.addEllipse(box());
        QPainterPathStroker stroker;
        stroker.setWidth(2 * BorderPickPixels * pickScale());
        return stroker.createStroke(outline);
    }
    void paintElement(QPainter &p) const override
    {
        const TextLabel &r = rec();
        const QRectF b = box();
        if (drawnSetForTag(r.Tag))
            return;       // the proxy of a line or shape is an invisible hit area
        p.setClipRect(b); // a label shows only what fits in its box
        if (r.BackStyle == 1)
            p.fillRect(b, toQColor(r.BackColor));
        if (r.BorderStyle == 1) {
            QPen pen(Qt::black);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.drawRect(b);
        }
        if (document().kindOf(ref()) == ObjectKind::OtherCode) {
            // Previewed with data, the code shows the record's symbol.
            if (const QString *shown = layer().previewText(ref())) {
                TextLabel data = r;
                data.Caption = *shown;
                return paintCodePreview(p, data);
            }
            return paintCodePreview(p, r);
        }
        p.setFont(sceneFont(r.FontName, r.FontSize, r.FontBold, r.FontItalic, r.FontUnderline));
        p.setPen(toQColor(r.ForeColor));
        const Qt::Alignment h = r.Alignment == 1   ? Qt::AlignRight
                                : r.Alignment == 2 ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
        const QString *shown = layer().previewText(ref());
        QString text = (shown ? *shown : r.Caption).left(MaxLabelText);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        const bool wraps = !r.AutoSize && !shown; // a record prints its lines as they are
        p.drawText(b, int(h | Qt::AlignTop) | (wraps ? Qt::TextWordWrap : 0), text);
    }
};

class RotatedItem : public ObjectItem
{
public:
    using ObjectItem::ObjectItem;

protected:
    const RotatedTextObject &rec() const { return *document().Rotextbox().at(ref().index); }
    QRectF box() const override
    {
        const RotatedTextObject &r = rec();
        return QRectF(r.Left, r.Top, r.Width, r.Height);
    }
    void paintElement(QPainter &p) const override
    {
        if (const QString *shown = layer().previewText(ref())) {
            RotatedTextComponent control = rec().Control;
            control.Caption = *shown;
            control.draw(p, box());
            return;
        }
        rec().Control.draw(p, box());
    }
};

class ImageItem : public ObjectItem
{
public:
    using ObjectItem::ObjectItem;

protected:
    const ImageObject &rec() const { return *document().Graphicsbox().at(ref().index); }
    QRectF box() const override
    {
        const ImageObject &r = rec();
        return QRectF(r.Left, r.Top, r.Width, r.Height);
    }
    void paintElement(QPainter &p) const override
    {
        const ImageObject &r = rec();
        if (r.Control.hasPicture()) {
            r.Control.draw(p, box());
            return;
        }
        // An import field or a missing file: show where the picture will go.
        QPen pen(Qt::gray, 1, Qt::DashLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawRect(box());
        p.setFont(sceneFont(QStringLiteral("Arial"), 8, false, false, false));
        p.drawText(box(), Qt::AlignCenter | Qt::TextWrapAnywhere, r.Tag);
    }
};

class LineItem : public ObjectItem
{
public:
    using ObjectItem::ObjectItem;

protected:
    const LineObject &rec() const { return *document().Linebox().at(ref().index); }
    bool takesMouse() const override { return false; }
    QRectF box() const override
    {
        const LineObject &r = rec();
        // Room for the pen on every side.
        const double pad = 15.0 * qMax<int>(1, r.BorderWidth);
        return QRectF(QPointF(r.X1, r.Y1), QPointF(r.X2, r.Y2))
            .normalized()
            .adjusted(-pad, -pad, pad, pad);
    }
    void paintElement(QPainter &p) const override
    {
        const LineObject &r = rec();
        p.setPen(cardPen(r.BorderColor, r.BorderWidth, r.BorderStyle));
        p.drawLine(QPointF(r.X1, r.Y1), QPointF(r.X2, r.Y2));
    }
};

class ShapeItem : public ObjectItem
{
public:
    using ObjectItem::ObjectItem;

protected:
    const ShapeObject &rec() const { return *document().Shapebox().at(ref().index); }
    bool takesMouse() const override { return false; }
    QRectF box() const override
    {
        const ShapeObject &r = rec();
        return QRectF(r.Left, r.Top, r.Width, r.Height);
    }
    void paintElement(QPainter &p) const override
    {
        const ShapeObject &r = rec();
        QRectF b = box();
        QPen pen =
            cardPen(r.BorderColor, r.BorderWidth, r.BorderStyle == 6 ? 1 : r.BorderStyle);
        // The border lies inside the box: half a pen in from each edge.
        const double inset = 15.0 * qMax<int>(1, r.BorderWidth) / 2;
        b.adjust(inset, inset, -inset, -inset);
        p.setPen(pen);
        p.setBrush(fillBrush(r.FillStyle, toQColor(r.FillColor)));
        if (r.Shape == 0)
            p.drawRect(b);
        else
            p.drawEllipse(b);
    }
};

} // namespace

ObjectItem::ObjectItem(ObjectLayer *layer, ObjectRef ref) : m_layer(layer), m_ref(ref) {}

const FormDocument &ObjectItem::document() const
{
    return *m_layer->document();
}

double ObjectItem::pickScale() const
{
    return m_layer->screenTwipsPerPixel();
}

void ObjectItem::refresh()
{
    const QRectF b = box();
    if (b != m_box) {
        prepareGeometryChange();
        m_box = b;
    }
    setAcceptedMouseButtons(takesMouse() ? Qt::LeftButton : Qt::NoButton);
    update();
}

void ObjectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    paintElement(*painter);
    painter->restore();
    if (m_layer->isMarked(m_ref)) {
        // What will not print as the form expects, at the record previewed.
        QPen pen(QColor(220, 0, 0), 2);
        pen.setCosmetic(true);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_box);
        painter->restore();
    }
}

void ObjectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_layer->pressed(m_ref, event->pos() - m_box.topLeft(), event->scenePos(), event->modifiers());
    event->accept();
}

void ObjectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    m_layer->moved(event->scenePos());
}

void ObjectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_layer->released(event->scenePos());
}

ObjectItem *createObjectItem(ObjectLayer *layer, ObjectRef ref)
{
    switch (ref.set) {
    case ObjectSet::Textbox:
        return new TextItem(layer, ref);
    case ObjectSet::Rotextbox:
        return new RotatedItem(layer, ref);
    case ObjectSet::Graphicsbox:
        return new ImageItem(layer, ref);
    case ObjectSet::Linebox:
        return new LineItem(layer, ref);
    case ObjectSet::Shapebox:
        return new ShapeItem(layer, ref);
    }
    return nullptr;
}

} // namespace vx
