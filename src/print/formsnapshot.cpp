// Copying a form's objects for a job.
#include "print/formsnapshot.h"

#include "objects/formdocument.h"
#include "objects/lengthbounds.h"

namespace vx {

FormSnapshot::FormSnapshot(const FormDocument &document) : format(document.CurrentFormat())
{
    // The same elements a job walks over on the form itself: lines and shapes share the
    // text objects' counter.
    const qint16 count = document.TextCount();
    document.Textbox().forEach(count, [&](qint16, const TextLabel &o) { texts << o; });
    document.Linebox().forEach(count, [&](qint16, const LineObject &o) { lines << o; });
    document.Shapebox().forEach(count, [&](qint16, const ShapeObject &o) { shapes << o; });
    document.Rotextbox().forEach(document.RotatedCount(),
                                 [&](qint16, const RotatedTextObject &o) { rotatedTexts << o; });
    document.Graphicsbox().forEach(document.ImageCount(), [&](qint16, const ImageObject &o) {
        ImageObject copy = o;
        copy.Control = o.Control.detached();
        images << copy;
    });
}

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
