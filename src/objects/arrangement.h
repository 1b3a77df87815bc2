// What editing does to several objects at once, without a window: picking them with a band,
// grouping them, moving and nudging them together, lining them up, spacing them evenly and
// centring them on the card. A group moves as one unit; so does each object outside one.
#pragma once

#include "objects/objectkinds.h"
#include "objects/objectoperations.h"

#include <QList>
#include <QPointF>
#include <QRectF>

namespace vx {

class FormDocument;

// True for an element the mouse selects: a text-set element (a line or shape by its proxy),
// a rotated text or an image.
bool isSelectable(const FormDocument &document, ObjectRef ref);
// Every selectable object, back to front.
QList<ObjectRef> allObjects(const FormDocument &document);
// The box an object lines up by: a line by its drawn ends, anything else by its own box.
QRectF alignmentBox(const FormDocument &document, ObjectRef ref);
// The box around all the objects; empty for none.
QRectF unionBox(const FormDocument &document, const QList<ObjectRef> &refs);
// The unlocked objects whose box lies inside the band, or with touching, meets it; back to
// front. Locked objects are never picked up.
QList<ObjectRef> objectsInBand(const FormDocument &document, const QRectF &band, bool touching);

// The object's group number; NoGroup for one outside a group (and for a hole).
qint32 groupOf(const FormDocument &document, ObjectRef ref);
// The highest group number the form holds; NoGroup when it has no group.
qint32 highestGroup(const FormDocument &document);
// The objects with every other member of their groups, each once, in the order given with
// the members added after the object that brought them.
QList<ObjectRef> withGroups(const FormDocument &document, const QList<ObjectRef> &refs);
// The objects as the units a gesture moves: each group among them and each object outside
// one, in the order of their first object.
QList<QList<ObjectRef>> unitsOf(const FormDocument &document, const QList<ObjectRef> &refs);
// Makes one new group of the objects (their old groups are left); false, changing nothing,
// for fewer than two.
bool groupObjects(FormDocument &document, const QList<ObjectRef> &refs);
// Takes the objects and the other members of their groups out of their groups; false when
// none was in one.
bool ungroupObjects(FormDocument &document, const QList<ObjectRef> &refs);

// Moves the object by delta exactly: a line both its ends (its proxy fitted again), a
// shape with its proxy. The stacking order stays.
void moveObjectBy(FormDocument &document, ObjectRef ref, QPointF delta);
// Moves all of them by delta.
void moveObjectsBy(FormDocument &document, const QList<ObjectRef> &refs, QPointF delta);
// The arrow keys for several objects: in each unit the first object given is nudged as one
// object alone is (to the next multiple of step), and the unit's others follow it by the
// same travel.
void nudgeObjects(FormDocument &document, const QList<ObjectRef> &refs, Arrow arrow, qint16 step);

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };
// Lines each unit's box up with target by the edge or centre line; a centred unit lands on
// the nearest whole twip.
void alignObjects(FormDocument &document, const QList<ObjectRef> &refs, Alignment alignment,
                  const QRectF &target);

enum class Spacing { Horizontal, Vertical };
// Spaces three or more units evenly between the outermost: the units keep their order (by
// their centres) and the outermost edges stay; the gaps between neighbours become equal,
// each unit on the nearest whole twip. Fewer than three change nothing.
void distributeObjects(FormDocument &document, const QList<ObjectRef> &refs, Spacing spacing);

// Moves the objects together so that the box around them is centred on the card, on the
// nearest whole twip.
void centreOnCard(FormDocument &document, const QList<ObjectRef> &refs);

} // namespace vx
