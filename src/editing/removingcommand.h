// Objects > "&Remove  Object" and the Delete key: asks, then removes the current object as
// one step of the history.
#pragma once

#include "editing/editorcontext.h"

#include <QObject>

namespace vx {

class RemovingCommand : public QObject
{
    Q_OBJECT
public:
    explicit RemovingCommand(const EditorContext &context, QObject *parent = nullptr);

    void RemoveObject();

signals:
    // The selection was dropped: the object is gone, or an image's question was cancelled.
    void selectionDropped();

private:
    EditorContext m_context;
};

} // namespace vx
