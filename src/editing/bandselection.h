// Selecting with a band dragged from the empty surface: every unlocked object the band
// encloses (with Alt held at the release, every one it touches) becomes selected; with
// Shift or Ctrl held at the press they are added to the selection; the topmost of them (then
// the leftmost) becomes current. A press that does not drag is the click on the empty
// surface, which drops the selection.
#pragma once

#include "editing/editorcontext.h"

#include <QObject>
#include <QPointF>
#include <optional>

class QGraphicsRectItem;
class QGraphicsScene;
class QWidget;

namespace vx {

class BandSelection : public QObject
{
    Q_OBJECT
public:
    // focusSink takes the focus after a band, so keys act on the objects.
    BandSelection(const EditorContext &context, QGraphicsScene *scene, QWidget *focusSink,
                  QObject *parent = nullptr);
    ~BandSelection() override;

    void press(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    void move(QPointF scenePos);
    void release(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    // The band shown while the button is held.
    QGraphicsRectItem *band() const { return m_band; }

private:
    EditorContext m_context;
    QWidget *m_focusSink;
    QGraphicsRectItem *m_band;
    std::optional<QPointF> m_start;
    bool m_adding = false;
};

} // namespace vx
