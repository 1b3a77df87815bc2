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

    // Moves every length of the objects (places, sizes, line ends, font sizes) within
    // -limit to limit, so that the page never receives a number it cannot hold.
    void boundLengths(double limit);

    SheetFormat format;
    QList<TextLabel> texts;
    QList<RotatedTextObject> rotatedTexts;
    QList<ImageObject> images;
    QList<LineObject> lines;
    QList<ShapeObject> shapes;
};

} // namespace vx
