// The Edit menu and locking.
#include "editing/editmenu.h"

#include "common/prompts.h"
#include "editing/keyboardcommands.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/selection.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace vx {

namespace {
QAction *addEntry(QMenu *menu, const char *caption, const char *name, QKeySequence shortcut = {})
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// The panel text field that has the window's focus, if any.
QWidget *focusedField(const QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return isInputField(focus) ? focus : nullptr;
}

bool hasSelection(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->hasSelectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->textCursor().hasSelection();
    return false;
}

bool canUndo(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->isUndoAvailable();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->document()->isUndoAvailable();
    return false;
}

// Runs the field's own edit command: cut, copy, paste or undo.
template <typename LineCall, typename PlainCall>
void onField(const QWidget *window, LineCall line, PlainCall plain)
{
    QWidget *field = focusedField(window);
    if (auto *l = qobject_cast<QLineEdit *>(field))
        (l->*line)();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(field))
        (p->*plain)();
}
} // namespace

EditMenu::EditMenu(FormDocument *document, Selection *selection, Prompts *prompts,
                   QWidget *parentWindow)
    : QObject(parentWindow), m_document(document), m_selection(selection), m_prompts(prompts),
      m_window(parentWindow)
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
    for (QAction *item : {m_undo, m_cut, m_copy, m_paste, m_ascii})
        item->setEnabled(false);
    connect(m_menu, &QMenu::aboutToShow, this, &EditMenu::refreshItems);
    connect(m_cut, &QAction::triggered, this,
            [this] { onField(m_window, &QLineEdit::cut, &QPlainTextEdit::cut); });
    connect(m_copy, &QAction::triggered, this,
            [this] { onField(m_window, &QLineEdit::copy, &QPlainTextEdit::copy); });
    connect(m_paste, &QAction::triggered, this,
            [this] { onField(m_window, &QLineEdit::paste, &QPlainTextEdit::paste); });
    connect(m_undo, &QAction::triggered, this,
            [this] { onField(m_window, &QLineEdit::undo, &QPlainTextEdit::undo); });

    m_locked = new QAction(QStringLiteral("&Locked"), parentWindow);
    m_locked->setObjectName(QStringLiteral("mnuLocked"));
    m_locked->setCheckable(true);
    connect(m_locked, &QAction::triggered, this, &EditMenu::toggleLock);

    connect(selection, &Selection::currentChanged, this, &EditMenu::followSelection);
    followSelection(selection->CurrentObject());
}

void EditMenu::refreshItems()
{
    for (QAction *item : {m_copy, m_cut, m_paste, m_undo, m_ascii})
        item->setEnabled(false);
    QWidget *field = focusedField(m_window);
    if (!field)
        return;
    m_ascii->setEnabled(true);
    const bool selected = hasSelection(field);
    m_copy->setEnabled(selected);
    m_cut->setEnabled(selected);
    m_paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    m_undo->setEnabled(canUndo(field));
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

void EditMenu::objectRemoved()
{
    m_menu->setEnabled(false);
}

void EditMenu::setLock(ObjectRef ref, qint16 dragMode)
{
    editRecord(*m_document, ref, [dragMode](auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            r.DragMode = dragMode;
    });
}

void EditMenu::toggleLock()
{
    const auto cur = m_selection->CurrentObject();
    // The action has already turned its check mark: it shows the lock asked for.
    const bool lock = m_locked->isChecked();
    if (!cur || !m_document->contains(*cur)) {
        m_locked->setChecked(!lock);
        return;
    }
    setLock(*cur, lock ? DragLocked : DragAutomatic);
}

void EditMenu::offerUnlock(ObjectRef ref)
{
    const bool locked = readRecord(*m_document, ref, false, [](const auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            return r.DragMode == DragLocked;
        else
            return false;
    });
    if (!locked)
        return;
    if (m_prompts->message(QStringLiteral("This object is locked.  Press Yes to unlock."),
                           QStringLiteral("Locked"), Prompts::Buttons::YesNo,
                           Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    setLock(ref, DragAutomatic);
    m_locked->setChecked(false);
}

} // namespace vx
