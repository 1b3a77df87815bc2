// The selected object with its handles and line end markers.
#include "objects/selection.h"

#include "objects/formdocument.h"
#include "objects/recordedit.h"

#include <QGraphicsScene>
#include <QPen>

namespace vx {

namespace {
// Handles and markers stand above every object.
constexpr double HandleLayer = 1e15;
const QColor White(255, 255, 255);
const QColor LightRed(255, 0, 0);
const QColor DarkRed(192, 0, 0);

const Qt::CursorShape HandleCursors[8] = {Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                          Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                          Qt::SizeHorCursor, Qt::SizeFDiagCursor};
} // namespace

HandleItem::HandleItem(const QString &name, QColor colour)
    : QGraphicsRectItem(0, 0, HandleSize, HandleSize), m_name(name)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    setPen(pen);
    setBrush(colour);
    setZValue(HandleLayer);
    hide();
}

Selection::Selection(FormDocument *document, QGraphicsScene *scene, QObject *parent)
    : QObject(parent), m_document(document), m_scene(scene)
{
    for (int i = 0; i < 8; ++i) {
        m_handles[i] = new HandleItem(QStringLiteral("Handle(%1)").arg(i), LightRed);
        m_handles[i]->setCursor(HandleCursors[i]);
        m_scene->addItem(m_handles[i]);
    }
    for (int i = 0; i < 2; ++i) {
        m_markers[i] = new HandleItem(QStringLiteral("Linemark(%1)").arg(i), DarkRed);
        m_markers[i]->setCursor(Qt::CrossCursor);
        m_scene->addItem(m_markers[i]);
    }
}

Selection::~Selection()
{
    for (HandleItem *h : m_handles) {
        m_scene->removeItem(h);
        delete h;
    }
    for (HandleItem *m : m_markers) {
        m_scene->removeItem(m);
        delete m;
    }
}

QRectF Selection::boxOf(ObjectRef ref) const
{
    return readRecord(*m_document, ref, QRectF(), [](const auto &r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, LineObject>)
            return QRectF(QPointF(r.X1, r.Y1), QPointF(r.X2, r.Y2)).normalized();
        else
            return QRectF(r.Left, r.Top, r.Width, r.Height);
    });
}

float Selection::aspectOf(ObjectRef ref) const
{
    const QRectF b = boxOf(ref);
    return b.width() != 0 ? float(b.height() / b.width()) : 0.0f;
}

void Selection::SyncOutline()
{
    if (!CurrentObject)
        return;
    const QRectF b = boxOf(*CurrentObject);
    outline = outlineOf(b.x(), b.y(), b.width(), b.height(), TwipsPerPixelX, TwipsPerPixelY);
    if (CurrentObject->set != ObjectSet::Textbox)
        return;
    const TextLabel *proxy = m_document->Textbox().at(CurrentObject->index);
    if (!proxy || (proxy->Tag != TagSquare && proxy->Tag != TagCircle))
        return;
    if (const ShapeObject *shape = m_document->Shapebox().at(CurrentObject->index)) {
        ShapeObject moved = *shape;
        moved.Left = proxy->Left;
        moved.Top = proxy->Top;
        m_document->setShape(CurrentObject->index, moved);
    }
}

void Selection::PlaceHandles(ObjectRef ref)
{
    if (!m_document->contains(ref))
        return;
    for (HandleItem *h : m_handles)
        h->setEnabled(true);
    m_document->setDirty(1);
    const QRectF b = boxOf(ref);
    const auto positions = handlePositions(b.x(), b.y(), b.width(), b.height());
    for (int i = 0; i < 8; ++i)
        m_handles[i]->setPos(positions[size_t(i)]);
    QString tag;
    if (ref.set == ObjectSet::Textbox)
        tag = m_document->Textbox().at(ref.index)->Tag;
    else if (ref.set == ObjectSet::Rotextbox)
        tag = m_document->Rotextbox().at(ref.index)->Tag;
    const bool fixedSize = ref.set != ObjectSet::Graphicsbox && sizeFollowsText(tag);
    for (HandleItem *h : m_handles) {
        h->setColour(fixedSize ? White : LightRed);
        h->setEnabled(!fixedSize);
    }
    // Edge handles lie on top of the corner handles where they overlap.
    const int order[8] = {1, 3, 5, 7, 0, 2, 4, 6};
    for (int i = 0; i < 8; ++i)
        m_handles[order[i]]->setZValue(HandleLayer + i);
    for (HandleItem *h : m_handles)
        h->show();
    hideMarkers();
}

void Selection::hideHandles()
{
    for (HandleItem *h : m_handles)
        h->hide();
}

void Selection::hideMarkers()
{
    for (HandleItem *m : m_markers)
        m->hide();
}

void Selection::placeMarkers(qint16 lineIndex)
{
    const LineObject *line = m_document->Linebox().at(lineIndex);
    if (!line)
        return;
    m_markers[0]->setPos(markerPosition(line->X1, line->Y1));
    m_markers[1]->setPos(markerPosition(line->X2, line->Y2));
}

bool Selection::handlesVisible() const { return m_handles[0]->isVisible(); }

bool Selection::markersVisible() const
{
    return m_markers[0]->isVisible() || m_markers[1]->isVisible();
}

void Selection::clear()
{
    hideHandles();
    hideMarkers();
    CurrentObject.reset();
    AspectRatio = 0;
}

} // namespace vx
