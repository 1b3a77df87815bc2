// The reach of a label's objects, as printed for one record.
#include "print/labelreach.h"

#include "barcodes/symbology.h"
#include "format/rollfeed.h"
#include "merge/captionforms.h"
#include "objects/textfit.h"
#include "objects/textmeasure.h"

#include <algorithm>
#include <limits>

namespace vx {

// Finds how far a label's content extends along one axis and turns that into a length of tape.
// labelReach folds the boxes of the objects into a running nearest and farthest edge. tapeLength
// takes the axis from rollPage's turned flag, calls labelReach and passes the sum to
// continuousLength. Nothing is kept between calls.
LabelReach labelReach(const FormSnapshot &form, const PrintJobState &state, bool acrossTheCard,
                      TextReach texts)
{
    // Starts at the largest double so the first box taken replaces it. With no box taken it keeps
    // that value, so farEdge must be tested before it is used.
    double nearEdge = std::numeric_limits<double>::max();
    double farEdge = 0;
    const auto take = [&](double x, double y, double width, double height) {
        const double from = acrossTheCard ? x : y;
        const double to = from + std::max(0.0, acrossTheCard ? width : height);
        nearEdge = std::min(nearEdge, from);
        farEdge = std::max(farEdge, to);
    };
    for (const TextLabel &o : form.texts) {
        const std::optional<TextFit> fit = readTextFit(o.Tag);
        if (texts == TextReach::AsDesigned || (fit && fit->fit) || readSymbolTag(o.Tag)
            || o.Caption.isEmpty()) {
            take(o.Left, o.Top, o.Width, o.Height); // a code or a fitted text fills its box
            continue;
        }
        const QString text = textObjectPrintText(o.Caption, state.ImportFields,
                                                 state.serialCount(), {}, state.ImportFieldNames);
        // A caption that comes out empty for this record must not lengthen the tape by its box.
        if (text.isEmpty())
            continue;
        const QSizeF size = state.Measure.caption(
            text, objectFont(o.FontName, o.FontSize, o.FontBold, o.FontItalic, o.FontUnderline));
        take(o.Left, o.Top, size.width(), size.height());
    }
    for (const RotatedTextObject &o : form.rotatedTexts)
        take(o.Left, o.Top, o.Width, o.Height);
    for (const ImageObject &o : form.images)
        take(o.Left, o.Top, o.Width, o.Height);
    for (const ShapeObject &o : form.shapes)
        take(o.Left, o.Top, o.Width, o.Height);
    // A line's ends may be stored in either order, so the smaller coordinate is the start.
    for (const LineObject &o : form.lines)
        take(std::min(o.X1, o.X2), std::min(o.Y1, o.Y2), std::abs(o.X2 - o.X1),
             std::abs(o.Y2 - o.Y1));
    if (farEdge <= 0)
        return {};
    // An object starting before the card's edge has a negative near edge, which would shorten the
    // tape.
    return {std::max(0.0, nearEdge), farEdge};
}

double tapeLength(const FormSnapshot &form, const PrintJobState &state, TextReach texts)
{
    const LabelReach reach = labelReach(form, state, rollPage(form.format).turned, texts);
    // Content from 200 to 1000 twips asks for 1000 + 200 = 1200, before continuousLength has its
    // say.
    return continuousLength(form.format.Roll,
                            reach.farEdge + std::min(reach.nearEdge, reach.farEdge));
}

} // namespace vx
