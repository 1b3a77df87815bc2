// Moving objects with the mouse.
#include "editing/dragdrop.h"

#include "app/formeditor.h"
#include "common/numbers.h"
#include "format/designsurface.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/panelcontroller.h"

#include <QGraphicsRectItem>
#include <QPen>

namespace vx {

namespace {
qint16 whole(double twips) { return toInt16(twips).value_or(twips < 0 ? -32768 : 32767); }

void moveTo(FormDocument &doc, ObjectRef ref, float left, float top)
{
    editRecord(doc, ref, [left, top](auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>) {
            r.Left = left;
            r.Top = top;
        }
    });
}
} // namespace

DragDrop::DragDrop(FormEditor *editor) : QObject(editor), m_editor(editor)
{
    m_outline = new QGraphicsRectItem;
    QPen pen(Qt::black, 1, Qt::DotLine);
    pen.setCosmetic(true);
    m_outline->setPen(pen);
    m_outline->setZValue(2e15);
    m_outline->hide();
    editor->surface()->scene()->addItem(m_outline);
}

DragDrop::~DragDrop()
{
    if (m_outline->scene())
        m_outline->scene()->removeItem(m_outline);
    delete m_outline;
}

void DragDrop::press(ObjectRef ref, QPointF inObject)
{
    FormDocument *doc = m_editor->document();
    Selection *sel = m_editor->selection();
    const QRectF box = sel->boxOf(ref);
    if (box.isNull() && !doc->contains(ref))
        return;
    m_source = ref;
    GrabOffsetX = whole(inObject.x());
    GrabOffsetY = whole(inObject.y());
    sel->hideHandles();
    if (ref.set == ObjectSet::Graphicsbox)
        sel->hideMarkers();
    if (sel->CurrentObject != ref) {
        sel->CurrentObject = ref;
        if (ref.set != ObjectSet::Rotextbox)
            sel->AspectRatio = sel->aspectOf(ref);
        m_editor->panelController()->ShowObjectPanel(ref);
    }
    m_outline->setRect(QRectF(QPointF(0, 0), box.size()));
    m_outline->setPos(box.topLeft());
}

void DragDrop::move(QPointF scenePos)
{
    if (!m_source)
        return;
    m_outline->setPos(scenePos - QPointF(GrabOffsetX, GrabOffsetY));
    m_outline->show();
}

void DragDrop::release(QPointF scenePos, bool onSurface)
{
    if (!m_source)
        return;
    const ObjectRef source = *m_source;
    if (onSurface)
        drop(source, scenePos);
    endDrag();
}

void DragDrop::drop(ObjectRef source, QPointF scenePos)
{
    FormDocument *doc = m_editor->document();
    Selection *sel = m_editor->selection();
    if (!doc->contains(source))
        return;
    const QRectF before = sel->boxOf(source);
    OldLeft = whole(before.x());
    OldTop = whole(before.y());
    const float left = float(scenePos.x() - GrabOffsetX);
    const float top = float(scenePos.y() - GrabOffsetY);
    moveTo(*doc, source, left, top);

    const TextLabel *label = source.set == ObjectSet::Textbox ? doc->Textbox().at(source.index) : nullptr;
    const QString tag = label ? label->Tag : QString();
    if (tag == TagLine) {
        const float dx = left - OldLeft;
        const float dy = top - OldTop;
        editLine(*doc, source.index, [dx, dy](LineObject &l) {
            l.X1 += dx;
            l.X2 += dx;
            l.Y1 += dy;
            l.Y2 += dy;
        });
        sel->placeMarkers(source.index);
        sel->Linemark(0)->show();
        sel->Linemark(1)->show();
        doc->setDirty(1); // a moved line is a change to save like any other
    } else {
        sel->SyncOutline();
        sel->PlaceHandles(source);
        if (tag == TagSquare || tag == TagCircle) {
            const QRectF proxy = sel->boxOf(source);
            editShape(*doc, source.index, [&proxy](ShapeObject &s) {
                s.Left = float(proxy.x());
                s.Top = float(proxy.y());
                s.Width = float(proxy.width());
                s.Height = float(proxy.height());
            });
            sel->AspectRatio = sel->aspectOf(source);
            doc->bringToFront({ObjectSet::Shapebox, source.index});
        }
    }
    doc->bringToFront(source);
    m_editor->utility()->setFocus();
}

void DragDrop::endDrag()
{
    // The offset is cleared however the drag ends, so the next drag takes its own.
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    m_source.reset();
    m_outline->hide();
}

} // namespace vx
