// Reads a form file into the layout, replacing the objects and the sheet format.
#pragma once

#include "common/errors.h"

#include <QByteArray>
#include <QString>

namespace vx {

class FormDocument;

// The message of a refused form file.
inline QString incompatibleFormatMessage()
{
    return QStringLiteral("Incompatible format.");
}

// The most a form file may hold: far beyond a card of 32767 objects.
inline constexpr qint64 MaxFormFileBytes = 64 * 1024 * 1024;

// The message of a form file that cannot be opened or read: the file and the system's
// reason.
QString formUnreadableMessage(const QString &path, const QString &reason);

// How a reader takes lengths beyond what a form can hold: bounded (an object's to the
// card's limit of 32767 twips, a sheet format's to 100 in; a font size to as many points),
// or as written, for a paste that refuses them.
enum class FormLengths { Bounded, AsWritten };

// Replaces the document's layout by the form file. The file is checked first: when it
// cannot be opened or read it is refused with the file's name and the system's reason;
// when its first line is not "FORMAT2" in any letter case, or it ends inside its 13
// header lines, it is refused with "Incompatible format.". Either way the document is
// left exactly as it was. Lines end in CR LF or a lone CR, and an LF alone stays inside
// its line; a file with no CR at all (as Unix editors write it) has its lines end in LF.
// Once accepted, the form is cleared and rebuilt; a line that its rule cannot use leaves
// its field as it was, a length beyond its bound is that bound (1e15 twips to the left is
// 32767), and a section whose index is below 1 or above 32767 is skipped. The header's last
// line, when it names groups (grouplines.h), groups the objects read. Dirty is not touched.
Result<void> ReadFormFile(FormDocument &document, const QString &path);

// The same for a form file's bytes, read already.
Result<void> readFormBytes(FormDocument &document, QByteArray bytes,
                           FormLengths lengths = FormLengths::Bounded);

} // namespace vx
