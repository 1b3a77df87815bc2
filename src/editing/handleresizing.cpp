// Resizing by handles.
#include "editing/handleresizing.h"

#include "objects/edithistory.h"

#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace vx {

HandleResizing::HandleResizing(FormDocument *document, EditHistory *history, Selection *selection,
                               QGraphicsScene *scene, QObject *parent)
    : QObject(parent), m_document(document), m_history(history), m_selection(selection),
      m_outline(new QGraphicsRectItem)
{
    QPen pen(Qt::black, 1, Qt::DotLine);
    // The scene is measured in twips, and a cosmetic pen keeps the line one pixel wide at any
    // zoom.
    pen.setCosmetic(true);
    m_outline->setPen(pen);
    m_outline->setZValue(2e15);
    m_outline->hide();
    scene->addItem(m_outline);
    connect(selection, &Selection::handlePressed, this,
            [this](int handle, QPointF) { press(handle); });
    connect(selection, &Selection::handleMoved, this, &HandleResizing::move);
    connect(selection, &Selection::handleReleased, this, [this] { release(); });
}

HandleResizing::~HandleResizing()
{
    // The scene owns the items added to it. Removing the outline hands it back for the delete
    // below, so this object must be destroyed before the scene.
    if (m_outline->scene())
        m_outline->scene()->removeItem(m_outline);
    delete m_outline;
}

// Without a current object m_resizing stays false, and the moves and the release that follow are
// ignored.
void HandleResizing::press(int handle)
{
    if (!m_selection->CurrentObject())
        return;
    m_selection->SyncOutline();
    m_selection->hideHandlesForDrag(handle);
    m_resizing = true;
    drawOutline();
}

void HandleResizing::move(int handle, QPointF pointer, Qt::MouseButtons buttons)
{
    const auto &cur = m_selection->CurrentObject();
    // The comparison is exact: holding a second button together with the left one pauses the
    // resizing.
    if (!m_resizing || !cur || buttons != Qt::LeftButton)
        return;
    if (sizeFollowsText(tagOf(*m_document, *cur)) && cur->set == ObjectSet::Textbox &&
        m_document->kindOf(*cur) == ObjectKind::Text)
        return; // a text sized by its caption; one fitted to its box is resized
    const QRectF box = objectBox(*m_document, *cur);
    // Each move starts from the outline the last one left, while the object itself keeps its box
    // until the release.
    m_selection->outline =
        outlineForHandle(m_selection->outline, handle, pointer, box, m_selection->twipsPerPixelX(),
                         m_selection->twipsPerPixelY(), m_selection->AspectRatio);
    drawOutline();
}

void HandleResizing::release()
{
    if (!m_resizing)
        return;
    // Cleared before the check for an object, so the drag ends even if the selection has gone.
    m_resizing = false;
    m_outline->hide();
    const auto cur = m_selection->CurrentObject();
    if (!cur)
        return;
    EditStep step(m_history, stepName(QStringLiteral("Resize"), *m_document, *cur));
    applyOutline(*m_document, *cur, m_selection->outline, m_selection->twipsPerPixelX(),
                 m_selection->twipsPerPixelY());
    // The ratio is read after the outline is applied, so it describes the new box.
    m_selection->AspectRatio = aspectOf(*m_document, *cur);
    m_selection->follow();
}

void HandleResizing::drawOutline()
{
    const Outline &o = m_selection->outline;
    const double x = m_selection->twipsPerPixelX();
    const double y = m_selection->twipsPerPixelY();
    // The outline is kept in pixels: Left 10 at 15 twips per pixel is drawn at 150. normalized()
    // keeps the rectangle valid when an edge is dragged past its opposite, such as Left 200 and
    // Right 100.
    m_outline->setRect(
        QRectF(QPointF(o.Left * x, o.Top * y), QPointF(o.Right * x, o.Bottom * y)).normalized());
    m_outline->show();
}

} // namespace vx
