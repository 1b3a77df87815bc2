// The Edit menu and locking.
#include "editing/editmenu.h"

#include "objects/formdocument.h"
#include "objects/selection.h"

#include <QMenu>

namespace vx {

namespace {
QAction *addEntry(QMenu *menu, const char *caption, const char *name, QKeySequence shortcut = {})
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}
} // namespace

EditMenu::EditMenu(FormDocument *document, Selection *selection, QWidget *parentWindow)
    : QObject(parentWindow), m_document(document)
{
    m_menu = new QMenu(QStringLiteral("&Edit"), parentWindow);
    m_menu->setObjectName(QStringLiteral("mnuEdit"));
    m_undo = addEntry(m_menu, "&Undo", "mnuUndo");
    m_menu->addSeparator();
    m_cut = addEntry(m_menu, "Cu&t", "mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = addEntry(m_menu, "&Copy", "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = addEntry(m_menu, "&Paste", "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
    m_menu->addSeparator();
    m_ascii = addEntry(m_menu, "&ASCII Char", "mnuAnsi");

    m_locked = new QAction(QStringLiteral("&Locked"), parentWindow);
    m_locked->setObjectName(QStringLiteral("mnuLocked"));

    connect(selection, &Selection::currentChanged, this, &EditMenu::followSelection);
    followSelection(selection->CurrentObject());
}

void EditMenu::followSelection(const std::optional<ObjectRef> &current)
{
    // Locking acts on the selected object, so it is offered while there is one.
    m_locked->setEnabled(current.has_value());
    if (!current)
        return; // deselecting leaves the Edit menu as it was
    // The menu edits text fields: it is on for the kinds that have one.
    const auto kind = m_document->kindOf(*current);
    const bool textual = !kind || *kind == ObjectKind::Text || *kind == ObjectKind::PostNet ||
                         *kind == ObjectKind::BarCode || *kind == ObjectKind::RotatedText;
    m_menu->setEnabled(textual);
}

} // namespace vx
