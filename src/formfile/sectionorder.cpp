// The order of a form file's object sections and the stacking order of the form.
#include "formfile/sectionorder.h"

#include "objects/formdocument.h"

#include <QSet>
#include <algorithm>

namespace vx {

namespace {

bool isPicture(ObjectRef ref)
{
    return ref.set == ObjectSet::Graphicsbox;
}

bool inTextGroup(ObjectSet set)
{
    return set == ObjectSet::Textbox || set == ObjectSet::Linebox || set == ObjectSet::Shapebox;
}

} // namespace

QList<ObjectRef> mirrorPictures(const QList<ObjectRef> &order)
{
    QList<ObjectRef> pictures;
    QList<ObjectRef> others;
    for (const ObjectRef &ref : order)
        (isPicture(ref) ? pictures : others).append(ref);
    QList<ObjectRef> mirrored;
    mirrored.reserve(order.size());
    qsizetype picture = 0;
    qsizetype other = 0;
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        mirrored.append(isPicture(order[i]) ? pictures[picture++] : others[other++]);
    return mirrored;
}

SectionOrder sectionOrder(const FormDocument &document)
{
    // The writer visits each set up to its counter, as it always did.
    QList<ObjectRef> stack;
    for (const ObjectRef &ref : document.StackingOrder())
        if (ref.index <= document.counter(ref.set))
            stack.append(ref);

    SectionOrder order;
    // Each set's indexes are handed out again, back to front: the same indexes, so the
    // holes and counters stay, in the order the objects lie in.
    const auto renumber = [&](const QList<qint16> &unitsBackToFront, auto &&assign) {
        QList<qint16> indexes = unitsBackToFront;
        std::sort(indexes.begin(), indexes.end());
        for (qsizetype k = 0; k < indexes.size(); ++k)
            assign(unitsBackToFront[k], indexes[k]);
    };
    for (const ObjectSet set : {ObjectSet::Graphicsbox, ObjectSet::Rotextbox}) {
        QList<qint16> units;
        for (const ObjectRef &ref : std::as_const(stack))
            if (ref.set == set)
                units.append(ref.index);
        renumber(units, [&](qint16 from, qint16 to) { order.written.insert({set, from}, to); });
    }
    // Texts, lines and shapes share their indexes: a line or shape and its proxy label
    // are one object at one index, which lies where its label lies (a drawn part without
    // a label, where its part lies).
    QList<qint16> units;
    QSet<qint16> labelled;
    QSet<qint16> placed;
    for (const ObjectRef &ref : std::as_const(stack))
        if (ref.set == ObjectSet::Textbox)
            labelled.insert(ref.index);
    for (const ObjectRef &ref : std::as_const(stack))
        if (inTextGroup(ref.set) && (ref.set == ObjectSet::Textbox || !labelled.contains(ref.index))
            && !placed.contains(ref.index)) {
            placed.insert(ref.index);
            units.append(ref.index);
        }
    QHash<qint16, qint16> textIndex;
    renumber(units, [&](qint16 from, qint16 to) { textIndex.insert(from, to); });
    for (const ObjectRef &ref : std::as_const(stack))
        if (inTextGroup(ref.set))
            order.written.insert(ref, textIndex.value(ref.index, ref.index));

    // Within each set the indexes rise in the file. A drawn part that lies in another
    // order than its label (only a hand-made file leaves one so) takes its set's next
    // place instead.
    for (const ObjectSet set : AllObjectSets) {
        QList<qsizetype> places;
        QList<ObjectRef> members;
        for (qsizetype i = 0; i < stack.size(); ++i)
            if (stack[i].set == set) {
                places.append(i);
                members.append(stack[i]);
            }
        std::stable_sort(members.begin(), members.end(), [&](ObjectRef a, ObjectRef b) {
            return order.writtenIndex(a) < order.writtenIndex(b);
        });
        for (qsizetype k = 0; k < places.size(); ++k)
            stack[places[k]] = members[k];
    }
    order.sections = mirrorPictures(stack);
    return order;
}

} // namespace vx
