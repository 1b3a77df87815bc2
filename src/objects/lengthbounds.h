// Bounds on the lengths of objects: the card's limit for what is read or pasted, the
// paper's size for what is printed, so that no length reaches a number a page cannot hold.
#pragma once

#include "common/units.h"
#include "objects/objectrecords.h"

namespace vx {

// The longest length an object may have on the card, its places and line ends included:
// what the design surface can show.
inline constexpr double MaxCardLength = 32767;

// The value within -limit to limit.
float boundedLength(double value, double limit);

// True when every length of the record lies within -limit to limit and its font size within
// limit / TwipsPerPoint points. An auto-sized text's width and height are not looked at:
// they are measured again from its caption.
bool withinBound(const TextLabel &o, double limit);
bool withinBound(const RotatedTextObject &o, double limit);
bool withinBound(const ImageObject &o, double limit);
bool withinBound(const LineObject &o, double limit);
bool withinBound(const ShapeObject &o, double limit);

// Moves every length of the record, font size too, within those bounds.
void bound(TextLabel &o, double limit);
void bound(RotatedTextObject &o, double limit);
void bound(ImageObject &o, double limit);
void bound(LineObject &o, double limit);
void bound(ShapeObject &o, double limit);

} // namespace vx
