// What the Edit menu does to the layout when no text field takes it: undo and redo of the
// form's history, and cut, copy, paste and duplicate of the current object through the
// system clipboard.
#pragma once

#include "editing/editorcontext.h"

#include <QImage>
#include <QObject>

namespace vx {

class ObjectLayer;

class ObjectCommands : public QObject
{
    Q_OBJECT
public:
    ObjectCommands(const EditorContext &context, ObjectLayer *layer, QObject *parent = nullptr);

    bool canCopy() const;
    // True when the clipboard holds text that may be objects.
    bool canPaste() const;
    void copy();
    // Copies the current object and removes it, as one step.
    void cut();
    // Adds the clipboard's objects in front and selects the last one; a message says why
    // when the clipboard holds none.
    void paste();
    // Objects > "D&uplicate": a copy of the current object a little right and down.
    void duplicate();
    void undo();
    void redo();

signals:
    // The current object went with a cut.
    void selectionDropped();

private:
    void selectAdded(ObjectRef ref);
    QImage picture(ObjectRef ref) const;

    EditorContext m_context;
    ObjectLayer *m_layer;
};

} // namespace vx
