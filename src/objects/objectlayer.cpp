// Keeps the design surface's items in step with the document.
#include "objects/objectlayer.h"

#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/surfaceitems.h"
#include "objects/viewstate.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace vx {

namespace {

// Keeps one scene item per document element in a hash keyed by set and index. The constructor
// fills it from the document, and the changed signal then adds, removes, refreshes or restacks
// single items, or rebuilds them all once the document is cleared. Items take their visibility and
// depth from the document, while preview texts and marks are held here. Mouse events from items
// leave as signals.
bool isVisible(const FormDocument &d, ObjectRef ref)
{
    return readRecord(d, ref, false, [](const auto &r) { return r.Visible; });
}
} // namespace

ObjectLayer::ObjectLayer(FormDocument *document, QGraphicsScene *scene, const ViewState *view,
                         QObject *parent)
    : QObject(parent), m_document(document), m_scene(scene), m_view(view)
{
    connect(m_document, &FormDocument::changed, this, &ObjectLayer::onChange);
    rebuild();
}

ObjectLayer::~ObjectLayer()
{
    // The layer deletes its items itself, so the scene must still exist and hold them at this
    // point.
    for (ObjectItem *item : std::as_const(m_items)) {
        m_scene->removeItem(item);
        delete item;
    }
}

double ObjectLayer::screenTwipsPerPixel() const
{
    return m_view ? m_view->screenTwipsPerPixelX() : 15.0;
}

ObjectItem *ObjectLayer::item(ObjectRef ref) const { return m_items.value(ref); }

QImage ObjectLayer::picture(ObjectRef ref, double twipsPerPixel) const
{
    QList<ObjectItem *> items;
    // The drawn part of a line or shape goes in first, so that its text-set proxy is painted over
    // it.
    if (ref.set == ObjectSet::Textbox)
        if (const auto drawn = m_document->drawnElement(ref.index))
            if (ObjectItem *i = item(*drawn))
                items.append(i);
    if (ObjectItem *i = item(ref))
        items.append(i);
    QRectF box;
    for (const ObjectItem *i : std::as_const(items))
        box |= i->sceneBoundingRect();
    if (items.isEmpty() || box.isEmpty())
        return {};
    // At 15 twips per pixel a box of 3000 by 6 twips gives 200 by 0 after rounding, and expandedTo
    // makes that 200 by 1. The scale must be above zero.
    const QSize size = (box.size() / twipsPerPixel).toSize().expandedTo(QSize(1, 1));
    // At 4 bytes a pixel this caps the image at 256 MB; a larger one returns a null image.
    if (size.width() > 8000 || size.height() > 8000)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
    // The translation acts on scene points before the scale does, so the box's top left corner
    // lands on pixel 0,0.
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    for (ObjectItem *i : std::as_const(items)) {
        painter.save();
        // Combined with the mapping set above; replacing it would lose the scale and offset.
        painter.setTransform(i->sceneTransform(), true);
        i->paint(&painter, &option, nullptr);
        painter.restore();
    }
    return image;
}

void ObjectLayer::rebuild()
{
    for (ObjectItem *item : std::as_const(m_items)) {
        m_scene->removeItem(item);
        delete item;
    }
    // Must come before the adds: add skips an element whose item is still in the hash.
    m_items.clear();
    for (const ObjectRef ref : m_document->StackingOrder())
        add(ref);
}

void ObjectLayer::onChange(const DocumentChange &change)
{
    switch (change.kind) {
    case DocumentChange::Kind::ObjectAdded:
        add(change.object);
        break;
    case DocumentChange::Kind::ObjectRemoved:
        remove(change.object);
        break;
    case DocumentChange::Kind::ObjectChanged:
        if (ObjectItem *i = item(change.object)) {
            i->refresh();
            i->setVisible(isVisible(*m_document, change.object));
        }
        break;
    case DocumentChange::Kind::Order:
        restack(change.object);
        break;
    case DocumentChange::Kind::Cleared:
        rebuild();
        break;
    case DocumentChange::Kind::Format:
    case DocumentChange::Kind::Dirty:
        break;
    }
}

void ObjectLayer::add(ObjectRef ref)
{
    // A second notice for the same element would otherwise overwrite its hash entry and leave the
    // old item in the scene.
    if (!m_document->contains(ref) || item(ref))
        return;
    ObjectItem *i = createObjectItem(this, ref);
    m_items.insert(ref, i);
    m_scene->addItem(i);
    i->refresh();
    i->setVisible(isVisible(*m_document, ref));
    restack(ref);
}

void ObjectLayer::remove(ObjectRef ref)
{
    // take gives null for an unknown element and drops the entry before the item is deleted.
    if (ObjectItem *i = m_items.take(ref)) {
        m_scene->removeItem(i);
        delete i;
    }
}

void ObjectLayer::restack(ObjectRef ref)
{
    if (ObjectItem *i = item(ref))
        i->setZValue(double(m_document->stackingOrder(ref)));
}

void ObjectLayer::setPreview(const QHash<ObjectRef, QString> &texts, const QSet<ObjectRef> &marked)
{
    m_previewTexts = texts;
    m_marked = marked;
    // Every item is refreshed, as those that lose a text or mark change too.
    for (ObjectItem *i : std::as_const(m_items))
        i->refresh();
}

void ObjectLayer::clearPreview()
{
    setPreview({}, {});
}

// Null means no preview, while an empty preview text gives a valid pointer. The pointer holds only
// until the next setPreview.
const QString *ObjectLayer::previewText(ObjectRef ref) const
{
    const auto it = m_previewTexts.constFind(ref);
    return it == m_previewTexts.cend() ? nullptr : &*it;
}

std::optional<ObjectRef> ObjectLayer::objectAt(QPointF scenePoint) const
{
    // Hidden items and those that refuse the left button are passed over, so a click reaches what
    // lies behind them.
    for (QGraphicsItem *item : m_scene->items(scenePoint)) // front to back
        if (auto *object = dynamic_cast<ObjectItem *>(item); object && object->isVisible()
            && (object->acceptedMouseButtons() & Qt::LeftButton))
            return object->ref();
    return std::nullopt;
}

void ObjectLayer::pressed(ObjectRef ref, QPointF inObject, QPointF scenePos,
                          Qt::KeyboardModifiers modifiers)
{
    emit objectPressed(ref, inObject, scenePos, modifiers);
}

void ObjectLayer::moved(QPointF scenePos) { emit pointerMoved(scenePos); }

void ObjectLayer::released(QPointF scenePos) { emit pointerReleased(scenePos); }

} // namespace vx
