// The selected objects: handles and end markers on the current one, lighter ones on the rest.
#include "objects/selection.h"

#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/viewstate.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace vx {

namespace {
// Handles and markers stand above every object.
constexpr double HandleLayer = 1e15;
const QColor White(255, 255, 255);
const QColor LightRed(255, 0, 0);
const QColor DarkRed(192, 0, 0);
// The handles of the selected objects other than the current one: lighter, and not to be
// taken for handles that resize.
const QColor OtherFill(0xF4, 0xC0, 0xC0);
const QColor OtherPen(0x90, 0x90, 0x90);

// Even indices are the edge handles and odd ones the corners; handle i and handle i + 4 share a
// cursor, as 1 and 5 do.
const Qt::CursorShape HandleCursors[8] = {
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor,
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor};
} // namespace

// The rectangle starts at (0, 0) in the item's own coordinates, so pos() is its top-left corner
// and the square is moved with setPos alone. It stays hidden until the selection shows it.
HandleItem::HandleItem(Selection *owner, int index, bool marker, const QString &name, QColor colour)
    : QGraphicsRectItem(0, 0, HandleSize, HandleSize), m_owner(owner), m_index(index),
      m_marker(marker), m_name(name)
{
    QPen pen(Qt::black);
    // A cosmetic pen keeps its width on the screen; otherwise the border would be one twip wide
    // and scale with the view.
    pen.setCosmetic(true);
    setPen(pen);
    setBrush(colour);
    setZValue(HandleLayer);
    setAcceptedMouseButtons(Qt::LeftButton);
    hide();
}

QPointF HandleItem::centre() const
{
    return pos() + rect().center();
}

void HandleItem::setCentre(QPointF centre)
{
    setPos(centre - rect().center());
}

// The centre is read before the rectangle changes and restored afterwards, so the square shrinks
// or grows in place. With its corner at 100 and a side of 120 the centre is 160; a side of 60 then
// moves the corner to 130.
void HandleItem::setSide(double twips)
{
    const QPointF c = centre();
    setRect(0, 0, twips, twips);
    setCentre(c);
}

// Only the offset from the centre counts. At zoom 2 the side is half of HandleSize, so a press on
// the centre arrives as a quarter of HandleSize and is returned as half of it, the same as at zoom
// 1.
QPointF HandleItem::asAtRealSize(QPointF pointer) const
{
    return pointer - rect().center() + QPointF(HandleSize / 2, HandleSize / 2);
}

// This hides QGraphicsItem::setEnabled, which is not virtual: a call through a base class pointer
// reaches Qt's version and leaves m_enabled and the accepted buttons alone.
void HandleItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // A disabled handle lets the press through to the object beneath.
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
}

void HandleItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pointer = asAtRealSize(event->pos());
    if (m_marker)
        emit m_owner->markerPressed(m_index, pointer);
    else
        emit m_owner->handlePressed(m_index, pointer);
    // The accepted press makes this item the mouse grabber, so the moves and the release come here
    // even when the pointer has left the square.
    event->accept();
}

void HandleItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pointer = asAtRealSize(event->pos());
    if (m_marker)
        emit m_owner->markerMoved(m_index, pointer, event->buttons());
    else
        emit m_owner->handleMoved(m_index, pointer, event->buttons());
}

void HandleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pointer = asAtRealSize(event->pos());
    if (m_marker)
        emit m_owner->markerReleased(m_index, pointer, event->button());
    else
        emit m_owner->handleReleased(m_index, pointer);
}

void HandleItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_marker)
        emit m_owner->handleDoubleClicked();
    event->accept();
}

Selection::Selection(FormDocument *document, const ViewState *view, QGraphicsScene *scene,
                     QObject *parent)
    : QObject(parent), m_document(document), m_view(view), m_scene(scene)
{
    connect(document, &FormDocument::changed, this, &Selection::onDocumentChanged);
    for (int i = 0; i < 8; ++i) {
        m_handles[i] =
            new HandleItem(this, i, false, QStringLiteral("Handle(%1)").arg(i), LightRed);
        m_handles[i]->setCursor(HandleCursors[i]);
        m_scene->addItem(m_handles[i]);
    }
    for (int i = 0; i < 2; ++i) {
        m_markers[i] =
            new HandleItem(this, i, true, QStringLiteral("Linemark(%1)").arg(i), DarkRed);
        m_markers[i]->setCursor(Qt::CrossCursor);
        m_scene->addItem(m_markers[i]);
    }
    // One path item draws the squares of all the other selected objects. It takes no mouse
    // buttons, so a press on it reaches what lies beneath, and it sits one layer below the handles
    // of the current object.
    m_others = new QGraphicsPathItem;
    QPen otherPen(OtherPen);
    otherPen.setCosmetic(true);
    m_others->setPen(otherPen);
    m_others->setBrush(OtherFill);
    m_others->setZValue(HandleLayer - 1);
    m_others->setAcceptedMouseButtons(Qt::NoButton);
    m_others->hide();
    m_scene->addItem(m_others);
    connect(view, &ViewState::scaleChanged, this, &Selection::onScaleChanged);
    // The squares were made for zoom 1; this call fits them to the zoom the view already has.
    onScaleChanged();
}

// The view magnifies the scene by the zoom, so dividing by it keeps the square's size on the
// screen constant. The zoom must not be zero.
double Selection::handleSide() const
{
    return HandleSize / m_view->zoom();
}

void Selection::onScaleChanged()
{
    const double side = handleSide();
    // The first handle stands for all ten squares, as their sides are set together.
    if (m_handles[0]->rect().width() == side)
        return;
    for (HandleItem *h : m_handles)
        h->setSide(side);
    for (HandleItem *m : m_markers)
        m->setSide(side);
    // Handles lie around the box at places that depend on their side, so they are placed anew.
    // Markers need no such step, because setSide keeps their centres on the line's ends. During a
    // handle drag handlesVisible is false, so a zoom change does not bring the squares back.
    if (m_current && m_document->contains(*m_current) && handlesVisible())
        showHandles(*m_current);
    if (m_others->isVisible())
        placeOtherHandles();
}

// The scene must outlive the selection: it is called here, and a scene deletes the items it still
// holds when it is destroyed.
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
    m_scene->removeItem(m_others);
    delete m_others;
}

// With A and B selected, selecting B keeps both and only makes B current, while selecting an
// ungrouped C leaves C alone. The handles, markers and AspectRatio of the current object are not
// touched; follow places the squares.
void Selection::select(ObjectRef ref)
{
    if (!m_selected.contains(ref))
        m_selected = withGroups(*m_document, {ref});
    if (!m_selected.contains(ref))
        m_selected.append(ref); // an element the form does not hold (yet)
    m_current = ref;
    placeOtherHandles();
    emit currentChanged(m_current);
    emit selectionChanged(m_selected.size());
}

void Selection::setSet(QList<ObjectRef> refs, std::optional<ObjectRef> current)
{
    m_selected = std::move(refs);
    if (current && !m_selected.contains(*current))
        current.reset();
    if (!current && !m_selected.isEmpty())
        current = m_selected.last();
    // Compared before m_current is overwritten, so that currentChanged is sent only for a real
    // change, while selectionChanged is sent on every call.
    const bool moved = current != m_current;
    m_current = current;
    if (!m_current) {
        AspectRatio = 0;
        hideHandles();
        hideMarkers();
    } else if (moved && m_document->contains(*m_current)) {
        // A rotated text object leaves AspectRatio at its previous value.
        AspectRatio = m_current->set == ObjectSet::Rotextbox ? AspectRatio
                                                             : aspectOf(*m_document, *m_current);
    }
    placeOtherHandles();
    if (moved)
        emit currentChanged(m_current);
    emit selectionChanged(m_selected.size());
}

void Selection::setSelected(const QList<ObjectRef> &refs, std::optional<ObjectRef> current)
{
    setSet(withGroups(*m_document, refs), current);
}

void Selection::toggle(ObjectRef ref)
{
    const QList<ObjectRef> unit = withGroups(*m_document, {ref});
    QList<ObjectRef> refs = m_selected;
    if (m_selected.contains(ref)) {
        for (const ObjectRef &member : unit)
            refs.removeAll(member);
        // Works on a copy, because setSet needs the old m_current to notice a change. With A, B
        // and C selected and C current, toggling C makes B current; had A been current, it would
        // stay so.
        std::optional<ObjectRef> current = m_current;
        if (current && !refs.contains(*current))
            current.reset();
        setSet(refs, current);
    } else {
        for (const ObjectRef &member : unit)
            if (!refs.contains(member))
                refs.append(member);
        setSet(refs, ref);
    }
}

// Needs m_current to be up to date, as that object is skipped. A line gets two squares on its
// ends, any other object eight around its box, and holes get none. An empty path hides the item.
void Selection::placeOtherHandles()
{
    QPainterPath path;
    const double side = handleSide();
    for (const ObjectRef &ref : std::as_const(m_selected)) {
        if (ref == m_current || !m_document->contains(ref))
            continue;
        if (isLine(ref)) {
            if (const LineObject *line = m_document->Linebox().at(ref.index)) {
                path.addRect(QRectF(markerPosition(line->X1, line->Y1, side), QSizeF(side, side)));
                path.addRect(QRectF(markerPosition(line->X2, line->Y2, side), QSizeF(side, side)));
            }
            continue;
        }
        const QRectF b = objectBox(*m_document, ref);
        for (const QPointF &at : handlePositions(b.x(), b.y(), b.width(), b.height(), side))
            path.addRect(QRectF(at, QSizeF(side, side)));
    }
    m_others->setPath(path);
    m_others->setVisible(!path.isEmpty());
}

void Selection::SyncOutline()
{
    if (!m_current)
        return;
    const QRectF b = objectBox(*m_document, *m_current);
    outline = outlineOf(b.x(), b.y(), b.width(), b.height(), float(twipsPerPixelX()),
                        float(twipsPerPixelY()));
}

double Selection::twipsPerPixelX() const
{
    return m_view->twipsPerPixelX();
}

double Selection::twipsPerPixelY() const
{
    return m_view->twipsPerPixelY();
}

void Selection::follow()
{
    if (!m_current || !m_document->contains(*m_current))
        return;
    if (isLine(*m_current)) {
        hideHandles();
        placeMarkers(m_current->index);
        showMarkers();
    } else {
        SyncOutline();
        showHandles(*m_current);
    }
    // Must come last: hideHandles in the line branch also hides the squares of the other objects.
    placeOtherHandles();
}

// A line is known by the tag of its proxy in Textbox; the drawn part has the same index in
// Linebox.
bool Selection::isLine(ObjectRef ref) const
{
    return ref.set == ObjectSet::Textbox && tagOf(*m_document, ref) == TagLine;
}

void Selection::onDocumentChanged(const DocumentChange &change)
{
    if (change.kind == DocumentChange::Kind::Cleared) {
        m_selected.clear();
        placeOtherHandles();
    }
    // A change to a drawn part counts for its proxy: Linebox 3 stands for Textbox 3.
    const ObjectRef owner =
        change.object.set == ObjectSet::Linebox || change.object.set == ObjectSet::Shapebox
            ? ObjectRef{ObjectSet::Textbox, change.object.index}
            : change.object;
    if (owner != m_current && m_selected.contains(owner)) {
        // Only the removal of the proxy itself takes the object out of the selection, not that of
        // its drawn part.
        if (change.kind == DocumentChange::Kind::ObjectRemoved && owner == change.object) {
            m_selected.removeAll(owner);
            placeOtherHandles();
            emit selectionChanged(m_selected.size());
        } else if (change.kind == DocumentChange::Kind::ObjectChanged && m_others->isVisible() &&
                   !m_othersPending) {
            // A step that moves many objects redraws them once, when it is done.
            m_othersPending = true;
            // The queued call runs once control is back in the event loop, so moving twenty
            // objects costs one redraw. Visibility is tested again there, since the squares may
            // have been hidden meanwhile.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_othersPending = false;
                    if (m_others->isVisible())
                        placeOtherHandles();
                },
                Qt::QueuedConnection);
        }
    }
    if (!m_current)
        return;
    const bool mine = change.object == *m_current ||
                      (m_current->set == ObjectSet::Textbox &&
                       change.object.index == m_current->index &&
                       (change.object.set == ObjectSet::Linebox ||
                        change.object.set == ObjectSet::Shapebox));
    if (!mine)
        return;
    if (change.kind == DocumentChange::Kind::ObjectRemoved && change.object == *m_current) {
        // Losing the current object drops the whole selection, not just this object.
        clear();
        return;
    }
    if (change.kind != DocumentChange::Kind::ObjectChanged || !m_document->contains(*m_current))
        return;
    // Handles and markers in sight stay on the object, whatever changed it.
    if (handlesVisible()) {
        SyncOutline();
        showHandles(*m_current);
    } else if (markersVisible() && isLine(*m_current)) {
        placeMarkers(m_current->index);
    }
}

void Selection::showHandles(ObjectRef ref)
{
    for (HandleItem *h : m_handles)
        h->setEnabled(true);
    const QRectF b = objectBox(*m_document, ref);
    const auto positions = handlePositions(b.x(), b.y(), b.width(), b.height(), handleSide());
    for (int i = 0; i < 8; ++i)
        m_handles[i]->setPos(positions[size_t(i)]);
    // An image's tag holds a file name or field reference, so it must not be read as a kind of
    // object.
    const bool fixedSize =
        ref.set != ObjectSet::Graphicsbox && sizeFollowsText(tagOf(*m_document, ref));
    for (HandleItem *h : m_handles) {
        // White marks handles that cannot resize; being disabled, they let presses through.
        h->setColour(fixedSize ? White : LightRed);
        h->setEnabled(!fixedSize);
    }
    // Edge handles lie on top of the corner handles where they overlap.
    const int order[8] = {1, 3, 5, 7, 0, 2, 4, 6};
    // The corners get layers 0 to 3 and the edges 4 to 7 above HandleLayer; whole numbers of this
    // size are still exact in a double.
    for (int i = 0; i < 8; ++i)
        m_handles[order[i]]->setZValue(HandleLayer + i);
    for (HandleItem *h : m_handles) {
        // Undoes the zero opacity hideHandlesForDrag gives the pressed handle.
        h->setOpacity(1);
        h->show();
    }
    hideMarkers();
}

void Selection::hideHandles()
{
    for (HandleItem *h : m_handles) {
        h->hide();
        h->setOpacity(1);
    }
    m_others->hide();
}

void Selection::hideMarkers()
{
    for (HandleItem *m : m_markers) {
        m->hide();
        m->setOpacity(1);
    }
}

// For a hole the markers stay where they were.
void Selection::placeMarkers(qint16 lineIndex)
{
    const LineObject *line = m_document->Linebox().at(lineIndex);
    if (!line)
        return;
    m_markers[0]->setCentre(QPointF(line->X1, line->Y1));
    m_markers[1]->setCentre(QPointF(line->X2, line->Y2));
}

// Testing one handle is enough: in a drag the first is either hidden or, if pressed, fully
// transparent.
bool Selection::handlesVisible() const
{
    return m_handles[0]->isVisible() && m_handles[0]->opacity() > 0;
}

void Selection::hideHandlesForDrag(int pressed)
{
    for (int i = 0; i < 8; ++i) {
        if (i == pressed)
            m_handles[i]->setOpacity(0); // hidden items lose the mouse
        else
            m_handles[i]->hide();
    }
}

void Selection::hideMarkersForDrag(int pressed)
{
    for (int i = 0; i < 2; ++i) {
        if (i == pressed)
            m_markers[i]->setOpacity(0);
        else
            m_markers[i]->hide();
    }
}

void Selection::showMarkers()
{
    for (HandleItem *m : m_markers) {
        m->setOpacity(1);
        m->show();
    }
}

bool Selection::markersVisible() const
{
    const auto seen = [](const HandleItem *m) { return m->isVisible() && m->opacity() > 0; };
    return seen(m_markers[0]) || seen(m_markers[1]);
}

// The state is emptied before the signals go out, so listeners already see no selection. Both are
// sent even if nothing was selected.
void Selection::clear()
{
    hideHandles();
    hideMarkers();
    m_current.reset();
    m_selected.clear();
    placeOtherHandles();
    AspectRatio = 0;
    emit currentChanged(m_current);
    emit selectionChanged(0);
}

} // namespace vx
