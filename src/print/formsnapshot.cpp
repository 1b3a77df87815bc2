// Copying a form's objects for a job.
#include "print/formsnapshot.h"

#include "objects/formdocument.h"
#include "objects/lengthbounds.h"

#include <QHash>

namespace vx {

// Fills one list per set, then uses a map to turn the form's stacking order, given in form
// indexes, into places in those lists.
FormSnapshot::FormSnapshot(const FormDocument &document) : format(document.CurrentFormat())
{
    // The same elements a job walks over on the form itself: lines and shapes share the
    // text objects' counter.
    QHash<ObjectRef, qsizetype> item;
    // The size before appending is the new element's place. With texts at indexes 1 and 3 only,
    // index 3 maps to place 1.
    const auto add = [&item](auto &list, ObjectSet set, qint16 index, const auto &record) {
        item.insert({set, index}, list.size());
        list << record;
    };
    const qint16 count = document.TextCount();
    document.Textbox().forEach(
        count, [&](qint16 i, const TextLabel &o) { add(texts, ObjectSet::Textbox, i, o); });
    document.Linebox().forEach(
        count, [&](qint16 i, const LineObject &o) { add(lines, ObjectSet::Linebox, i, o); });
    document.Shapebox().forEach(
        count, [&](qint16 i, const ShapeObject &o) { add(shapes, ObjectSet::Shapebox, i, o); });
    document.Rotextbox().forEach(document.RotatedCount(), [&](qint16 i, const RotatedTextObject &o) {
        add(rotatedTexts, ObjectSet::Rotextbox, i, o);
    });
    document.Graphicsbox().forEach(document.ImageCount(), [&](qint16 i, const ImageObject &o) {
        ImageObject copy = o;
        copy.Control = o.Control.detached();
        add(images, ObjectSet::Graphicsbox, i, copy);
    });
    // A reference with no copied element is skipped, so each entry of order points at an existing
    // list item.
    for (const ObjectRef &ref : document.StackingOrder())
        if (const auto found = item.constFind(ref); found != item.cend())
            order.append({ref.set, *found});
    // Counts back from the end: text, picture, line, picture, picture gives 2. The size test comes
    // first, so a form of pictures alone stops before indexing below 0.
    while (frontPictures < order.size()
           && order[order.size() - 1 - frontPictures].set == ObjectSet::Graphicsbox)
        ++frontPictures;
}

// Changes only the copies. Nothing is added or removed, so order and frontPictures remain valid.
void FormSnapshot::boundLengths(double limit)
{
    for (TextLabel &o : texts)
        bound(o, limit);
    for (RotatedTextObject &o : rotatedTexts)
        bound(o, limit);
    for (ImageObject &o : images)
        bound(o, limit);
    for (LineObject &o : lines)
        bound(o, limit);
    for (ShapeObject &o : shapes)
        bound(o, limit);
}

} // namespace vx
