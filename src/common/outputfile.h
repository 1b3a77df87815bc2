// Where output may be written without destroying an input.
#pragma once

#include "common/prompts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vx {

// Why output may not be written to the path: it is one of the inputs (compared by their
// real paths, so links and other spellings count) or exists as something other than a
// regular file. Empty when it may.
QString outputRefusal(const QString &output, const QStringList &inputs);

// The same as a sentence for a message box; empty when the output may be written.
QString outputRefusalMessage(const QString &output, const QStringList &inputs);

// Asks for the name of a file to write through the request; the suffix is added when the
// name has none. A name that is one of the inputs is refused with a message, and an
// existing file is overwritten only when the user agrees. Nothing when cancelled.
std::optional<QString> askOutputPath(Prompts &prompts, const Prompts::FileRequest &request,
                                     const QString &suffix, const QStringList &inputs);

} // namespace vx
