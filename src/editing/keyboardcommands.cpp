// Keys on the Form Editor.
#include "editing/keyboardcommands.h"

#include "editing/removingcommand.h"
#include "editing/selectioncommands.h"
#include "objects/arrangement.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "objects/viewstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vx {

namespace {
constexpr qint16 SmallStep = 12;

// The text of a text field, or nothing for any other control.
std::optional<QString> fieldText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText();
    return std::nullopt;
}

std::optional<Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}
} // namespace

bool isInputField(const QWidget *widget)
{
    return widget && widget->property("tag").toString() == QLatin1String("input");
}

KeyboardCommands::KeyboardCommands(FormDocument *document, EditHistory *history,
                                   Selection *selection, RemovingCommand *removing,
                                   SelectionCommands *selectionCommands, const ViewState *view,
                                   QWidget *window)
    : QObject(window), m_document(document), m_history(history), m_selection(selection),
      m_removing(removing), m_selectionCommands(selectionCommands), m_view(view), m_window(window)
{
    qApp->installEventFilter(this);
}

bool KeyboardCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Delete removes the object only from a field that was empty before the key went down,
    // not from one the key has just emptied.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat() &&
            widget == m_window->focusWidget()) {
            const std::optional<QString> text = fieldText(widget);
            m_deleteFromEmpty = !text || text->isEmpty();
        }
    }
    // Each release is taken once, at the window's focused control; an ignored release
    // that travels on to the parents is not taken again.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *focus = m_window->focusWidget();
        const bool atFocus = focus ? widget == focus : widget == m_window;
        if (atFocus && !key->isAutoRepeat() && m_window->isVisible())
            keyReleased(key->key(), key->modifiers(), widget);
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardCommands::keyReleased(int key, Qt::KeyboardModifiers modifiers, QWidget *focus)
{
    if (key == Qt::Key_Delete) {
        const std::optional<QString> text = fieldText(focus);
        const bool fromEmpty = m_deleteFromEmpty.value_or(!text || text->isEmpty());
        m_deleteFromEmpty.reset();
        if (fromEmpty) {
            m_removing->RemoveObject();
            return;
        }
    }
    if (isInputField(focus))
        return; // keys typed there edit the text
    if (key == Qt::Key_Escape) {
        m_selectionCommands->clearSelection();
        return;
    }
    const qint16 step = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
                            ? m_view->gridSize()
                            : SmallStep;
    const auto cur = m_selection->CurrentObject();
    const auto arrow = arrowOf(key);
    if (!cur || !arrow || !m_document->contains(*cur))
        return;
    if (m_selection->count() > 1) {
        // The current object leads its group; every other unit is nudged as one object.
        QList<ObjectRef> refs{*cur};
        for (const ObjectRef &ref : m_selection->selected())
            if (ref != *cur && m_document->contains(ref))
                refs.append(ref);
        EditStep edit(m_history, stepName(QStringLiteral("Nudge"), *m_document, refs));
        nudgeObjects(*m_document, refs, *arrow, step);
    } else {
        EditStep edit(m_history, stepName(QStringLiteral("Nudge"), *m_document, *cur));
        nudgeObject(*m_document, *cur, *arrow, step);
    }
    m_selection->follow();
}

} // namespace vx
