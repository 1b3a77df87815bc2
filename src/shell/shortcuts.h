// Keys the windows share for the same command.
#pragma once

#include <QKeySequence>
#include <QList>

namespace vx {

// Save As: Ctrl+A as it always was, and the usual Ctrl+Shift+S. A focused text field keeps
// Ctrl+A for selecting its text.
inline QList<QKeySequence> saveAsKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
}

} // namespace vx
