// Where an object lies and how large it is, as the user types them: a box for most
// objects, the two end points for a line; and its place in the stacking order.
#pragma once

#include "objects/objectkinds.h"

#include <QLineF>
#include <QRectF>
#include <optional>

namespace vx {

class FormDocument;

struct Placement
{
    bool isLine = false;
    QRectF box;       // Left, Top, Width, Height in twips (not for lines)
    QLineF ends;      // X1, Y1 to X2, Y2 in twips (lines only)
    bool sizable = true; // false where the size follows the text or is fixed
};

// The placement of an object (a line or shape by its proxy); nothing for a hole.
std::optional<Placement> placementOf(const FormDocument &document, ObjectRef ref);

// Moves and sizes the object: a shape takes the box with its proxy, a line its ends with
// the proxy fitted around them; a size that does not apply is left as it is. False for a
// hole, or a length that is not a number or lies outside what the form file holds.
bool applyPlacement(FormDocument &document, ObjectRef ref, const Placement &placement);

// Brings the object in front of all others or sends it behind them; a line or shape moves
// with its proxy, the proxy just in front of the drawn part. The form file's order of
// sections is unchanged.
void bringObjectToFront(FormDocument &document, ObjectRef ref);
void sendObjectToBack(FormDocument &document, ObjectRef ref);

} // namespace vx
