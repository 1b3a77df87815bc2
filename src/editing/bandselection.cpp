// Selecting with a band dragged from the empty surface.
#include "editing/bandselection.h"

#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/selection.h"
#include "objects/viewstate.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QWidget>
#include <algorithm>

namespace vx {

namespace {
// A press that moves less than this many screen pixels is a click.
constexpr double ClickPixels = 3;
} // namespace

BandSelection::BandSelection(const EditorContext &context, QGraphicsScene *scene,
                             QWidget *focusSink, QObject *parent)
    : QObject(parent), m_context(context), m_focusSink(focusSink)
{
    m_band = new QGraphicsRectItem;
    QPen pen(QColor(0, 0, 160), 1, Qt::DashLine);
    // A cosmetic pen stays one pixel wide at every zoom; otherwise its width would count in scene
    // units.
    pen.setCosmetic(true);
    m_band->setPen(pen);
    m_band->setBrush(QColor(0, 0, 160, 24));
    m_band->setZValue(2e15);
    // The band takes no mouse buttons, so it never catches a press meant for what lies under it.
    m_band->setAcceptedMouseButtons(Qt::NoButton);
    m_band->hide();
    scene->addItem(m_band);
}

BandSelection::~BandSelection()
{
    // The band is taken out of its scene before it is deleted. The scene has to be alive here,
    // since a QGraphicsScene deletes the items it still holds when it goes.
    if (m_band->scene())
        m_band->scene()->removeItem(m_band);
    delete m_band;
}

void BandSelection::press(QPointF scenePos, Qt::KeyboardModifiers modifiers)
{
    // A set m_start is what marks a drag as running: move() and release() do nothing without it.
    // Shift and Ctrl are read now and kept for the release, because the old selection has to be
    // dropped or kept at once.
    m_start = scenePos;
    m_adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!m_adding) {
        m_context.panels->hideAll();
        m_context.selection->clear();
    }
}

void BandSelection::move(QPointF scenePos)
{
    if (!m_start)
        return;
    // A drag up or to the left gives a negative width or height; normalized() turns it into a
    // proper rectangle.
    m_band->setRect(QRectF(*m_start, scenePos).normalized());
    m_band->show();
}

void BandSelection::release(QPointF scenePos, Qt::KeyboardModifiers modifiers)
{
    if (!m_start)
        return;
    const QRectF band = QRectF(*m_start, scenePos).normalized();
    // Reset before the returns below, so the drag is over whichever way this ends.
    m_start.reset();
    m_band->hide();
    // The limit is turned into scene units: at 15 twips to the pixel it is 45. Both sides must be
    // under it, so a band 10 wide and 200 high still selects.
    const double click = ClickPixels * m_context.view->screenTwipsPerPixelX();
    if (band.width() < click && band.height() < click)
        return;
    FormDocument &document = *m_context.document;
    const QList<ObjectRef> picked =
        objectsInBand(document, band, modifiers.testFlag(Qt::AltModifier));
    Selection *selection = m_context.selection;
    // Nothing caught leaves the selection as press() left it: empty, or untouched with Shift or
    // Ctrl. It also makes sure that there is a first object to dereference below.
    if (picked.isEmpty())
        return;
    // When adding, the earlier objects come first and one caught again is not listed twice. The
    // current object is still chosen from the newly caught ones alone.
    QList<ObjectRef> refs = m_adding ? selection->selected() : QList<ObjectRef>();
    for (const ObjectRef &ref : picked)
        if (!refs.contains(ref))
            refs.append(ref);
    // The current one, which the others line up with, is the first in reading order: the
    // top line of a card's lines of text.
    const auto first =
        std::min_element(picked.cbegin(), picked.cend(), [&](ObjectRef a, ObjectRef b) {
            const QPointF pa = alignmentBox(document, a).topLeft();
            const QPointF pb = alignmentBox(document, b).topLeft();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
    selection->setSelected(refs, *first);
    m_context.panels->ShowObjectPanel(*selection->CurrentObject());
    selection->follow();
    m_focusSink->setFocus();
}

} // namespace vx
