// The layout being edited.
#include "objects/formdocument.h"

#include "objects/textmeasure.h"

#include <algorithm>

namespace vx {

// Holds a form's objects in one indexed set per kind, with its format, index counters and stacking
// order, and announces edits through the changed signal. Every recorded edit calls aboutToChange
// before it writes, so the first touch of an element saves its earlier state. beginRecording and
// endRecording bracket such edits and turn them into a FormDelta, which applyDelta replays in
// either direction without recording it again. An element's stacking number also tells whether it
// exists: 0 means there is none.
FormDocument::FormDocument(QObject *parent) : QObject(parent), m_measure(measureCaption) {}

// Announced even when the new format equals the old one; endRecording drops a format that ended up
// as it began.
void FormDocument::setCurrentFormat(const SheetFormat &format)
{
    aboutToChange(std::nullopt, true);
    m_format = format;
    emit changed({DocumentChange::Kind::Format});
}

// Not recorded, since it is no edit to undo. The early return also ends the loop with the history,
// which answers a change to 0 by marking its stack clean, and that sets 0 here again.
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

// Lines and shapes fall under the text count, because a drawn part has the same index as the text
// box that stands for it.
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

// The call before the write lets a recording open while the counters still hold their old values.
void FormDocument::setCounter(ObjectSet set, qint16 value)
{
    aboutToChange();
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

// Only reserves a number; the element itself is made by createElement. At the limit the counter
// stays as it was.
Result<qint16> FormDocument::allocateIndex(ObjectSet set)
{
    const qint16 current = counter(set);
    if (current >= MaxObjectIndex)
        return Error{Error::Kind::Limit, QStringLiteral("Overflow"), 0};
    // A negative counter counts as 0, so -3 gives index 1, as does 0; a counter of 4 gives 5.
    const qint16 index = qint16(std::max<int>(current, 0) + 1);
    setCounter(set, index);
    return index;
}

bool FormDocument::createElement(ObjectRef object)
{
    if (object.index < 1)
        return false;
    if (contains(object))
        return false;
    aboutToChange(object);
    // The new element goes in front of all others, but m_front moves up only once the set has
    // accepted it.
    const quint64 z = m_front + 1;
    if (!visitMutable(object.set, [&](auto &set) { return set.create(object.index, z); }))
        return false;
    m_front = z;
    emitObject(DocumentChange::Kind::ObjectAdded, object);
    return true;
}

// The counters and m_front stay, so allocateIndex does not hand the freed index out again while
// its counter stands.
bool FormDocument::destroyElement(ObjectRef object)
{
    if (!contains(object))
        return false;
    aboutToChange(object);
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
        // Two images of the same file list it twice; duplicates are not removed.
        if (!name.isEmpty() && !isImportReference(name))
            files.append(name);
    });
    return files;
}

bool FormDocument::contains(ObjectRef object) const
{
    return stackingOrder(object) != 0;
}

// The shared path of all record setters. It changes an existing element only, keeps its place in
// the stack, and announces the change even when the record is equal.
template <typename Record>
bool FormDocument::replace(IndexedSet<Record> &set, ObjectSet which, qint16 index,
                           const Record &record)
{
    if (!set.contains(index))
        return false;
    // Must come before the assignment, or the recording would keep the new record as the old one
    // and undo would do nothing.
    aboutToChange(ObjectRef{which, index});
    Record *target = set.mutableAt(index);
    *target = record;
    emitObject(DocumentChange::Kind::ObjectChanged, {which, index});
    return true;
}

bool FormDocument::setText(qint16 index, const TextLabel &record)
{
    // Without AutoSize the caller's width and height stand; below this they are overwritten.
    if (!record.AutoSize)
        return replace(m_textbox, ObjectSet::Textbox, index, record);
    TextLabel sized = record;
    // A move or a colour keeps the size the same text in the same font was given: a long
    // caption is not laid out again at every nudge.
    const auto old = m_textbox.at(index);
    // The old label must have been auto-sized too: otherwise its size was set by hand and says
    // nothing about its text.
    const bool sameText = old && old->AutoSize && old->FontName == record.FontName &&
                          old->FontSize == record.FontSize && old->FontBold == record.FontBold &&
                          old->FontItalic == record.FontItalic &&
                          old->FontUnderline == record.FontUnderline &&
                          old->Caption == record.Caption;
    if (sameText) {
        sized.Width = old->Width;
        sized.Height = old->Height;
        return replace(m_textbox, ObjectSet::Textbox, index, sized);
    }
    // Laid out as far as a label shows it: a longer caption would hold the window for
    // seconds at every change.
    const QSizeF size = m_measure(record.Caption.left(MaxLabelText),
                                  objectFont(record.FontName, record.FontSize, record.FontBold,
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

// Nothing is returned for an element that does not exist.
std::optional<ObjectKind> FormDocument::kindOf(ObjectRef object) const
{
    switch (object.set) {
    case ObjectSet::Textbox:
        if (const TextLabel *label = m_textbox.at(object.index)) {
            const auto kind = kindFromTag(label->Tag);
            // Rotated text lives in its own set, so a text box carrying that tag is given no kind.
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
            // The tag decides first, and Shape only when it is neither of the two: TagSquare with
            // Shape 2 is a rectangle, another tag with Shape 2 an oval.
            return shape->Shape == 2 ? ObjectKind::Oval : ObjectKind::Rectangle;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A proxy and its drawn part share one index; the proxy's tag tells which set holds the part.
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
    // After the front element is destroyed, m_front still has its number: with 7 gone, the element
    // at 6 is not taken as frontmost and gets 8.
    if (!contains(object) || stackingOrder(object) == m_front)
        return;
    aboutToChange(object);
    const quint64 z = ++m_front;
    visitMutable(object.set, [&](auto &set) { set.m_slots[size_t(object.index)].z = z; });
    emitObject(DocumentChange::Kind::Order, object);
}

void FormDocument::sendToBack(ObjectRef object)
{
    if (!contains(object))
        return;
    const QList<ObjectRef> order = StackingOrder();
    const quint64 lowest = stackingOrder(order.first());
    // Sharing the lowest number is not enough to be at the back: of two elements at 40, the one
    // sent back gets 39. The size test guards order[1].
    if (order.first() == object && (order.size() == 1 || stackingOrder(order[1]) > lowest))
        return;
    aboutToChange(object);
    const quint64 z = lowest - 1;
    visitMutable(object.set, [&](auto &set) { set.m_slots[size_t(object.index)].z = z; });
    emitObject(DocumentChange::Kind::Order, object);
}

quint64 FormDocument::stackingOrder(ObjectRef object) const
{
    return visitSet(object.set, [&](const auto &set) { return set.stackingOrder(object.index); });
}

// Back to front. It searches up to MaxObjectIndex rather than the counters, so elements above
// their counter are included; elements with equal numbers come in no fixed order.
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
    aboutToChange();
    // Tested only after the call above, which may have opened a recording through the hook. Each
    // element is then saved before the sets are emptied, so undo can bring the form back.
    if (m_recording)
        for (const ObjectRef &ref : StackingOrder())
            aboutToChange(ref);
    for (const ObjectSet which : AllObjectSets)
        visitMutable(which, [](auto &set) { set.clear(); });
    m_textCount = 0;
    m_imageCount = 0;
    m_rotatedCount = 0;
    // One signal stands for all removals. m_front keeps its value, and new elements are numbered
    // on from there.
    emit changed({DocumentChange::Kind::Cleared});
}

// Neither recorded nor announced: undo leaves the name alone.
void FormDocument::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

void FormDocument::aboutToChange(std::optional<ObjectRef> element, bool format)
{
    // While a delta is replayed, changes made by listeners to its signals must not become steps.
    if (m_applying)
        return;
    // The hook may call beginRecording, so m_recording is tested again afterwards.
    if (!m_recording && m_unrecordedHook)
        m_unrecordedHook();
    if (!m_recording)
        return;
    Recording &r = *m_recording;
    if (format && !r.formatTouched) {
        r.formatTouched = true;
        r.format = m_format;
    }
    if (!element)
        return;
    // Set and index packed into one number: set value 2 with index 5 gives 131077. The cast to 16
    // bits keeps a negative index from spilling into the set's bits.
    const quint64 key = (quint64(element->set) << 16) | quint16(element->index);
    if (r.seen.contains(key))
        return;
    r.seen.insert(key);
    // Only the first touch is saved: three moves in one step keep the position before the first.
    // The after state stays open until endRecording; an element about to be created has no record
    // and order 0.
    r.touched.push_back({*element, recordAt(*element), std::nullopt, stackingOrder(*element), 0});
}

std::optional<AnyRecord> FormDocument::recordAt(ObjectRef ref) const
{
    return visitSet(ref.set, [&](const auto &set) -> std::optional<AnyRecord> {
        if (const auto *r = set.at(ref.index))
            return AnyRecord(*r);
        return std::nullopt;
    });
}

// Counters and front are taken here because aboutToChange does not collect them. A recording
// already running is replaced.
void FormDocument::beginRecording()
{
    Recording r;
    r.format = m_format;
    r.counters = counters();
    r.front = m_front;
    m_recording = std::move(r);
}

// Without a recording the delta comes back empty.
FormDelta FormDocument::endRecording()
{
    FormDelta delta;
    if (!m_recording)
        return delta;
    Recording r = std::move(*m_recording);
    // Moving out of the optional leaves it engaged, so it must be reset to end the recording.
    m_recording.reset();
    for (FormDelta::Element &e : r.touched) {
        e.after = recordAt(e.ref);
        e.zAfter = stackingOrder(e.ref);
        // Drops what ended as it began, such as an element created and destroyed within the step:
        // no record and order 0 on both sides.
        if (e.before == e.after && e.zBefore == e.zAfter)
            continue;
        delta.elements.push_back(std::move(e));
    }
    if (r.formatTouched && !(r.format == m_format)) {
        delta.formatBefore = r.format;
        delta.formatAfter = m_format;
    }
    delta.countersBefore = r.counters;
    delta.countersAfter = counters();
    delta.frontBefore = r.front;
    delta.frontAfter = m_front;
    return delta;
}

// Writes one element's state directly, with no signal; the caller announces it. The record must be
// of the set's own type, or std::get throws.
void FormDocument::putState(ObjectRef ref, const std::optional<AnyRecord> &record, quint64 z)
{
    visitMutable(ref.set, [&](auto &set) {
        using Record = std::decay_t<decltype(set.Template())>;
        if (!record) {
            set.destroy(ref.index);
            return;
        }
        set.create(ref.index, z);
        // Taken after create, so the slot exists; record and order are then written whether the
        // element was new or already there.
        auto &slot = set.m_slots[size_t(ref.index)];
        slot.record = std::get<Record>(*record);
        slot.z = z;
    });
}

// The form must be in the state the delta starts from in that direction, since only what the delta
// holds is written.
void FormDocument::applyDelta(const FormDelta &delta, bool forward)
{
    m_applying = true;
    const auto &[textCount, imageCount, rotatedCount] =
        forward ? delta.countersAfter : delta.countersBefore;
    // Counters and front are set before the first signal, so listeners already see their final
    // values.
    m_textCount = textCount;
    m_imageCount = imageCount;
    m_rotatedCount = rotatedCount;
    m_front = forward ? delta.frontAfter : delta.frontBefore;
    if (const auto &format = forward ? delta.formatAfter : delta.formatBefore) {
        m_format = *format;
        emit changed({DocumentChange::Kind::Format});
    }
    // Removals first, so the views never show two things at one place.
    for (const FormDelta::Element &e : delta.elements) {
        const auto &record = forward ? e.after : e.before;
        if (!record && contains(e.ref)) {
            putState(e.ref, std::nullopt, 0);
            emitObject(DocumentChange::Kind::ObjectRemoved, e.ref);
        }
    }
    for (const FormDelta::Element &e : delta.elements) {
        const auto &record = forward ? e.after : e.before;
        if (!record)
            continue;
        // Asked before putState, which makes the element exist. Redoing a creation announces it as
        // added, then changed, then reordered, as its order goes from 0 to a number.
        const bool added = !contains(e.ref);
        putState(e.ref, record, forward ? e.zAfter : e.zBefore);
        if (added)
            emitObject(DocumentChange::Kind::ObjectAdded, e.ref);
        emitObject(DocumentChange::Kind::ObjectChanged, e.ref);
        if ((forward ? e.zAfter : e.zBefore) != (forward ? e.zBefore : e.zAfter))
            emitObject(DocumentChange::Kind::Order, e.ref);
    }
    m_applying = false;
}

// The next delta must follow directly on this one, so that its before state is this one's after
// state.
void FormDelta::append(const FormDelta &next)
{
    for (const Element &n : next.elements) {
        const auto same = std::find_if(elements.begin(), elements.end(),
                                       [&](const Element &e) { return e.ref == n.ref; });
        if (same == elements.end()) {
            elements.push_back(n);
            continue;
        }
        // The earlier before state stays: a caption going from A to AB and then from AB to ABC
        // becomes one change from A to ABC.
        same->after = n.after;
        same->zAfter = n.zAfter;
    }
    if (next.formatAfter) {
        // The first format change brings its own before state; a later one must not replace it, or
        // undo would stop halfway.
        if (!formatAfter)
            formatBefore = next.formatBefore;
        formatAfter = next.formatAfter;
    }
    countersAfter = next.countersAfter;
    frontAfter = next.frontAfter;
}

// An estimate for the history's memory budget. It depends only on the delta's content, so the
// history can subtract it before a merge and add it again after.
qsizetype FormDelta::approximateBytes() const
{
    const auto recordBytes = [](const std::optional<AnyRecord> &r) -> qsizetype {
        if (!r)
            return 0;
        return std::visit(
            [](const auto &rec) -> qsizetype {
                using Record = std::decay_t<decltype(rec)>;
                qsizetype bytes = qsizetype(sizeof(rec));
                // Each text field is counted only in records that have it, at two bytes a
                // character: a caption of 10 adds 20.
                if constexpr (requires(Record r) { r.Caption; })
                    bytes += rec.Caption.size() * 2;
                if constexpr (requires(Record r) { r.Control.Caption; })
                    bytes += rec.Control.Caption.size() * 2;
                if constexpr (requires(Record r) { r.Tag; })
                    bytes += rec.Tag.size() * 2;
                return bytes;
            },
            *r);
    };
    qsizetype bytes = qsizetype(sizeof(*this));
    for (const Element &e : elements)
        bytes += qsizetype(sizeof(e)) + recordBytes(e.before) + recordBytes(e.after);
    return bytes;
}

} // namespace vx
