// A copy of a form's sheet format and objects, taken as a job starts: the job prints it
// on another thread while the form is edited on.
#pragma once

#include "format/sheetformat.h"
#include "objects/objectkinds.h"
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

    // Every element as it lies on the form, back to front: its set and its place in that
    // set's list above. A label prints in this order, as the design surface shows it.
    struct Drawn
    {
        ObjectSet set = ObjectSet::Textbox;
        qsizetype item = 0;
    };
    QList<Drawn> order;
    // How many pictures at the end of the order lie in front of everything else. They
    // print after the sheet's other objects, as pictures always did: what spills over
    // from a neighbouring label stays under them.
    qsizetype frontPictures = 0;
};

} // namespace vx
