// A window that opens inside the frame: the look every such window shares, and the menu
// bar entries it brings.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace vx {

class ChildWindow
{
public:
    virtual ~ChildWindow() = default;
    // The menu bar entries the frame shows while this window is active.
    QList<QAction *> menuActions() const;
    // An entry of this window's menus by its name ("filenew", "mnuPrint", ...).
    QAction *menuAction(const char *name) const;
    // The entry of the window's Help menu that opens the manual, as F1 does.
    virtual QAction *helpEntry() const { return menuAction("mnuOnlineHelp"); }

protected:
    // The grey background and the bold 8.25 point "MS Sans Serif" of the program's windows.
    static void applyWindowLook(QWidget *window);
    void setMenus(const QList<QMenu *> &menus) { m_menus = menus; }

private:
    QList<QMenu *> m_menus;
};

} // namespace vx
