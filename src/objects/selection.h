// The selected objects and among them the current one: CurrentObject, AspectRatio, the
// outline rectangle, the eight selection handles and the two line end markers on the
// design surface around the current object, and lighter handles around the others. It is
// the one writer of CurrentObject and of the set and announces every change; whatever
// follows the selection (panels, menus, locking) listens.
#pragma once

#include "objects/objectkinds.h"
#include "objects/selectiongeometry.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <optional>

class QGraphicsPathItem;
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
    // Makes the element the current object. One already selected stays among the others;
    // any other becomes the only one selected, with the rest of its group.
    void select(ObjectRef ref);
    // Every selected object in the order selected, the current one among them; empty when
    // nothing is selected.
    const QList<ObjectRef> &selected() const { return m_selected; }
    qsizetype count() const { return m_selected.size(); }
    bool isSelected(ObjectRef ref) const { return m_selected.contains(ref); }
    // Selects exactly these objects (with the rest of their groups); current is the one
    // that becomes current, the last of them when it is not among them. None clears.
    void setSelected(const QList<ObjectRef> &refs, std::optional<ObjectRef> current = {});
    // Shift+click: adds the object (with its group) and makes it current, or takes it (with
    // its group) out of the selection; the current object then is the one selected last.
    void toggle(ObjectRef ref);
    // The lighter handles around the selected objects other than the current one.
    QGraphicsPathItem *otherHandles() const { return m_others; }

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
    // The set of selected objects changed (or the current one among them).
    void selectionChanged(qsizetype count);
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
    // Draws the lighter handles around every selected object but the current one.
    void placeOtherHandles();
    void setSet(QList<ObjectRef> refs, std::optional<ObjectRef> current);

    std::optional<ObjectRef> m_current;
    QList<ObjectRef> m_selected;
    QGraphicsPathItem *m_others = nullptr;
    bool m_othersPending = false;
    FormDocument *m_document;
    const ViewState *m_view;
    QGraphicsScene *m_scene;
    HandleItem *m_handles[8] = {};
    HandleItem *m_markers[2] = {};
};

} // namespace vx
