// The extension rules of the program's file kinds.
#pragma once

#include <QString>

namespace vx {

// A form file name gets ".frm" when its fourth character from the end is not a full stop.
QString withFormExtension(const QString &name);

// A template or import file name gets the extension (".fmt", ".txt") only when the whole
// name, folders included, holds no full stop at all.
QString withExtensionIfNoDot(const QString &name, const QString &extension);

// Whether a name from the system (a command-line argument) reads as text in the file
// system's encoding and back to the same bytes; a name that does not would name another
// file.
bool isRepresentableName(const QByteArray &raw);
// What the command line says of such a name.
QString unrepresentableNameMessage(const QByteArray &raw);

} // namespace vx
