// Moving objects with the mouse.
#include "editing/dragdrop.h"

#include "common/numbers.h"
#include "objects/arrangement.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QWidget>

namespace vx {

namespace {
// Where toInt16() gives no value, the sign picks the end of the 16-bit range: 40000 becomes 32767
// and -40000 becomes -32768.
qint16 whole(double twips)
{
    return toInt16(twips).value_or(twips < 0 ? -32768 : 32767);
}
} // namespace

DragDrop::DragDrop(const EditorContext &context, QGraphicsScene *scene, QWidget *focusSink,
                   QObject *parent)
    : QObject(parent), m_context(context), m_document(context.document),
      m_selection(context.selection), m_focusSink(focusSink)
{
    m_outline = new QGraphicsRectItem;
    QPen pen(Qt::black, 1, Qt::DotLine);
    pen.setCosmetic(true);
    m_outline->setPen(pen);
    m_outline->setZValue(2e15);
    m_outline->hide();
    scene->addItem(m_outline);
}

DragDrop::~DragDrop()
{
    // As the outline is removed from its scene here, the scene has to outlive this object: it
    // deletes the items it still holds when it goes.
    if (m_outline->scene())
        m_outline->scene()->removeItem(m_outline);
    delete m_outline;
}

void DragDrop::press(ObjectRef ref, QPointF inObject)
{
    Selection *sel = m_selection;
    const QRectF box = objectBox(*m_document, ref);
    // A null box alone does not stop the drag, since an object without width and height can still
    // be in the document.
    if (box.isNull() && !m_document->contains(ref))
        return;
    m_source = ref;
    // Where in the object the mouse took hold. move() and drop() subtract it from the pointer, so
    // the object keeps its place under the mouse instead of jumping to it with its corner.
    GrabOffsetX = whole(inObject.x());
    GrabOffsetY = whole(inObject.y());
    sel->hideHandles();
    if (ref.set == ObjectSet::Graphicsbox)
        sel->hideMarkers();
    // Pressing the object that is already current leaves the selection alone, so several selected
    // objects can be dragged together by it.
    if (sel->CurrentObject() != ref) {
        sel->select(ref);
        if (ref.set != ObjectSet::Rotextbox)
            sel->AspectRatio = aspectOf(*m_document, ref);
        m_context.panels->ShowObjectPanel(ref);
    }
    // Several selected: the outline goes round them all.
    const QRectF around = sel->count() > 1 ? unionBox(*m_document, sel->selected()) : box;
    // The outline's position is the pressed object's corner, and its rectangle is shifted from
    // there to go round the others. With the object at (300, 200) and the whole at (100, 150) the
    // shift is (-200, -50), and move() has only the position to set.
    m_outlineOffset = around.topLeft() - box.topLeft();
    m_outline->setRect(QRectF(m_outlineOffset, around.size()));
    m_outline->setPos(box.topLeft());
}

void DragDrop::move(QPointF scenePos)
{
    if (!m_source)
        return;
    m_outline->setPos(scenePos - QPointF(GrabOffsetX, GrabOffsetY));
    // Shown at the first move, so a plain click never flashes the outline.
    m_outline->show();
}

void DragDrop::release(QPointF scenePos, bool onSurface)
{
    if (!m_source)
        return;
    const ObjectRef source = *m_source;
    // A release off the surface moves nothing, but the drag is ended all the same.
    if (onSurface)
        drop(source, scenePos);
    endDrag();
}

void DragDrop::drop(ObjectRef source, QPointF scenePos)
{
    Selection *sel = m_selection;
    const float left = float(scenePos.x() - GrabOffsetX);
    const float top = float(scenePos.y() - GrabOffsetY);
    if (sel->count() > 1 && sel->isSelected(source)) {
        const QRectF box = objectBox(*m_document, source);
        // A new corner means that the selection was really moved. Every movable object shifts by
        // the pressed one's distance: from (300, 200) to (340, 200) it is (40, 0) for each, which
        // keeps their places to one another.
        if (QPointF(left, top) != box.topLeft()) {
            QList<ObjectRef> movable;
            // Selected objects that canDrag() turns down stay where they are.
            for (const ObjectRef &ref : sel->selected())
                if (canDrag(*m_document, ref))
                    movable.append(ref);
            {
                EditStep step(m_context.history,
                              stepName(QStringLiteral("Move"), *m_document, movable));
                moveObjectsBy(*m_document, movable, QPointF(left, top) - box.topLeft());
            }
            sel->follow();
            m_focusSink->setFocus();
            return;
        }
        // A click that moves nothing picks this object (with its group) out of the others.
        sel->setSelected({source}, source);
        // Still more than one means that the object brought its group along; nothing was moved, so
        // no drop follows.
        if (sel->count() > 1) {
            sel->follow();
            m_focusSink->setFocus();
            return;
        }
    }
    // Reached with a single object, whether it was moved or only clicked.
    EditStep step(m_context.history, stepName(QStringLiteral("Move"), *m_document, source));
    const auto dropped = dropObject(*m_document, source, left, top);
    if (!dropped)
        return;
    // The place before the drop, as dropObject() reports it; a failed drop leaves the earlier
    // values.
    OldLeft = dropped->OldLeft;
    OldTop = dropped->OldTop;
    sel->follow();
    const QString tag = tagOf(*m_document, source);
    if (source.set == ObjectSet::Textbox && (tag == TagSquare || tag == TagCircle))
        sel->AspectRatio = aspectOf(*m_document, source);
    m_focusSink->setFocus();
}

void DragDrop::endDrag()
{
    // The offset is cleared however the drag ends, so the next drag takes its own.
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    // With no source, move() and release() do nothing until the next press.
    m_source.reset();
    m_outline->hide();
}

} // namespace vx
