// The Edit menu and locking.
#include "editing/editmenu.h"

#include "common/prompts.h"
#include "editing/keyboardcommands.h"
#include "editing/objectcommands.h"
#include "editing/selectioncommands.h"
#include "objects/edithistory.h"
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
// The menu owns the new action. The ampersand in the caption marks the access key, and an entry
// without shortcuts gets an empty list.
QAction *addEntry(QMenu *menu, const char *caption, const char *name,
                  QList<QKeySequence> shortcuts = {})
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    return action;
}

// The panel text field that has the window's focus, if any.
QWidget *focusedField(const QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return isInputField(focus) ? focus : nullptr;
}

// A widget that is neither of the two text classes reports false, and so does null, because
// qobject_cast passes null through.
bool hasSelection(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->hasSelectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->textCursor().hasSelection();
    return false;
}

// A line edit keeps its undo state itself, a plain text edit in its document. False sends Undo to
// the form's history even while the field has the focus.
bool canUndo(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->isUndoAvailable();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->document()->isUndoAvailable();
    return false;
}

bool canRedo(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->isRedoAvailable();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->document()->isRedoAvailable();
    return false;
}

// Runs the field's own edit command: cut, copy, paste, undo or redo.
template <typename LineCall, typename PlainCall>
void onField(QWidget *field, LineCall line, PlainCall plain)
{
    // The member pointers are called on the matching class; with any other widget the command does
    // nothing.
    if (auto *l = qobject_cast<QLineEdit *>(field))
        (l->*line)();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(field))
        (p->*plain)();
}
} // namespace

// The window is the parent of this object and also the place where focusedField looks for the
// focus.
EditMenu::EditMenu(const EditorContext &context, ObjectCommands *objects,
                   SelectionCommands *selectionCommands, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_objects(objects),
      m_selectionCommands(selectionCommands), m_window(parentWindow)
{
    m_menu = new QMenu(QStringLiteral("&Edit"), parentWindow);
    m_menu->setObjectName(QStringLiteral("mnuEdit"));
    m_undo = addEntry(m_menu, "&Undo", "mnuUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_redo = addEntry(m_menu, "&Redo", "mnuRedo",
                      {QKeySequence(Qt::CTRL | Qt::Key_Y),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_menu->addSeparator();
    m_cut = addEntry(m_menu, "Cu&t", "mnuCut", {QKeySequence(Qt::CTRL | Qt::Key_X)});
    m_copy = addEntry(m_menu, "&Copy", "mnuCopy", {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m_paste = addEntry(m_menu, "&Paste", "mnuPaste", {QKeySequence(Qt::CTRL | Qt::Key_V)});
    // Ctrl+A is Save As; a focused text field keeps it for its own text.
    m_selectAll = addEntry(m_menu, "Select &All", "mnuSelectAll",
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)});
    m_menu->addSeparator();
    m_ascii = addEntry(m_menu, "&ASCII Char", "mnuAnsi");
    // Selecting text inside a field fires none of the signals connected below, so the items are
    // refreshed once more before the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &EditMenu::refreshItems);
    connect(m_undo, &QAction::triggered, this, &EditMenu::onUndo);
    connect(m_redo, &QAction::triggered, this, &EditMenu::onRedo);
    connect(m_cut, &QAction::triggered, this, &EditMenu::onCut);
    connect(m_copy, &QAction::triggered, this, &EditMenu::onCopy);
    connect(m_paste, &QAction::triggered, this, &EditMenu::onPaste);
    connect(m_selectAll, &QAction::triggered, this, &EditMenu::onSelectAll);

    // The action belongs to the window instead of m_menu, so it is not counted when refreshItems
    // decides whether the Edit menu is enabled.
    m_locked = new QAction(QStringLiteral("&Locked"), parentWindow);
    m_locked->setObjectName(QStringLiteral("mnuLocked"));
    m_locked->setCheckable(true);
    // triggered, unlike toggled, is not emitted by setChecked, so the corrections in toggleLock
    // and offerUnlock do not start another lock change.
    connect(m_locked, &QAction::triggered, this, &EditMenu::toggleLock);

    // Shortcuts act only through enabled items, so the items follow whatever they depend on.
    connect(context.selection, &Selection::currentChanged, this, &EditMenu::followSelection);
    connect(context.history, &EditHistory::changed, this, &EditMenu::refreshItems);
    // This fires for focus changes anywhere in the application; refreshItems then asks only
    // m_window for its focused field.
    connect(qApp, &QApplication::focusChanged, this, &EditMenu::refreshItems);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenu::refreshItems);
    // No signal has arrived yet, so the first state of the lock and the menu items is set by hand.
    followSelection(context.selection->CurrentObject());
}

// Undo and Redo fall back to the history when the focused field has nothing to undo or redo. Copy,
// Cut and Paste look at the field alone while it has the focus, so these tests must match the
// choices made in the on... handlers.
void EditMenu::refreshItems()
{
    QWidget *field = focusedField(m_window);
    const EditHistory &history = *m_context.history;
    const bool fieldUndo = field && canUndo(field);
    const bool fieldRedo = field && canRedo(field);
    m_undo->setEnabled(fieldUndo || history.canUndo());
    // The caption names the history's step only when Undo would really reach the history. A field
    // with its own undo, or an empty history, gives the plain caption.
    m_undo->setText(fieldUndo || !history.canUndo()
                        ? QStringLiteral("&Undo")
                        : QStringLiteral("&Undo ") + history.undoText());
    m_redo->setEnabled(fieldRedo || history.canRedo());
    m_redo->setText(fieldRedo || !history.canRedo()
                        ? QStringLiteral("&Redo")
                        : QStringLiteral("&Redo ") + history.redoText());
    // A focused field with no text selected disables Copy and Cut, even when an object is selected
    // on the layout.
    if (field) {
        const bool selected = hasSelection(field);
        m_copy->setEnabled(selected);
        m_cut->setEnabled(selected);
        m_paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    } else {
        m_copy->setEnabled(m_objects->canCopy());
        m_cut->setEnabled(m_objects->canCopy());
        m_paste->setEnabled(m_objects->canPaste());
    }
    m_ascii->setEnabled(field != nullptr);
    const FormDocument &form = *m_context.document;
    // Without a field, one of the three sets must have a highest index of at least 1; an index of
    // 0 does not enable the item.
    m_selectAll->setEnabled(field || form.Textbox().highestIndex() > 0 ||
                            form.Rotextbox().highestIndex() > 0 ||
                            form.Graphicsbox().highestIndex() > 0);
    // One enabled item keeps the whole menu enabled. With an empty form, no history and no field,
    // text on the clipboard is enough, since canPaste accepts it.
    bool any = false;
    for (QAction *item : {m_undo, m_redo, m_cut, m_copy, m_paste, m_selectAll, m_ascii})
        any = any || item->isEnabled();
    m_menu->setEnabled(any);
}

void EditMenu::onUndo()
{
    // The same test as in refreshItems, so the command goes where the caption said it would.
    QWidget *field = focusedField(m_window);
    if (field && canUndo(field))
        onField(field, &QLineEdit::undo, &QPlainTextEdit::undo);
    else
        m_objects->undo();
    // An undo inside the field need not touch the history, so its signal cannot be relied on to
    // refresh the items.
    refreshItems();
}

void EditMenu::onRedo()
{
    // Redo is decided apart from Undo: a field that can undo but not redo takes Ctrl+Z itself,
    // while Ctrl+Y goes to the form's history.
    QWidget *field = focusedField(m_window);
    if (field && canRedo(field))
        onField(field, &QLineEdit::redo, &QPlainTextEdit::redo);
    else
        m_objects->redo();
    refreshItems();
}

void EditMenu::onCut()
{
    // Unlike Undo, there is no fallback: a focused field takes the command even with nothing
    // selected in it, so editing text cannot remove objects from the layout.
    if (QWidget *field = focusedField(m_window))
        onField(field, &QLineEdit::cut, &QPlainTextEdit::cut);
    else
        m_objects->cut();
    refreshItems();
}

void EditMenu::onCopy()
{
    // The field copies its own selected text; only without a focused field does the object copy
    // replace the clipboard.
    if (QWidget *field = focusedField(m_window))
        onField(field, &QLineEdit::copy, &QPlainTextEdit::copy);
    else
        m_objects->copy();
    refreshItems();
}

void EditMenu::onPaste()
{
    // A focused field receives the clipboard as text, even when it holds copied objects, because
    // their section is also stored as plain text.
    if (QWidget *field = focusedField(m_window))
        onField(field, &QLineEdit::paste, &QPlainTextEdit::paste);
    else
        m_objects->paste();
    refreshItems();
}

void EditMenu::onSelectAll()
{
    // The item's shortcut is Ctrl+Shift+A, and with a field focused it selects the text there and
    // leaves the object selection as it is.
    if (QWidget *field = focusedField(m_window))
        onField(field, &QLineEdit::selectAll, &QPlainTextEdit::selectAll);
    else
        m_selectionCommands->selectAll();
    refreshItems();
}

void EditMenu::followSelection(const std::optional<ObjectRef> &current)
{
    // Locking acts on the selected object, so it is offered while there is one.
    m_locked->setEnabled(current.has_value());
    // Another object selected: typing there is a step of its own.
    m_context.history->breakMerging();
    // Copy and Cut depend on the current object through canCopy, so they are refreshed with each
    // change of it.
    refreshItems();
}

// The record is written while the step is alive, which makes locking one entry in the history.
// DragLocked names it "Lock", any other mode "Unlock".
void EditMenu::setLock(ObjectRef ref, qint16 dragMode)
{
    EditStep step(m_context.history,
                  stepName(dragMode == DragLocked ? QStringLiteral("Lock") : QStringLiteral("Unlock"),
                           *m_context.document, ref));
    editRecord(*m_context.document, ref, [dragMode](auto &r) {
        // The lambda is compiled for each record type; for types that are not draggable the
        // assignment is dropped and the call changes nothing. decay_t strips the reference so that
        // the trait sees the plain type.
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            r.DragMode = dragMode;
    });
}

void EditMenu::toggleLock()
{
    const auto cur = m_context.selection->CurrentObject();
    // The action has already turned its check mark: it shows the lock asked for.
    const bool lock = m_locked->isChecked();
    // With nothing to lock, the mark goes back to where it was: a click on an unchecked item gives
    // lock = true, and setChecked(false) restores it.
    if (!cur || !m_context.document->contains(*cur)) {
        m_locked->setChecked(!lock);
        return;
    }
    setLock(*cur, lock ? DragLocked : DragAutomatic);
}

void EditMenu::offerUnlock(ObjectRef ref)
{
    // Record types that cannot be dragged count as unlocked, so no question is asked for them.
    const bool locked = readRecord(*m_context.document, ref, false, [](const auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            return r.DragMode == DragLocked;
        else
            return false;
    });
    if (!locked)
        return;
    // Any answer other than Yes leaves the object locked and the history untouched.
    if (m_context.prompts->message(QStringLiteral("This object is locked.  Press Yes to unlock."),
                                   QStringLiteral("Locked"), Prompts::Buttons::YesNo,
                                   Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    setLock(ref, DragAutomatic);
    // setLock writes only the record, so the check mark is cleared separately.
    m_locked->setChecked(false);
}

} // namespace vx
