// The look and menus of the windows inside the frame.
#include "shell/childwindow.h"

#include <QMenu>
#include <QWidget>

namespace vx {

namespace {
// Finds menu entries by object name for a window inside the frame, and gives such windows their
// common look. menuAction goes through the menus handed to setMenus in order, and findIn descends
// into submenus, so the first match in menu order wins and an unknown name gives null, which
// callers must expect.
QAction *findIn(const QMenu *menu, QLatin1String name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name)
            return action;
        if (QMenu *sub = action->menu())
            if (QAction *found = findIn(sub, name))
                return found;
    }
    return nullptr;
}
} // namespace

QList<QAction *> ChildWindow::menuActions() const
{
    QList<QAction *> actions;
    for (QMenu *menu : m_menus)
        actions.append(menu->menuAction());
    return actions;
}

QAction *ChildWindow::menuAction(const char *name) const
{
    for (QMenu *menu : m_menus)
        if (QAction *found = findIn(menu, QLatin1String(name)))
            return found;
    return nullptr;
}

void ChildWindow::applyWindowLook(QWidget *window)
{
    // A child widget does not paint its palette's Window colour unless it fills its own
    // background.
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    window->setPalette(pal);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    window->setFont(font);
}

} // namespace vx
