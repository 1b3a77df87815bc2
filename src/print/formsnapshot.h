// A copy of a form's sheet format and objects, taken as a job starts: the job prints it
// on another thread while the form is edited on.
#pragma once

#include "format/sheetformat.h"
#include "objects/objectrecords.h"

#include <QList>

namespace vx {

class FormDocument;

struct FormSnapshot
{
    FormSnapshot() = default;
    // The elements of each set in the order of their indexes, holes left out; pictures
    // get renderers of their own.
    explicit FormSnapshot(const FormDocument &document);

    SheetFormat format;
    QList<TextLabel> texts;
    QList<RotatedTextObject> rotatedTexts;
    QList<ImageObject> images;
    QList<LineObject> lines;
    QList<ShapeObject> shapes;
};

} // namespace vx
