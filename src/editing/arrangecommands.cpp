// Typed position and size, and the stacking order, of the current object.
#include "editing/arrangecommands.h"

#include "editing/placementdialog.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

#include <algorithm>

namespace vx {

ArrangeCommands::ArrangeCommands(const EditorContext &context, QWidget *window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
}

// The selection can still name an object that the document no longer holds, so a current object
// alone is not enough. The other methods here dereference CurrentObject() only after this has
// returned true.
bool ArrangeCommands::hasObject() const
{
    const auto &cur = m_context.selection->CurrentObject();
    return cur && m_context.document->contains(*cur);
}

void ArrangeCommands::positionAndSize()
{
    if (!hasObject())
        return;
    const ObjectRef ref = *m_context.selection->CurrentObject();
    const auto placement = placementOf(*m_context.document, ref);
    if (!placement)
        return;
    // The dialog asks for inches, the form stores millimetres: the flag is turned round here.
    const bool inches = !m_context.document->CurrentFormat().UnitMillimetres;
    PlacementDialog dialog(*placement, inches, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog can still give no placement; nothing is changed then.
    if (const auto typed = dialog.placement())
        place(*typed);
}

bool ArrangeCommands::place(const Placement &placement)
{
    // Checked again here because place() can also be called without the dialog.
    if (!hasObject())
        return false;
    const ObjectRef ref = *m_context.selection->CurrentObject();
    bool placed = false;
    {
        // The step lives only in this block, so it has ended before the selection is brought up to
        // date below.
        EditStep step(m_context.history,
                      QStringLiteral("Position and Size"));
        placed = applyPlacement(*m_context.document, ref, placement);
    }
    // A refused placement leaves the selection's ratio and handles alone, as the object has not
    // changed.
    if (placed) {
        m_context.selection->AspectRatio = aspectOf(*m_context.document, ref);
        m_context.selection->follow();
    }
    return placed;
}

QList<ObjectRef> ArrangeCommands::backToFront() const
{
    // Selected objects that the document no longer contains are left out, so the callers can pass
    // each one on without testing it.
    const FormDocument &document = *m_context.document;
    QList<ObjectRef> refs;
    for (const ObjectRef &ref : m_context.selection->selected())
        if (document.contains(ref))
            refs.append(ref);
    std::sort(refs.begin(), refs.end(), [&](ObjectRef a, ObjectRef b) {
        return document.stackingOrder(a) < document.stackingOrder(b);
    });
    return refs;
}

void ArrangeCommands::bringToFront()
{
    if (!hasObject())
        return;
    // Back to front, each to the front: they end in front in the order they lay in.
    const QList<ObjectRef> refs = backToFront();
    EditStep step(m_context.history, QStringLiteral("Bring to Front"));
    for (const ObjectRef &ref : refs)
        bringObjectToFront(*m_context.document, ref);
}

void ArrangeCommands::sendToBack()
{
    if (!hasObject())
        return;
    const QList<ObjectRef> refs = backToFront();
    EditStep step(m_context.history, QStringLiteral("Send to Back"));
    // Walked from the front backwards, the opposite of bringToFront(). With A, B, C lying back to
    // front, C goes to the back first, then B under it, then A under both: the order is A, B, C
    // again.
    for (auto ref = refs.crbegin(); ref != refs.crend(); ++ref)
        sendObjectToBack(*m_context.document, *ref);
}

} // namespace vx
