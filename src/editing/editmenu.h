// The Form Editor's Edit menu and Tools > "&Locked". With the focus in a panel text field,
// Undo, Cut, Copy, Paste and Select All edit the field; otherwise they act on the layout:
// the form's history and the selected objects. Each item is enabled while it can act, the menu
// while one of them can. The lock is the current object's DragMode.
#pragma once

#include "editing/editorcontext.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace vx {

class ObjectCommands;
class SelectionCommands;

class EditMenu : public QObject
{
    Q_OBJECT
public:
    EditMenu(const EditorContext &context, ObjectCommands *objects,
             SelectionCommands *selectionCommands, QWidget *parentWindow);

    QMenu *menu() const { return m_menu; }
    QAction *undo() const { return m_undo; }
    QAction *redo() const { return m_redo; }
    QAction *cut() const { return m_cut; }
    QAction *copy() const { return m_copy; }
    QAction *paste() const { return m_paste; }
    QAction *selectAll() const { return m_selectAll; }
    QAction *asciiChar() const { return m_ascii; }
    // Tools > "&Locked", shown in the Tools menu.
    QAction *locked() const { return m_locked; }

    // The items and their captions as the focus, the selection, the history and the
    // clipboard allow now.
    void refreshItems();
    // A press on a locked object offers to unlock it.
    void offerUnlock(ObjectRef ref);

private:
    void followSelection(const std::optional<ObjectRef> &current);
    void toggleLock();
    void setLock(ObjectRef ref, qint16 dragMode);
    void onUndo();
    void onRedo();
    void onCut();
    void onCopy();
    void onPaste();
    void onSelectAll();

    EditorContext m_context;
    ObjectCommands *m_objects;
    SelectionCommands *m_selectionCommands;
    QWidget *m_window;
    QMenu *m_menu;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_selectAll;
    QAction *m_ascii;
    QAction *m_locked;
};

} // namespace vx
