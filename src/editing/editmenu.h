// The Form Editor's Edit menu and Tools > "&Locked": their actions, and their enabled
// state, which follows the selection.
#pragma once

#include "objects/objectkinds.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace vx {

class FormDocument;
class Selection;

class EditMenu : public QObject
{
    Q_OBJECT
public:
    EditMenu(FormDocument *document, Selection *selection, QWidget *parentWindow);

    QMenu *menu() const { return m_menu; }
    QAction *undo() const { return m_undo; }
    QAction *cut() const { return m_cut; }
    QAction *copy() const { return m_copy; }
    QAction *paste() const { return m_paste; }
    QAction *asciiChar() const { return m_ascii; }
    // Tools > "&Locked", shown in the Tools menu.
    QAction *locked() const { return m_locked; }

private:
    void followSelection(const std::optional<ObjectRef> &current);

    FormDocument *m_document;
    QMenu *m_menu;
    QAction *m_undo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_ascii;
    QAction *m_locked;
};

} // namespace vx
