// Objects > "Position and Si&ze..." on the current object, "Bring to &Front" and "Send to
// Bac&k" on the selected objects (keeping their order among themselves): each one step of
// the history.
#pragma once

#include "editing/editorcontext.h"
#include "objects/objectplacement.h"

#include <QObject>

class QWidget;

namespace vx {

class ArrangeCommands : public QObject
{
    Q_OBJECT
public:
    ArrangeCommands(const EditorContext &context, QWidget *window, QObject *parent = nullptr);

    bool hasObject() const;
    // Asks for the current object's place and size and applies what was typed.
    void positionAndSize();
    // Applies a placement to the current object as one step; false when it does not fit.
    bool place(const Placement &placement);
    void bringToFront();
    void sendToBack();

private:
    // The selected objects as they lie, back to front.
    QList<ObjectRef> backToFront() const;

    EditorContext m_context;
    QWidget *m_window;
};

} // namespace vx
