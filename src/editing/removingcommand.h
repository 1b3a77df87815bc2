// Objects > "&Remove  Object" and the Delete key: asks, then removes the current object, or
// all the selected objects after one question naming their count, as one step of the
// history.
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
