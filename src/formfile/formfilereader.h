// Reads a form file into the layout, replacing the objects and the sheet format.
#pragma once

#include "common/errors.h"

#include <QString>

namespace vx {

class FormDocument;

// The message of a refused form file.
inline QString incompatibleFormatMessage()
{
    return QStringLiteral("Incompatible format.");
}

// Replaces the document's layout by the form file. The file is checked first: when it
// cannot be opened, its first line is not "FORMAT2" in any letter case, or it ends inside
// its 13 header lines, it is refused with "Incompatible format." and the document is left
// exactly as it was. Once accepted, the form is cleared and rebuilt; a line that its rule
// cannot use leaves its field as it was, and a section whose index is below 1 or above
// 32767 is skipped. Dirty is not touched.
Result<void> ReadFormFile(FormDocument &document, const QString &path);

} // namespace vx
