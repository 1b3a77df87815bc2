// Reaching one element's record by its address: reading it, or changing it in place
// (copy, change, put back, and the views are told).
#pragma once

#include "objects/formdocument.h"

namespace vx {

namespace detail {
inline bool put(FormDocument &d, qint16 i, const TextLabel &r)
{
    return d.setText(i, r);
}
inline bool put(FormDocument &d, qint16 i, const RotatedTextObject &r)
{
    return d.setRotatedText(i, r);
}
inline bool put(FormDocument &d, qint16 i, const ImageObject &r)
{
    return d.setImage(i, r);
}
inline bool put(FormDocument &d, qint16 i, const LineObject &r)
{
    return d.setLine(i, r);
}
inline bool put(FormDocument &d, qint16 i, const ShapeObject &r)
{
    return d.setShape(i, r);
}

template <typename Record, typename F>
bool editIn(FormDocument &d, const IndexedSet<Record> &set, qint16 index, F &&change)
{
    const Record *r = set.at(index);
    if (!r)
        return false;
    Record copy = *r;
    change(copy);
    return put(d, index, copy);
}
} // namespace detail

// Each returns false, changing nothing, when the index is a hole.
template <typename F> bool editText(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Textbox(), index, change);
}
template <typename F> bool editRotated(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Rotextbox(), index, change);
}
template <typename F> bool editImage(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Graphicsbox(), index, change);
}
template <typename F> bool editLine(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Linebox(), index, change);
}
template <typename F> bool editShape(FormDocument &d, qint16 index, F &&change)
{
    return detail::editIn(d, d.Shapebox(), index, change);
}

// Changes the element whatever its set: change is called with the record's own type.
template <typename F> bool editRecord(FormDocument &d, ObjectRef ref, F &&change)
{
    return d.visitSet(ref.set,
                      [&](const auto &set) { return detail::editIn(d, set, ref.index, change); });
}

// What read gives for the element's record (called with the record's own type), or
// fallback for a hole.
template <typename R, typename F>
R readRecord(const FormDocument &d, ObjectRef ref, R fallback, F &&read)
{
    return d.visitSet(ref.set, [&](const auto &set) -> R {
        if (const auto *r = set.at(ref.index))
            return read(*r);
        return fallback;
    });
}

// True for records that can be dragged (they carry a lock); lines and shapes are dragged
// by their proxies.
template <typename Record> constexpr bool isDraggable = requires(Record r)
{
    r.DragMode;
};
// True for records placed by a box (Left, Top, Width, Height); a line is placed by its ends.
template <typename Record> constexpr bool hasBox = requires(Record r)
{
    r.Left, r.Width;
};

} // namespace vx
