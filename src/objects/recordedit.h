// Reaching one element's record by its address: reading it, or changing it in place
// (copy, change, put back, and the views are told).
#pragma once

#include "objects/formdocument.h"

namespace vx {

namespace detail {
template <typename Record, typename F>
bool editIn(FormDocument &d, const IndexedSet<Record> &set,
            bool (FormDocument::*put)(qint16, const Record &), qint16 index, F &&change)
{
    const Record *r = set.at(index);
    if (!r)
        return false;
    Record copy = *r;
    change(copy);
    return (d.*put)(index, copy);
}
} // namespace detail

// Each returns false, changing nothing, when the index is a hole.
template <typename F> bool editText(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Textbox(), &FormDocument::setText, index, change);
}
template <typename F> bool editRotated(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Rotextbox(), &FormDocument::setRotatedText, index, change);
}
template <typename F> bool editImage(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Graphicsbox(), &FormDocument::setImage, index, change);
}
template <typename F> bool editLine(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Linebox(), &FormDocument::setLine, index, change);
}
template <typename F> bool editShape(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Shapebox(), &FormDocument::setShape, index, change);
}

// Changes the element whatever its set: change is called with the record's own type.
template <typename F> bool editRecord(FormDocument &d, ObjectRef ref, F &&change)
{
    switch (ref.set) {
    case ObjectSet::Textbox: return editText(d, ref.index, change);
    case ObjectSet::Rotextbox: return editRotated(d, ref.index, change);
    case ObjectSet::Graphicsbox: return editImage(d, ref.index, change);
    case ObjectSet::Linebox: return editLine(d, ref.index, change);
    case ObjectSet::Shapebox: return editShape(d, ref.index, change);
    }
    return false;
}

// What read gives for the element's record (called with the record's own type), or
// fallback for a hole.
template <typename R, typename F>
R readRecord(const FormDocument &d, ObjectRef ref, R fallback, F &&read)
{
    switch (ref.set) {
    case ObjectSet::Textbox:
        if (const auto *r = d.Textbox().at(ref.index))
            return read(*r);
        break;
    case ObjectSet::Rotextbox:
        if (const auto *r = d.Rotextbox().at(ref.index))
            return read(*r);
        break;
    case ObjectSet::Graphicsbox:
        if (const auto *r = d.Graphicsbox().at(ref.index))
            return read(*r);
        break;
    case ObjectSet::Linebox:
        if (const auto *r = d.Linebox().at(ref.index))
            return read(*r);
        break;
    case ObjectSet::Shapebox:
        if (const auto *r = d.Shapebox().at(ref.index))
            return read(*r);
        break;
    }
    return fallback;
}

// True for records that can be dragged (they carry a lock); lines and shapes are dragged
// by their proxies.
template <typename Record> constexpr bool isDraggable = requires(Record r) { r.DragMode; };

} // namespace vx
