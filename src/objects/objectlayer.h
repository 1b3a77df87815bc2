// Keeps the design surface's items in step with the document: one item per element,
// stacked as the document says, and reports presses, moves and releases on them.
#pragma once

#include "objects/objectkinds.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <QImage>
#include <QObject>
#include <QPointF>

class QGraphicsScene;

namespace vx {

class FormDocument;
class ObjectItem;
class ViewState;
struct DocumentChange;

class ObjectLayer : public QObject
{
    Q_OBJECT
public:
    // The view state, when given, tells how many twips a screen pixel covers (for picking
    // a see-through shape by its border); without it a pixel is 15 twips.
    ObjectLayer(FormDocument *document, QGraphicsScene *scene, const ViewState *view = nullptr,
                QObject *parent = nullptr);
    ~ObjectLayer() override;

    FormDocument *document() const { return m_document; }
    double screenTwipsPerPixel() const;
    ObjectItem *item(ObjectRef ref) const;
    // The object as the surface shows it (a line or shape with its drawn part), at screen
    // size for twipsPerPixel; a null image for a hole.
    QImage picture(ObjectRef ref, double twipsPerPixel = 15) const;
    // Rebuilds every item from the document.
    void rebuild();

    // While data is previewed: the text objects show in place of their captions, and the
    // objects outlined in red. Cleared, the captions show as they are.
    void setPreview(const QHash<ObjectRef, QString> &texts, const QSet<ObjectRef> &marked);
    void clearPreview();
    const QString *previewText(ObjectRef ref) const;
    bool isMarked(ObjectRef ref) const { return m_marked.contains(ref); }
    // The object shown at a point of the scene (a line or shape by its proxy); nothing there.
    std::optional<ObjectRef> objectAt(QPointF scenePoint) const;

    // Called by the items.
    void pressed(ObjectRef ref, QPointF inObject, QPointF scenePos,
                 Qt::KeyboardModifiers modifiers = {});
    void moved(QPointF scenePos);
    void released(QPointF scenePos);

signals:
    // The left button went down on an object; inObject is the pointer's place in it (twips),
    // modifiers the keys held (Shift or Ctrl add to the selection).
    void objectPressed(vx::ObjectRef ref, QPointF inObject, QPointF scenePos,
                       Qt::KeyboardModifiers modifiers);
    void pointerMoved(QPointF scenePos);
    void pointerReleased(QPointF scenePos);

private:
    void onChange(const DocumentChange &change);
    void add(ObjectRef ref);
    void remove(ObjectRef ref);
    void restack(ObjectRef ref);

    FormDocument *m_document;
    QGraphicsScene *m_scene;
    const ViewState *m_view;
    QHash<ObjectRef, ObjectItem *> m_items;
    QHash<ObjectRef, QString> m_previewTexts;
    QSet<ObjectRef> m_marked;
};

} // namespace vx
