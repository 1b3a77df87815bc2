// Which paths may be opened as input: a regular file (or a pipe where a stream will do),
// never a directory, a device or a socket, whose reading could hang or never end.
#pragma once

#include "common/errors.h"

#include <QString>
#include <optional>

class QFile;

namespace vx {

enum class InputKind {
    RegularFile,       // read whole, sought in, or read more than once
    RegularFileOrPipe, // read once from start to end
};

// Why the path cannot be read as input, in words that follow a file's name ("it is a
// directory", or the system's reason, "Permission denied"); nothing when it can. A file larger
// than maxBytes is refused too, when maxBytes is above 0.
std::optional<QString> inputProblem(const QString &path, InputKind kind = InputKind::RegularFile,
                                    qint64 maxBytes = 0);

// Opens the file for reading after the same checks; the error's message is the reason.
Result<void> openInput(QFile &file, InputKind kind = InputKind::RegularFile, qint64 maxBytes = 0);

} // namespace vx
