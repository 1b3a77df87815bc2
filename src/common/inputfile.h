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

// Reads the opened file to its end, but never more than maxBytes: a file whose size says
// nothing of what it holds (a /proc file claims 0 bytes, a pipe none) is refused as soon as
// it passes the limit, with the reason inputProblem gives for a file too large.
Result<QByteArray> readBounded(QFile &file, qint64 maxBytes);

// The most a settings file may hold; a larger one is not read.
inline constexpr qint64 MaxSettingsBytes = 1024 * 1024;
// Whether a settings file may be read and written: missing (it will be made) or a regular
// file of at most MaxSettingsBytes. Otherwise it is left alone, and standard error says so
// once per file and run.
bool settingsFileUsable(const QString &path);

} // namespace vx
