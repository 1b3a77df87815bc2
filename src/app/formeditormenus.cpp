// The Form Editor's menu bar.
#include "app/formeditor.h"

#include "format/gridmenu.h"
#include "format/standardformats.h"

#include <QMenu>

namespace vx {

namespace {
struct Entry
{
    const char *caption; // null for a separator
    const char *name;
    QKeySequence shortcut;
};

QMenu *addMenu(QWidget *owner, const char *caption, const char *name,
               std::initializer_list<Entry> entries)
{
    auto *menu = new QMenu(QString::fromUtf8(caption), owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Entry &e : entries) {
        if (!e.caption) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcut(e.shortcut);
    }
    return menu;
}
} // namespace

void FormEditor::buildMenus()
{
    QMenu *file = addMenu(this, "&File", "mnuFile",
                          {{"&New/Clear", "filenew", QKeySequence(Qt::CTRL | Qt::Key_N)},
                           {"&Open", "fileopen", QKeySequence(Qt::CTRL | Qt::Key_O)},
                           {"&Save", "filesave", QKeySequence(Qt::CTRL | Qt::Key_S)},
                           {"Save &As", "filesaveas", QKeySequence(Qt::CTRL | Qt::Key_A)},
                           {nullptr, nullptr, {}},
                           {"&Print", "fileprint", QKeySequence(Qt::CTRL | Qt::Key_P)},
                           {nullptr, nullptr, {}},
                           {"&Merge File Editor", "filemerge", {}},
                           {nullptr, nullptr, {}},
                           {"E&xit", "fileexit", {}}});
    QMenu *edit = addMenu(this, "&Edit", "mnuEdit",
                          {{"&Undo", "mnuUndo", {}},
                           {nullptr, nullptr, {}},
                           {"Cu&t", "mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
                           {"&Copy", "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                           {"&Paste", "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
                           {nullptr, nullptr, {}},
                           {"&ASCII Char", "mnuAnsi", {}}});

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
    formats->addAction(QStringLiteral("&Private Formats"))->setObjectName(QStringLiteral("mnuPrivateFormats"));
    formats->addAction(QStringLiteral("&Customize"))->setObjectName(QStringLiteral("mnuCustomize"));

    QMenu *objects = addMenu(this, "&Objects", "mnuObjects",
                             {{"&Text Object", "mnuText", QKeySequence(Qt::CTRL | Qt::Key_T)},
                              {"&Rotated Text", "mnuRotate", QKeySequence(Qt::CTRL | Qt::Key_R)},
                              {nullptr, nullptr, {}},
                              {"&Graphics / Image", "mnuGraphics", QKeySequence(Qt::CTRL | Qt::Key_G)},
                              {nullptr, nullptr, {}},
                              {"&Line", "mnuLine", QKeySequence(Qt::CTRL | Qt::Key_L)},
                              {"S&quare or Rectangle", "mnuSquare", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                              {"C&ircle or Oval", "mnuCircle", QKeySequence(Qt::CTRL | Qt::Key_I)},
                              {nullptr, nullptr, {}},
                              {"&PostNet Code", "mnuPostnet", {}},
                              {"&Bar Code", "mnuBarcode", {}},
                              {nullptr, nullptr, {}},
                              {"&Remove  Object", "mnuRemove", {}}});

    auto *tools = new QMenu(QStringLiteral("&Tools"), this);
    tools->setObjectName(QStringLiteral("mnuTools"));
    m_gridMenu = new GridMenu(m_prompts, tools);
    tools->addMenu(m_gridMenu);
    connect(m_gridMenu, &GridMenu::gridSizeChosen, this, &FormEditor::setGridSize);
    QAction *refreshAction = tools->addAction(QStringLiteral("&Refresh"));
    refreshAction->setObjectName(QStringLiteral("mnuRefresh"));
    refreshAction->setShortcut(Qt::Key_F9);
    connect(refreshAction, &QAction::triggered, this, &FormEditor::refresh);
    tools->addAction(QStringLiteral("&Locked"))->setObjectName(QStringLiteral("mnuLocked"));

    QMenu *help = addMenu(this, "&Help", "mnuHelp",
                          {{"&Online Help", "mnuOnlineHelp", {}},
                           {"&Technical Support", "mnuSupport", {}},
                           {"Tech&Info", "mnuTechInfo", {}}});

    connect(menuAction("fileexit"), &QAction::triggered, this, [this] {
        if (confirmLeave())
            emit exitRequested();
    });

    m_menus = {file, edit, formats, objects, tools, help};
}

QAction *FormEditor::menuAction(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace vx
