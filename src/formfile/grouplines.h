// How a form file keeps its groups: one line in the place a reader ignores, the header's
// last line (always empty in a form without groups), and the same line before the first
// section of objects on the clipboard.
//
// "Groups: T3,T5,G1; R1,T7" lists each group's members by the index they are written under,
// T for the text set (a line or shape by its proxy), R rotated text, G picture. A reader
// that knows nothing of groups skips the line and reads every object as it is; a line this
// reader cannot use gives no groups.
#pragma once

#include <QHash>
#include <QString>

#include "objects/objectkinds.h"

namespace vx {

class FormDocument;

// The line that opens a group line.
inline constexpr QLatin1String GroupLineStart("Groups:");

// The group line for the document's groups, members named by written (the index each
// element is written under, its own when missing); empty without groups.
QString groupLine(const FormDocument &document, const QHash<ObjectRef, qint16> &written = {});

// Gives the members the line names (by the indexes they were read at) one new group each
// line's group, numbered after the highest the document holds; members that are not there
// are left out, and a group of fewer than two is none. Nothing for any other line.
void applyGroupLine(FormDocument &document, const QString &line);

} // namespace vx
