// How far a label's content reaches along a continuous tape, for cutting each label to it.
#pragma once

#include "print/formsnapshot.h"
#include "print/printjobstate.h"

namespace vx {

// The far edge of the label's objects, twips from the card's edge, across the card (its
// width) or down it, and their near edge: the texts as the state's record and next serial
// number make them, measured with the state's measure (or, as designed, by the boxes they
// have on the card); every other object by its box.
struct LabelReach
{
    double nearEdge = 0;
    double farEdge = 0;
};
enum class TextReach { Printed, AsDesigned };
LabelReach labelReach(const FormSnapshot &form, const PrintJobState &state, bool acrossTheCard,
                      TextReach texts = TextReach::Printed);

// The length the form's continuous tape is cut to for a label: as far as its content reaches
// along the tape (across the card when the card lies down on it), and as much again as the
// content's lead, within the tape's shortest and longest.
double tapeLength(const FormSnapshot &form, const PrintJobState &state,
                  TextReach texts = TextReach::Printed);

} // namespace vx
