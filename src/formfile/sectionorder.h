// The order of a form file's object sections and the stacking order of the form: how
// the one is written as the other and read back.
//
// Older files list their sections grouped (pictures, shapes, lines, texts, rotated
// texts), and their printouts put the pictures in front of everything else. The file
// still has no place for a stacking value, so the order of the sections carries it:
// every section except a picture's stands in file order, back to front, as it always
// did; the pattern of picture and other sections is mirrored, read from the end of the
// file. A picture section listed before every other section therefore lies in front of
// them all, which is what an older file's printout showed, and a picture listed after
// every other section lies behind them all. Within each kind the rising index still goes
// from back to front, so a form whose order differs from its indexes is saved with its
// objects renumbered (their indexes swapped among themselves, holes kept).
#pragma once

#include "objects/objectkinds.h"

#include <QHash>
#include <QList>

namespace vx {

class FormDocument;

// Mirrors the pattern of picture (Graphicsbox) and other elements of the list: the n-th
// entry from the end becomes a picture's place when the n-th from the start was one.
// Pictures keep their order among themselves, the other elements theirs. Applying it
// twice gives the list back: it turns a stacking order into an order of sections and
// an order of sections into a stacking order.
QList<ObjectRef> mirrorPictures(const QList<ObjectRef> &order);

// The sections a form file lists for the document, in file order, each with the index
// it is written under.
struct SectionOrder
{
    QList<ObjectRef> sections;   // the elements, as the document holds them
    QHash<ObjectRef, qint16> written; // the index each element is written under
    qint16 writtenIndex(ObjectRef ref) const { return written.value(ref, ref.index); }
};
SectionOrder sectionOrder(const FormDocument &document);

} // namespace vx
