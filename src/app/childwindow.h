// A window that opens inside the frame and brings its own menu bar entries.
#pragma once

#include <QList>

class QAction;

namespace vx {

class ChildWindow
{
public:
    virtual ~ChildWindow() = default;
    // The menu bar entries the frame shows while this window is active.
    virtual QList<QAction *> menuActions() const = 0;
};

} // namespace vx
