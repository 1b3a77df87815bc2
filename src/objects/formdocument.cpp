// The layout being edited.
#include "objects/formdocument.h"

#include "objects/textmeasure.h"

#include <algorithm>

namespace vx {

FormDocument::FormDocument(QObject *parent) : QObject(parent), m_measure(measureCaption) {}

void FormDocument::setCurrentFormat(const SheetFormat &format)
{
    m_format = format;
    emit changed({DocumentChange::Kind::Format});
}

void FormDocument::setDirty(qint16 dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    emit changed({DocumentChange::Kind::Dirty});
}

void FormDocument::emitObject(DocumentChange::Kind kind, ObjectRef object)
{
    emit changed({kind, object});
}

qint16 FormDocument::counter(ObjectSet set) const
{
    switch (set) {
    case ObjectSet::Graphicsbox:
        return m_imageCount;
    case ObjectSet::Rotextbox:
        return m_rotatedCount;
    default:
        return m_textCount;
    }
}

void FormDocument::setCounter(ObjectSet set, qint16 value)
{
    switch (set) {
    case ObjectSet::Graphicsbox:
        m_imageCount = value;
        break;
    case ObjectSet::Rotextbox:
        m_rotatedCount = value;
        break;
    default:
        m_textCount = value;
        break;
    }
}

Result<qint16> FormDocument::allocateIndex(ObjectSet set)
{
    const qint16 current = counter(set);
    if (current >= MaxObjectIndex)
        return Error{Error::Kind::Limit, QStringLiteral("Overflow"), 0};
    const qint16 index = qint16(std::max<int>(current, 0) + 1);
    setCounter(set, index);
    return index;
}

bool FormDocument::createElement(ObjectRef object)
{
    if (object.index < 1)
        return false;
    const quint64 z = m_front + 1;
    if (!visitMutable(object.set, [&](auto &set) { return set.create(object.index, z); }))
        return false;
    m_front = z;
    emitObject(DocumentChange::Kind::ObjectAdded, object);
    return true;
}

bool FormDocument::destroyElement(ObjectRef object)
{
    if (!visitMutable(object.set, [&](auto &set) { return set.destroy(object.index); }))
        return false;
    emitObject(DocumentChange::Kind::ObjectRemoved, object);
    return true;
}

QStringList FormDocument::pictureFiles() const
{
    QStringList files;
    m_graphicsbox.forEach(ImageCount(), [&files](qint16, const ImageObject &o) {
        const QString &name = o.Control.fileName();
        if (!name.isEmpty() && !isImportReference(name))
            files.append(name);
    });
    return files;
}

bool FormDocument::contains(ObjectRef object) const
{
    return stackingOrder(object) != 0;
}

template <typename Record>
bool FormDocument::replace(IndexedSet<Record> &set, ObjectSet which, qint16 index,
                           const Record &record)
{
    Record *target = set.mutableAt(index);
    if (!target)
        return false;
    *target = record;
    emitObject(DocumentChange::Kind::ObjectChanged, {which, index});
    return true;
}

bool FormDocument::setText(qint16 index, const TextLabel &record)
{
    if (!record.AutoSize)
        return replace(m_textbox, ObjectSet::Textbox, index, record);
    TextLabel sized = record;
    const QSizeF size =
        m_measure(record.Caption, objectFont(record.FontName, record.FontSize, record.FontBold,
                                             record.FontItalic, record.FontUnderline));
    sized.Width = float(size.width());
    sized.Height = float(size.height());
    return replace(m_textbox, ObjectSet::Textbox, index, sized);
}

bool FormDocument::setRotatedText(qint16 index, const RotatedTextObject &record)
{
    return replace(m_rotextbox, ObjectSet::Rotextbox, index, record);
}

bool FormDocument::setImage(qint16 index, const ImageObject &record)
{
    return replace(m_graphicsbox, ObjectSet::Graphicsbox, index, record);
}

bool FormDocument::setLine(qint16 index, const LineObject &record)
{
    return replace(m_linebox, ObjectSet::Linebox, index, record);
}

bool FormDocument::setShape(qint16 index, const ShapeObject &record)
{
    return replace(m_shapebox, ObjectSet::Shapebox, index, record);
}

std::optional<ObjectKind> FormDocument::kindOf(ObjectRef object) const
{
    switch (object.set) {
    case ObjectSet::Textbox:
        if (const TextLabel *label = m_textbox.at(object.index)) {
            const auto kind = kindFromTag(label->Tag);
            if (kind != ObjectKind::RotatedText)
                return kind;
        }
        return std::nullopt;
    case ObjectSet::Rotextbox:
        return contains(object) ? std::optional(ObjectKind::RotatedText) : std::nullopt;
    case ObjectSet::Graphicsbox:
        return contains(object) ? std::optional(ObjectKind::Image) : std::nullopt;
    case ObjectSet::Linebox:
        return contains(object) ? std::optional(ObjectKind::Line) : std::nullopt;
    case ObjectSet::Shapebox:
        if (const ShapeObject *shape = m_shapebox.at(object.index)) {
            if (shape->Tag == TagSquare)
                return ObjectKind::Rectangle;
            if (shape->Tag == TagCircle)
                return ObjectKind::Oval;
            return shape->Shape == 2 ? ObjectKind::Oval : ObjectKind::Rectangle;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ObjectRef> FormDocument::drawnElement(qint16 proxyIndex) const
{
    const TextLabel *proxy = m_textbox.at(proxyIndex);
    if (!proxy)
        return std::nullopt;
    const auto set = drawnSetForTag(proxy->Tag);
    if (!set || !contains({*set, proxyIndex}))
        return std::nullopt;
    return ObjectRef{*set, proxyIndex};
}

void FormDocument::bringToFront(ObjectRef object)
{
    if (!contains(object) || stackingOrder(object) == m_front)
        return;
    const quint64 z = ++m_front;
    visitMutable(object.set, [&](auto &set) { set.m_slots[size_t(object.index)].z = z; });
    emitObject(DocumentChange::Kind::Order, object);
}

quint64 FormDocument::stackingOrder(ObjectRef object) const
{
    return visitSet(object.set, [&](const auto &set) { return set.stackingOrder(object.index); });
}

QList<ObjectRef> FormDocument::StackingOrder() const
{
    std::vector<std::pair<quint64, ObjectRef>> all;
    for (const ObjectSet which : AllObjectSets) {
        visitSet(which, [&](const auto &set) {
            set.forEach(MaxObjectIndex, [&](qint16 index, const auto &) {
                all.emplace_back(set.stackingOrder(index), ObjectRef{which, index});
            });
        });
    }
    std::sort(all.begin(), all.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<ObjectRef> order;
    order.reserve(qsizetype(all.size()));
    for (const auto &entry : all)
        order.append(entry.second);
    return order;
}

void FormDocument::clear()
{
    // Every element goes, also one that stands above its counter, so nothing of the old
    // form can meet a new object at the same index.
    for (const ObjectSet which : AllObjectSets)
        visitMutable(which, [](auto &set) { set.clear(); });
    m_textCount = 0;
    m_imageCount = 0;
    m_rotatedCount = 0;
    emit changed({DocumentChange::Kind::Cleared});
}

} // namespace vx
