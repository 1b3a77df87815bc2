// Objects as text for the clipboard: the form file's own sections of objects (a line or
// shape with its proxy, groups named as a form file names them), and adding such sections to
// a form as new objects.
#pragma once

#include "common/errors.h"
#include "objects/objectkinds.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QPointF>

namespace vx {

class FormDocument;

// The clipboard's type for objects; the same text goes as plain text too.
inline constexpr QLatin1String ObjectsMimeType("application/x-vellumix-objects");
// Text longer than this is no object's section.
inline constexpr qsizetype MaxObjectText = qsizetype(4) << 20;
// Where a duplicate lands from its original, twips right and down.
inline constexpr float DuplicateOffset = 120;

// The form file's sections of the element and, for a line or shape, of its drawn part, with
// CR LF after each line. Empty for a hole or a drawn part alone.
QByteArray objectSectionText(const FormDocument &document, ObjectRef ref);
// The same for several objects, in the order they lie in, back to front. Where two or more
// of them are one group, the text opens with the form file's group line (grouplines.h),
// which readers that know no groups skip.
QByteArray objectSectionText(const FormDocument &document, const QList<ObjectRef> &refs);

// Reads the sections as a form file would and adds each object in them to the form with a
// new index from its counter, in front of all others, moved by offset. Returns the object
// added last. Nothing changes when the text holds no object, a counter has no room for
// them all ("Overflow"), or an object would reach beyond the card.
Result<ObjectRef> pasteObjectText(FormDocument &document, const QByteArray &text,
                                  QPointF offset = {});
// The same, returning every object added, back to front. The groups of the text become new
// groups of the form.
Result<QList<ObjectRef>> pasteObjects(FormDocument &document, const QByteArray &text,
                                      QPointF offset = {});

// A copy of the element at offset from it, in front; as pasting its sections.
Result<ObjectRef> duplicateObject(FormDocument &document, ObjectRef ref,
                                  QPointF offset = {DuplicateOffset, DuplicateOffset});
// Copies of the objects, as pasting their sections; every object added, back to front.
Result<QList<ObjectRef>> duplicateObjects(FormDocument &document, const QList<ObjectRef> &refs,
                                          QPointF offset = {DuplicateOffset, DuplicateOffset});

// The message for text that holds no object.
QString notObjectsMessage();
// The message for objects with a length beyond the card's limit (MaxCardLength), as read
// or once moved by the offset: they are not pasted.
QString beyondTheCardMessage();

} // namespace vx
