// What editing does to the objects of a form, without a window: creating each kind with
// its start properties, moving, resizing by a handle, snapping, nudging, and keeping a
// line's or shape's drawn part in step with its proxy.
#pragma once

#include "common/errors.h"
#include "objects/objectkinds.h"
#include "objects/selectiongeometry.h"
#include "objects/textfit.h"

#include <QRectF>
#include <optional>

namespace vx {

class FormDocument;
struct ImageObject;

// Where a new object is placed on the card, twips.
inline constexpr float StartLeft = 300;
inline constexpr float StartTop = 100;

// Creates an object of the kind with its start properties: a new index from the set's
// counter, the element (and for lines and shapes the drawn part at the proxy's index) in
// front of all others, unlocked. An image has no picture yet: it is 720 x 720 at (100, 100)
// until one is chosen. An OtherCode object is of the kind codeTag names (a QR code without
// one), with its start box and data. Fails with "Overflow" when the counter is exhausted.
Result<ObjectRef> createObject(FormDocument &document, ObjectKind kind,
                               const QString &codeTag = QString());
// Where the object just added goes: its start place counted from the corner of the card
// the view shows (visible, in card twips), stepped down and right past every other object
// whose corner sits there already, so that each new object is in sight and none lands on
// the one before. At the view's first place that is the start place itself.
QPointF newObjectPlace(const FormDocument &document, ObjectRef added, const QRectF &visible);
// The aspect ratio the selection takes when such an object is created: text has no size yet
// (0), the others that of their start box; nothing for rotated text, which keeps the last.
std::optional<float> startAspectRatio(ObjectKind kind, const QString &codeTag = QString());
// Sizes an image to the picture its control holds: at the picture's own resolution (400
// dots per inch when it states none), a vector picture 720 twips wide in its proportions;
// the tag becomes the picture's file name. A picture without size leaves the box alone.
void fitImageToPicture(ImageObject &image);
// Gives the image its picture's proportions, keeping its width. Nothing for a picture
// without size.
bool reproportionImage(FormDocument &document, qint16 index);
// Turns a raster picture a quarter clockwise and swaps the box's width and height. False,
// changing nothing, for a vector picture or none.
bool rotateImage(FormDocument &document, qint16 index);

// The element's box in twips (Left, Top, Width, Height; a line's normalised ends); empty
// for a hole.
QRectF objectBox(const FormDocument &document, ObjectRef ref);
// Height divided by width of the element; 0 when it has no width.
float aspectOf(const FormDocument &document, ObjectRef ref);
// The tag of a text or rotated text element; empty for other sets and holes.
QString tagOf(const FormDocument &document, ObjectRef ref);
// True for an element the mouse drags at once (unlocked); lines and shapes are dragged by
// their proxies.
bool canDrag(const FormDocument &document, ObjectRef ref);

// The shape with the proxy's index takes the proxy's box.
void SyncShapeToProxy(FormDocument &document, qint16 proxyIndex);
// The proxy of a line covers the line's bounding box, but never thinner than 192 twips
// about its first end where the line is within 96 twips of horizontal or vertical.
void FitLineProxy(FormDocument &document, qint16 proxyIndex);

// A drop: the element's top-left corner goes to (left, top). A line moves both its ends
// by the proxy's travel from its old whole-twip corner; a shape takes its proxy's box and
// comes to the front, the proxy in front of it. Returns the old corner in whole twips.
struct DropResult
{
    qint16 OldLeft = 0;
    qint16 OldTop = 0;
};
std::optional<DropResult> dropObject(FormDocument &document, ObjectRef ref, float left, float top);

// The outline while handle (0 to 7) is dragged with the pointer at pointer, relative to the
// handle's top-left corner at the press; box is the object's unchanged box. Side handles
// move one edge, corner handles follow the pointer horizontally and keep aspect.
Outline outlineForHandle(const Outline &current, int handle, QPointF pointer, const QRectF &box,
                         double twipsPerPixelX, double twipsPerPixelY, float aspect);
// Gives the element the outline's box in twips (whole screen pixels); a shape follows its
// proxy. An outline dragged past its opposite edge is turned the right way round.
bool applyOutline(FormDocument &document, ObjectRef ref, Outline outline, double twipsPerPixelX,
                  double twipsPerPixelY);

// A text's or rotated text's fit options, in its tag: fitted, a text keeps the box it has
// (no longer sized by its caption); no longer fitted, it takes its caption's size again.
// False for any other object.
bool setTextFit(FormDocument &document, ObjectRef ref, const TextFit &options);

// The question asked before the element is removed, naming its kind (and a text's text or
// an image's file name); nothing for an element of no known kind.
std::optional<QString> removalQuestion(const FormDocument &document, ObjectRef ref);
// Removes the element, and for a line or shape its drawn part first; the index stays a hole.
bool removeObject(FormDocument &document, ObjectRef ref);

// Snap-to-grid: Left and Top of the element move back to the grid line at or before them
// when beyond the first one; a shape's proxy snaps its size too and the shape follows.
void snapObject(FormDocument &document, ObjectRef ref, qint16 gridSize);
// Both ends of the line with the proxy's index go to the grid line before them, or the next
// one from the last fifth of a cell; the proxy is fitted again.
void snapLine(FormDocument &document, qint16 proxyIndex, qint16 gridSize);

enum class Arrow { Left, Up, Right, Down };
// Moves the element to the next multiple of step in the arrow's direction (a line both its
// ends, its proxy fitted again; a shape follows its proxy). Nothing is kept on the card.
void nudgeObject(FormDocument &document, ObjectRef ref, Arrow arrow, qint16 step);

} // namespace vx
