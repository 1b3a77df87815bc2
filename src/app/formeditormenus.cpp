// The Form Editor's menu bar.
#include "app/formeditor.h"

#include "format/gridmenu.h"
#include "format/standardformats.h"

#include <QMenu>

namespace vx {

namespace {
QAction *addEntry(QMenu *menu, const QString &caption, const char *name,
                  const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}
} // namespace

void FormEditor::buildMenus()
{
    auto *file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *exit = addEntry(file, QStringLiteral("E&xit"), "fileexit");
    connect(exit, &QAction::triggered, this, [this] {
        if (confirmLeave())
            emit exitRequested();
    });

    auto *formats = new QMenu(QStringLiteral("For&mats"), this);
    formats->setObjectName(QStringLiteral("mnuFormats"));
    QMenu *standard = formats->addMenu(QStringLiteral("&Standard Formats"));
    standard->setObjectName(QStringLiteral("mnuStandardFormats"));
    for (const StandardFormat &sf : standardFormats()) {
        if (sf.separatorBefore)
            standard->addSeparator();
        QAction *action = standard->addAction(sf.menuText());
        connect(action, &QAction::triggered, this, [this, &sf] { applyStandardFormat(sf); });
    }
    addEntry(formats, QStringLiteral("&Private Formats"), "mnuPrivateFormats");
    addEntry(formats, QStringLiteral("&Customize"), "mnuCustomize");

    auto *tools = new QMenu(QStringLiteral("&Tools"), this);
    tools->setObjectName(QStringLiteral("mnuTools"));
    m_gridMenu = new GridMenu(m_prompts, tools);
    tools->addMenu(m_gridMenu);
    connect(m_gridMenu, &GridMenu::gridSizeChosen, this, &FormEditor::setGridSize);
    QAction *refreshAction = addEntry(tools, QStringLiteral("&Refresh"), "mnuRefresh", Qt::Key_F9);
    connect(refreshAction, &QAction::triggered, this, &FormEditor::refresh);
    addEntry(tools, QStringLiteral("&Locked"), "mnuLocked");

    m_menus = {file, formats, tools};
}

} // namespace vx
