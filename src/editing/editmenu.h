// The Form Editor's Edit menu and Tools > "&Locked": their actions, and their enabled
// state. The menu as a whole follows the selection; its items follow the focused text
// field when it opens. The lock is the current object's DragMode.
#pragma once

#include "objects/objectkinds.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace vx {

class FormDocument;
class Prompts;
class Selection;

class EditMenu : public QObject
{
    Q_OBJECT
public:
    EditMenu(FormDocument *document, Selection *selection, Prompts *prompts, QWidget *parentWindow);

    QMenu *menu() const { return m_menu; }
    QAction *undo() const { return m_undo; }
    QAction *cut() const { return m_cut; }
    QAction *copy() const { return m_copy; }
    QAction *paste() const { return m_paste; }
    QAction *asciiChar() const { return m_ascii; }
    // Tools > "&Locked", shown in the Tools menu.
    QAction *locked() const { return m_locked; }

    // The items as the focused field allows: all off unless it is a panel text field.
    void refreshItems();
    // A press on a locked object offers to unlock it.
    void offerUnlock(ObjectRef ref);
    // The current object was removed: there is no text to edit.
    void objectRemoved();

private:
    void followSelection(const std::optional<ObjectRef> &current);
    void toggleLock();
    void setLock(ObjectRef ref, qint16 dragMode);

    FormDocument *m_document;
    Selection *m_selection;
    Prompts *m_prompts;
    QWidget *m_window;
    QMenu *m_menu;
    QAction *m_undo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_ascii;
    QAction *m_locked;
};

} // namespace vx
