// Keys on the Form Editor: the window sees every key release before its controls. Delete
// removes the selected objects unless a text field with text has the focus; the arrows move
// them by 12 twips, or by the grid with Shift, Ctrl or Alt; Escape drops the selection.
#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;
class QWidget;

namespace vx {

class EditHistory;
class FormDocument;
class RemovingCommand;
class Selection;
class SelectionCommands;
class ViewState;

// A panel text field that edits an object's text carries this tag; keys there edit text.
bool isInputField(const QWidget *widget);

class KeyboardCommands : public QObject
{
    Q_OBJECT
public:
    KeyboardCommands(FormDocument *document, EditHistory *history, Selection *selection,
                     RemovingCommand *removing, SelectionCommands *selectionCommands,
                     const ViewState *view, QWidget *window);

    // The reaction to a released key with the focus on the widget.
    void keyReleased(int key, Qt::KeyboardModifiers modifiers, QWidget *focus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormDocument *m_document;
    EditHistory *m_history;
    Selection *m_selection;
    RemovingCommand *m_removing;
    SelectionCommands *m_selectionCommands;
    const ViewState *m_view;
    QWidget *m_window;
    // Whether the focused field was empty when Delete went down; unknown without a press.
    std::optional<bool> m_deleteFromEmpty;
};

} // namespace vx
