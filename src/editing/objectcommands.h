// What the Edit menu does to the layout when no text field takes it: undo and redo of the
// form's history, and cut, copy, paste and duplicate of the selected objects through the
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
    // Copies the selected objects and removes them, as one step.
    void cut();
    // Adds the clipboard's objects in front and selects them, the last one current; a
    // message says why when the clipboard holds none.
    void paste();
    // Objects > "D&uplicate": copies of the selected objects a little right and down.
    void duplicate();
    void undo();
    void redo();

signals:
    // The current object went with a cut.
    void selectionDropped();

private:
    void selectAdded(const QList<ObjectRef> &refs);
    QImage picture(ObjectRef ref) const;
    // The selected objects the form holds, in the order selected.
    QList<ObjectRef> selected() const;

    EditorContext m_context;
    ObjectLayer *m_layer;
};

} // namespace vx
