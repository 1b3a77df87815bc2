// The selected object: CurrentObject, AspectRatio, the outline rectangle, the eight
// selection handles and the two line end markers on the design surface. It is the one
// writer of CurrentObject and announces every change; whatever follows the selection
// (panels, menus, locking) listens.
#pragma once

#include "objects/objectkinds.h"
#include "objects/selectiongeometry.h"

#include <QGraphicsRectItem>
#include <QObject>
#include <optional>

class QGraphicsScene;

namespace vx {

class ViewState;
class FormDocument;
struct DocumentChange;

class Selection;

// A handle or marker: a small square above every object, of the same size on the screen at
// every zoom. Its mouse events go to the selection, with the pointer relative to the
// square's top-left corner as it would be on a square of real size with the same centre,
// so a gesture gives the same values at every zoom.
class HandleItem : public QGraphicsRectItem
{
public:
    HandleItem(Selection *owner, int index, bool marker, const QString &name, QColor colour);
    QString name() const { return m_name; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setColour(QColor colour) { setBrush(colour); }
    QColor colour() const { return brush().color(); }
    // Top-left corner and centre in twips.
    QPointF topLeft() const { return pos(); }
    QPointF centre() const;
    void setCentre(QPointF centre);
    // The side in twips: HandleSize over the zoom.
    void setSide(double twips);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF asAtRealSize(QPointF pointer) const;

    Selection *m_owner;
    int m_index;
    bool m_marker;
    QString m_name;
    bool m_enabled = true;
};

class Selection : public QObject
{
    Q_OBJECT
public:
    // The view state gives the screen's twips per pixel the outline counts in.
    Selection(FormDocument *document, const ViewState *view, QGraphicsScene *scene,
              QObject *parent = nullptr);
    ~Selection() override;

    const std::optional<ObjectRef> &CurrentObject() const { return m_current; }
    // Makes the element the current object.
    void select(ObjectRef ref);

    float AspectRatio = 0;
    Outline outline;
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    const ViewState *view() const { return m_view; }

    HandleItem *Handle(int i) const { return m_handles[i]; }
    HandleItem *Linemark(int i) const { return m_markers[i]; }

    // Recomputes the outline of CurrentObject from its box.
    void SyncOutline();
    // Shows the current object as selected where it is now: a line by its end markers,
    // anything else by its handles. Changes nothing in the form.
    void follow();
    void hideHandles();
    void hideMarkers();
    // Centres the two markers on the ends of the line with this index.
    void placeMarkers(qint16 lineIndex);
    bool handlesVisible() const;
    bool markersVisible() const;
    // While a handle or marker is dragged the squares are out of sight but the pressed one
    // keeps the mouse; follow and showMarkers bring them back.
    void hideHandlesForDrag(int pressed);
    void hideMarkersForDrag(int pressed);
    void showMarkers();
    // Nothing selected: no handles, no markers, no current object, AspectRatio 0.
    void clear();

signals:
    void currentChanged(std::optional<vx::ObjectRef> current);
    // Mouse on a handle or line end marker: pointer relative to its top-left corner.
    void handlePressed(int handle, QPointF pointer);
    void handleMoved(int handle, QPointF pointer, Qt::MouseButtons buttons);
    void handleReleased(int handle, QPointF pointer);
    void markerPressed(int marker, QPointF pointer);
    void markerMoved(int marker, QPointF pointer, Qt::MouseButtons buttons);
    void markerReleased(int marker, QPointF pointer, Qt::MouseButton button);
    // A handle was double-clicked (an enabled one or not).
    void handleDoubleClicked();

private:
    void onDocumentChanged(const DocumentChange &change);
    // The zoom changed: the squares keep their screen size and their places.
    void onScaleChanged();
    double handleSide() const;
    void showHandles(ObjectRef ref);
    bool isLine(ObjectRef ref) const;

    std::optional<ObjectRef> m_current;
    FormDocument *m_document;
    const ViewState *m_view;
    QGraphicsScene *m_scene;
    HandleItem *m_handles[8] = {};
    HandleItem *m_markers[2] = {};
};

} // namespace vx
