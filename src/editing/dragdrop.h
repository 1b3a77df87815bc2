// Moving objects with the mouse: the press selects the object and takes the grab offset,
// an outline follows the pointer, and the release moves the object once. Pressed on one of
// several selected objects, the drag moves all of them that are not locked, by the same
// distance, as one step.
#pragma once

#include "editing/editorcontext.h"

#include <QObject>
#include <QPointF>
#include <optional>

class QGraphicsRectItem;
class QGraphicsScene;
class QWidget;

namespace vx {

class DragDrop : public QObject
{
    Q_OBJECT
public:
    // focusSink takes the focus after a drop, so keys act on the object.
    DragDrop(const EditorContext &context, QGraphicsScene *scene, QWidget *focusSink,
             QObject *parent = nullptr);
    ~DragDrop() override;

    // Pointer position inside the dragged object at the press, whole twips; (0, 0) between
    // drags.
    qint16 GrabOffsetX = 0;
    qint16 GrabOffsetY = 0;
    qint16 OldLeft = 0;
    qint16 OldTop = 0;
    bool dragging() const { return m_source.has_value(); }

    void press(ObjectRef ref, QPointF inObject);
    void move(QPointF scenePos);
    // Drops the dragged object with the pointer at scenePos; onSurface is false when the
    // pointer is outside the design surface, where nothing takes the drop.
    void release(QPointF scenePos, bool onSurface);

private:
    void drop(ObjectRef source, QPointF scenePos);
    void endDrag();

    EditorContext m_context;
    FormDocument *m_document;
    Selection *m_selection;
    QWidget *m_focusSink;
    std::optional<ObjectRef> m_source;
    QGraphicsRectItem *m_outline = nullptr;
    QPointF m_outlineOffset; // the outline's corner from the dragged object's
};

} // namespace vx
