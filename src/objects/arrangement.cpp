// What editing does to several objects at once.
#include "objects/arrangement.h"

#include "objects/formdocument.h"
#include "objects/recordedit.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// Finds, measures, groups and shifts the objects of a FormDocument, given as lists of ObjectRef.
// Nudging, aligning and distributing first split the list with unitsOf, so that the listed members
// of a group travel as one block, then work out one shift for each unit; centring shifts the whole
// list at once. The shifts go through moveObjectBy, which keeps a line or shape and its text-set
// proxy together. Boxes come from alignmentBox, which measures a line by its drawn ends. Nothing
// is remembered between calls: membership lives in each record's Group field.
bool isLineProxy(const FormDocument &d, ObjectRef ref)
{
    return ref.set == ObjectSet::Textbox && tagOf(d, ref) == TagLine;
}

double wholeTwips(double v)
{
    return std::nearbyint(v); // halves to the even neighbour
}

QRectF unitBox(const FormDocument &d, const QList<ObjectRef> &unit)
{
    return unionBox(d, unit);
}

} // namespace

bool isSelectable(const FormDocument &d, ObjectRef ref)
{
    return (ref.set == ObjectSet::Textbox || ref.set == ObjectSet::Rotextbox ||
            ref.set == ObjectSet::Graphicsbox) &&
           d.contains(ref);
}

QList<ObjectRef> allObjects(const FormDocument &d)
{
    QList<ObjectRef> all;
    for (const ObjectRef &ref : d.StackingOrder())
        if (isSelectable(d, ref))
            all.append(ref);
    return all;
}

QRectF alignmentBox(const FormDocument &d, ObjectRef ref)
{
    // The proxy and its line share one index. If no drawn element is found, the proxy's own box
    // serves.
    if (isLineProxy(d, ref))
        if (const auto drawn = d.drawnElement(ref.index))
            return objectBox(d, *drawn);
    return objectBox(d, ref);
}

QRectF unionBox(const FormDocument &d, const QList<ObjectRef> &refs)
{
    QRectF box;
    bool first = true;
    for (const ObjectRef &ref : refs) {
        if (!d.contains(ref))
            continue;
        const QRectF b = alignmentBox(d, ref);
        // A horizontal line has no height: QRectF::united would drop it.
        if (first) {
            // The first box is taken as it is: joining it to the empty starting box would pull the
            // result to the origin. A line from (10,10) to (20,10) and a box from (5,30) to (8,40)
            // give (5,10) to (20,40).
            box = b;
            first = false;
        } else {
            box = QRectF(
                QPointF(std::min(box.left(), b.left()), std::min(box.top(), b.top())),
                QPointF(std::max(box.right(), b.right()), std::max(box.bottom(), b.bottom())));
        }
    }
    return box;
}

QList<ObjectRef> objectsInBand(const FormDocument &d, const QRectF &band, bool touching)
{
    // A band dragged up or to the left has a negative size, which the comparisons below could not
    // handle.
    const QRectF b = band.normalized();
    QList<ObjectRef> picked;
    for (const ObjectRef &ref : allObjects(d)) {
        if (!canDrag(d, ref))
            continue;
        const QRectF box = alignmentBox(d, ref);
        // Shared edges count in both tests: a box from 100 to 150 meets a band from 0 to 100 but
        // does not lie inside it.
        const bool inside = b.left() <= box.left() && box.right() <= b.right() &&
                            b.top() <= box.top() && box.bottom() <= b.bottom();
        const bool meets = box.left() <= b.right() && b.left() <= box.right() &&
                           box.top() <= b.bottom() && b.top() <= box.bottom();
        if (touching ? meets : inside)
            picked.append(ref);
    }
    return picked;
}

qint32 groupOf(const FormDocument &d, ObjectRef ref)
{
    // The type is tested at compile time because records that cannot be dragged need not have a
    // Group field; they count as outside any group, like a ref without a record.
    return readRecord(d, ref, NoGroup, [](const auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            return r.Group;
        else
            return NoGroup;
    });
}

qint32 highestGroup(const FormDocument &d)
{
    // Starting from NoGroup works only while real group numbers lie above it.
    qint32 highest = NoGroup;
    for (const ObjectRef &ref : allObjects(d))
        highest = std::max(highest, groupOf(d, ref));
    return highest;
}

QList<ObjectRef> withGroups(const FormDocument &d, const QList<ObjectRef> &refs)
{
    // Collected once in stacking order, so the members brought in by an object follow it back to
    // front. With A and B grouped and C alone, refs of C, B give C, B, A.
    QHash<qint32, QList<ObjectRef>> members;
    for (const ObjectRef &ref : allObjects(d))
        if (const qint32 group = groupOf(d, ref); group != NoGroup)
            members[group].append(ref);
    QList<ObjectRef> out;
    QSet<ObjectRef> seen;
    for (const ObjectRef &ref : refs) {
        // An object already brought in by its group keeps that earlier place when the list names
        // it later.
        if (seen.contains(ref) || !d.contains(ref))
            continue;
        out.append(ref);
        seen.insert(ref);
        const qint32 group = groupOf(d, ref);
        if (group == NoGroup)
            continue;
        for (const ObjectRef &other : members.value(group))
            if (!seen.contains(other)) {
                out.append(other);
                seen.insert(other);
            }
    }
    return out;
}

// Only the objects given are sorted into units; other members of their groups are not added, which
// is the work of withGroups. Refs A1, X, A2 with A1 and A2 in one group give the units A1, A2 and
// X.
QList<QList<ObjectRef>> unitsOf(const FormDocument &d, const QList<ObjectRef> &refs)
{
    QList<QList<ObjectRef>> units;
    QHash<qint32, qsizetype> unitOfGroup;
    for (const ObjectRef &ref : refs) {
        if (!d.contains(ref))
            continue;
        const qint32 group = groupOf(d, ref);
        if (group != NoGroup && unitOfGroup.contains(group)) {
            units[unitOfGroup.value(group)].append(ref);
            continue;
        }
        // The size before the append is the index the new unit is about to get.
        if (group != NoGroup)
            unitOfGroup.insert(group, units.size());
        units.append({ref});
    }
    return units;
}

bool groupObjects(FormDocument &d, const QList<ObjectRef> &refs)
{
    QList<ObjectRef> members;
    for (const ObjectRef &ref : refs)
        if (isSelectable(d, ref) && !members.contains(ref))
            members.append(ref);
    // Counted after duplicates and unselectable refs are dropped, so one object given twice makes
    // no group.
    if (members.size() < 2)
        return false;
    // Taken before any record changes, and above every number in use: with groups 2 and 5 in the
    // form the new one is 6, so no other object joins by accident.
    const qint32 group = highestGroup(d) + 1;
    for (const ObjectRef &ref : std::as_const(members))
        editRecord(d, ref, [group](auto &r) {
            if constexpr (isDraggable<std::decay_t<decltype(r)>>)
                r.Group = group;
        });
    return true;
}

bool ungroupObjects(FormDocument &d, const QList<ObjectRef> &refs)
{
    bool any = false;
    // One member is enough to dissolve its whole group. The list is complete before the first
    // edit, so clearing Group on one object does not hide the others.
    for (const ObjectRef &ref : withGroups(d, refs)) {
        if (groupOf(d, ref) == NoGroup)
            continue;
        any = true;
        editRecord(d, ref, [](auto &r) {
            if constexpr (isDraggable<std::decay_t<decltype(r)>>)
                r.Group = NoGroup;
        });
    }
    return any;
}

void moveObjectBy(FormDocument &d, ObjectRef ref, QPointF delta)
{
    if (!d.contains(ref) || delta.isNull())
        return;
    const float dx = float(delta.x());
    const float dy = float(delta.y());
    // For a line the drawn ends are what moves; the proxy is then fitted to them, so the order
    // matters. A proxy whose line is missing is moved like a plain record below.
    if (isLineProxy(d, ref) && d.Linebox().at(ref.index)) {
        editLine(d, ref.index, [dx, dy](LineObject &l) {
            l.X1 += dx;
            l.X2 += dx;
            l.Y1 += dy;
            l.Y2 += dy;
        });
        FitLineProxy(d, ref.index);
        return;
    }
    editRecord(d, ref, [dx, dy](auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>) {
            r.Left += dx;
            r.Top += dy;
        }
    });
    // Squares and circles go the other way round from lines: the proxy has moved already, and the
    // drawn shape is brought to it. Without this the shape would stay at its old place.
    const QString tag = tagOf(d, ref);
    if (ref.set == ObjectSet::Textbox && (tag == TagSquare || tag == TagCircle))
        SyncShapeToProxy(d, ref.index);
}

// An object listed twice is moved twice, so callers pass each ref once.
void moveObjectsBy(FormDocument &d, const QList<ObjectRef> &refs, QPointF delta)
{
    for (const ObjectRef &ref : refs)
        moveObjectBy(d, ref, delta);
}

void nudgeObjects(FormDocument &d, const QList<ObjectRef> &refs, Arrow arrow, qint16 step)
{
    for (const QList<ObjectRef> &unit : unitsOf(d, refs)) {
        const ObjectRef anchor = unit.first();
        const QPointF before = alignmentBox(d, anchor).topLeft();
        nudgeObject(d, anchor, arrow, step);
        // The travel is measured, not taken from step, because the anchor goes to the next
        // multiple. With a step of 10, an anchor at 13 nudged right lands on 20, and a member at
        // 40 follows by 7 to 47.
        const QPointF travel = alignmentBox(d, anchor).topLeft() - before;
        moveObjectsBy(d, unit.mid(1), travel);
    }
}

void alignObjects(FormDocument &d, const QList<ObjectRef> &refs, Alignment alignment,
                  const QRectF &target)
{
    for (const QList<ObjectRef> &unit : unitsOf(d, refs)) {
        const QRectF box = unitBox(d, unit);
        // Only one coordinate is set below, so the unit keeps its place on the other axis.
        QPointF delta;
        switch (alignment) {
        case Alignment::Left:
            delta.setX(target.left() - box.left());
            break;
        case Alignment::Right:
            delta.setX(target.right() - box.right());
            break;
        case Alignment::Centre:
            // The new left edge is rounded, not the shift, so a unit that stood between twips
            // lands on a whole one. With a target centre of 100 and a width of 25 the edge goes
            // from 87.5 to 88; a unit at 10 moves by 78.
            delta.setX(wholeTwips(target.center().x() - box.width() / 2) - box.left());
            break;
        case Alignment::Top:
            delta.setY(target.top() - box.top());
            break;
        case Alignment::Bottom:
            delta.setY(target.bottom() - box.bottom());
            break;
        case Alignment::Middle:
            delta.setY(wholeTwips(target.center().y() - box.height() / 2) - box.top());
            break;
        }
        moveObjectsBy(d, unit, delta);
    }
}

void distributeObjects(FormDocument &d, const QList<ObjectRef> &refs, Spacing spacing)
{
    QList<QList<ObjectRef>> units = unitsOf(d, refs);
    if (units.size() < 3)
        return;
    const bool across = spacing == Spacing::Horizontal;
    struct Placed
    {
        QList<ObjectRef> unit;
        QRectF box;
    };
    QList<Placed> placed;
    for (const QList<ObjectRef> &unit : std::as_const(units))
        placed.append({unit, unitBox(d, unit)});
    const auto centre = [across](const QRectF &b) {
        return across ? b.center().x() : b.center().y();
    };
    // Stable, so units with the same centre keep the order in which they were given.
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed &a, const Placed &b) {
        return centre(a.box) < centre(b.box);
    });
    const auto start = [across](const QRectF &b) { return across ? b.left() : b.top(); };
    const auto end = [across](const QRectF &b) { return across ? b.right() : b.bottom(); };
    const auto extent = [across](const QRectF &b) { return across ? b.width() : b.height(); };
    // The span is taken over all units, since a wide one sorted into the middle by its centre can
    // reach past the first or the last.
    double first = start(placed.first().box);
    double last = end(placed.first().box);
    double sizes = 0;
    for (const Placed &p : std::as_const(placed)) {
        first = std::min(first, start(p.box));
        last = std::max(last, end(p.box));
        sizes += extent(p.box);
    }
    // Negative when the units need more room than the span has; they then overlap by equal
    // amounts. Units 10, 20 and 10 wide at 0, 15 and 70 span 80, which leaves gaps of 20: the
    // middle one moves to 30.
    const double gap = (last - first - sizes) / double(placed.size() - 1);
    // Carried on unrounded, so rounding errors do not add up. Four units of 10 in a span of 50
    // have running positions 13.33 and 26.67 for the middle two, which land on 13 and 27.
    double at = first;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &p = placed[i];
        // The outermost keep their edges; the others land on whole twips.
        double to = wholeTwips(at);
        if (i == 0)
            to = first;
        else if (i == placed.size() - 1)
            to = last - extent(p.box);
        const double move = to - start(p.box);
        moveObjectsBy(d, p.unit, across ? QPointF(move, 0) : QPointF(0, move));
        at += extent(p.box) + gap;
    }
}

void centreOnCard(FormDocument &d, const QList<ObjectRef> &refs)
{
    // Measured over the whole list, not unit by unit, so the distances between the objects stay as
    // they are.
    const QRectF box = unionBox(d, refs);
    if (box.isNull() && refs.isEmpty())
        return;
    const SheetFormat &f = d.CurrentFormat();
    // The card's corner is the origin, so half the spare room is the new left or top edge. A card
    // 1001 wide and a box 100 wide give 450.5, rounded to the even 450.
    const QPointF delta(wholeTwips((f.LabelWidth - box.width()) / 2) - box.left(),
                        wholeTwips((f.LabelHeight - box.height()) / 2) - box.top());
    moveObjectsBy(d, refs, delta);
}

} // namespace vx
