// Reshaping lines by their end markers.
#include "editing/markerdragging.h"

#include "objects/edithistory.h"

#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/viewstate.h"

namespace vx {

namespace {
// Reshapes the current line live while one of its end markers is dragged. Each move writes both
// ends to the document, and the release places the marker, refits the proxy and closes the history
// step. Both handlers rely on Selection for the markers and the current object, and on m_dragging
// to tell a drag from a click.
const QColor White(255, 255, 255);
const QColor Released(128, 0, 0);
constexpr double Half = HandleSize / 2;
} // namespace

MarkerDragging::MarkerDragging(FormDocument *document, EditHistory *history, Selection *selection,
                               QObject *parent)
    : QObject(parent), m_document(document), m_history(history), m_selection(selection)
{
    connect(selection, &Selection::markerMoved, this, &MarkerDragging::move);
    connect(selection, &Selection::markerReleased, this, &MarkerDragging::release);
}

void MarkerDragging::move(int marker, QPointF pointer, Qt::MouseButtons buttons)
{
    const auto &cur = m_selection->CurrentObject();
    // The line is edited under the index of a Textbox reference, so any other set is turned away.
    if (buttons != Qt::LeftButton || !cur || cur->set != ObjectSet::Textbox)
        return;
    m_dragging = true;
    m_selection->hideMarkersForDrag(marker);
    HandleItem *pressed = m_selection->Linemark(marker);
    // Markers are numbered 0 and 1, so 1 - marker is the opposite end.
    const HandleItem *other = m_selection->Linemark(1 - marker);
    pressed->setColour(White);
    const QPointF fixed = other->centre();
    // The pointer is relative to the marker's corner, so Half is taken off to measure from its
    // centre: a pointer at (Half + 5, Half) moves the end 5 to the right.
    const QPointF end = m_selection->view()->toRealPixels(pressed->centre() + pointer -
                                                          QPointF(Half, Half));
    // Every move of one drag joins the same step.
    EditStep step(m_history, QStringLiteral("Reshape Line"),
                  QStringLiteral("reshape %1").arg(cur->index));
    // The fixed end is stored first whichever marker is dragged.
    editLine(*m_document, cur->index, [&](LineObject &l) {
        l.X1 = float(fixed.x());
        l.Y1 = float(fixed.y());
        l.X2 = float(end.x());
        l.Y2 = float(end.y());
    });
}

void MarkerDragging::release(int marker, QPointF pointer, Qt::MouseButton button)
{
    const auto &cur = m_selection->CurrentObject();
    if (button != Qt::LeftButton || !cur || cur->set != ObjectSet::Textbox || !m_dragging)
        return;
    m_dragging = false;
    HandleItem *pressed = m_selection->Linemark(marker);
    pressed->setColour(Released);
    pressed->setCentre(m_selection->view()->toRealPixels(pressed->centre() + pointer -
                                                         QPointF(Half, Half)));
    {
        EditStep step(m_history, QStringLiteral("Reshape Line"),
                      QStringLiteral("reshape %1").arg(cur->index));
        FitLineProxy(*m_document, cur->index);
    }
    // Without this, a second drag of the same line would carry the same key and could merge into
    // this step.
    if (m_history)
        m_history->breakMerging();
    m_selection->showMarkers();
}

} // namespace vx
