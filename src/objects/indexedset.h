// One indexed set of elements: a template at index 0 and elements at 1 to 32767, with
// real holes and each element's place in the stacking order.
#pragma once

#include "objects/objectkinds.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vx {

class FormDocument;

template <typename Record> class IndexedSet
{
public:
    // The hidden template new elements are copied from.
    const Record &Template() const { return m_template; }

    // The element at the index; null for a hole, the template's index 0 or out of range.
    const Record *at(qint16 index) const
    {
        if (index < 1 || qsizetype(index) >= qsizetype(m_slots.size()) || !m_slots[index].record)
            return nullptr;
        return &*m_slots[index].record;
    }
    bool contains(qint16 index) const { return at(index) != nullptr; }

    // The highest index holding an element; 0 when the set is empty.
    qint16 highestIndex() const
    {
        for (qsizetype i = qsizetype(m_slots.size()) - 1; i > 0; --i)
            if (m_slots[i].record)
                return qint16(i);
        return 0;
    }

    // Visits the elements from index 1 to last, skipping holes: visit(index, record).
    template <typename Visit> void forEach(qint16 last, Visit &&visit) const
    {
        const qsizetype end = std::min<qsizetype>(last, qsizetype(m_slots.size()) - 1);
        for (qsizetype i = 1; i <= end; ++i)
            if (m_slots[i].record)
                visit(qint16(i), *m_slots[i].record);
    }

    // Place in the stacking order: an element with a higher value lies in front.
    quint64 stackingOrder(qint16 index) const { return contains(index) ? m_slots[index].z : 0; }

private:
    friend class FormDocument;

    struct Slot
    {
        std::optional<Record> record;
        quint64 z = 0;
    };

    Record *mutableAt(qint16 index) { return contains(index) ? &*m_slots[index].record : nullptr; }

    // A copy of the template at the index; false when the index already holds one.
    bool create(qint16 index, quint64 z)
    {
        if (qsizetype(m_slots.size()) <= index)
            m_slots.resize(size_t(index) + 1);
        if (m_slots[index].record)
            return false;
        m_slots[index].record = m_template;
        m_slots[index].z = z;
        return true;
    }

    bool destroy(qint16 index)
    {
        if (!contains(index))
            return false;
        m_slots[index].record.reset();
        return true;
    }

    void clear() { m_slots.clear(); }

    Record m_template;
    std::vector<Slot> m_slots;
};

} // namespace vx
