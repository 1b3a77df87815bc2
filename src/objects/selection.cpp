// The selected object with its handles and line end markers.
#include "objects/selection.h"

#include "objects/formdocument.h"
#include "objects/objectoperations.h"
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

const Qt::CursorShape HandleCursors[8] = {
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor,
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor};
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

void Selection::select(ObjectRef ref)
{
    m_current = ref;
    emit currentChanged(m_current);
}

void Selection::SyncOutline()
{
    if (!m_current)
        return;
    const QRectF b = objectBox(*m_document, *m_current);
    outline = outlineOf(b.x(), b.y(), b.width(), b.height(), TwipsPerPixelX, TwipsPerPixelY);
    if (m_current->set != ObjectSet::Textbox)
        return;
    const QString tag = tagOf(*m_document, *m_current);
    if (tag != TagSquare && tag != TagCircle)
        return;
    // The shape goes where its proxy is; its size follows only where the editing rule says.
    editShape(*m_document, m_current->index, [&b](ShapeObject &shape) {
        shape.Left = float(b.x());
        shape.Top = float(b.y());
    });
}

void Selection::PlaceHandles(ObjectRef ref)
{
    if (!m_document->contains(ref))
        return;
    for (HandleItem *h : m_handles)
        h->setEnabled(true);
    m_document->setDirty(1);
    const QRectF b = objectBox(*m_document, ref);
    const auto positions = handlePositions(b.x(), b.y(), b.width(), b.height());
    for (int i = 0; i < 8; ++i)
        m_handles[i]->setPos(positions[size_t(i)]);
    const bool fixedSize =
        ref.set != ObjectSet::Graphicsbox && sizeFollowsText(tagOf(*m_document, ref));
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

bool Selection::handlesVisible() const
{
    return m_handles[0]->isVisible();
}

bool Selection::markersVisible() const
{
    return m_markers[0]->isVisible() || m_markers[1]->isVisible();
}

void Selection::clear()
{
    hideHandles();
    hideMarkers();
    m_current.reset();
    AspectRatio = 0;
    emit currentChanged(m_current);
}

} // namespace vx
