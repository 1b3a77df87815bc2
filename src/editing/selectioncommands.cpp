// What acts on the selection as a whole.
#include "editing/selectioncommands.h"

#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/selection.h"

namespace vx {

SelectionCommands::SelectionCommands(const EditorContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

// Keeps the order of the selection but drops refs the document no longer contains. The commands
// below take their objects from here, so a stale ref neither counts towards a minimum nor reaches
// a function that changes the form.
QList<ObjectRef> SelectionCommands::selected() const
{
    QList<ObjectRef> refs;
    for (const ObjectRef &ref : m_context.selection->selected())
        if (m_context.document->contains(ref))
            refs.append(ref);
    return refs;
}

bool SelectionCommands::hasSelection() const
{
    return !selected().isEmpty();
}

void SelectionCommands::follow()
{
    m_context.selection->follow();
}

void SelectionCommands::selectAll()
{
    const QList<ObjectRef> all = allObjects(*m_context.document);
    // An empty form has to stop here: last() needs an element, and the panel call below
    // dereferences the current object.
    if (all.isEmpty())
        return;
    Selection *selection = m_context.selection;
    selection->setSelected(all, all.last());
    m_context.panels->ShowObjectPanel(*selection->CurrentObject());
    follow();
}

void SelectionCommands::clearSelection()
{
    m_context.selection->clear();
    m_context.panels->hideAll();
}

// There is no default case, so a compiler can warn when a new alignment has no name; the empty
// return is for values outside the enum.
QString SelectionCommands::alignmentName(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return QStringLiteral("Align Left");
    case Alignment::Centre:
        return QStringLiteral("Align Centre");
    case Alignment::Right:
        return QStringLiteral("Align Right");
    case Alignment::Top:
        return QStringLiteral("Align Top");
    case Alignment::Middle:
        return QStringLiteral("Align Middle");
    case Alignment::Bottom:
        return QStringLiteral("Align Bottom");
    }
    return {};
}

void SelectionCommands::align(Alignment alignment)
{
    const QList<ObjectRef> refs = selected();
    if (refs.isEmpty())
        return;
    FormDocument &document = *m_context.document;
    // A group counts as one unit: three objects, two of them grouped, give two units.
    const QList<QList<ObjectRef>> units = unitsOf(document, refs);
    // The card is the target unless there are several units and one of them holds the current
    // object; then that unit's box replaces it, and the others line up on it.
    QRectF target(0, 0, document.CurrentFormat().LabelWidth, document.CurrentFormat().LabelHeight);
    if (units.size() > 1) {
        const auto current = m_context.selection->CurrentObject();
        for (const QList<ObjectRef> &unit : units)
            if (current && unit.contains(*current))
                target = unionBox(document, unit);
    }
    {
        // The step's scope ends before follow(), so the handles are placed once the change is
        // complete.
        EditStep step(m_context.history, alignmentName(alignment));
        alignObjects(document, refs, alignment, target);
    }
    follow();
}

// Counted in units, not objects: four objects of which two are grouped make three units and pass,
// while three objects in one group make one and do not.
bool SelectionCommands::canDistribute() const
{
    return unitsOf(*m_context.document, selected()).size() >= 3;
}

void SelectionCommands::distribute(Spacing spacing)
{
    // Tested here as well as by canDistribute()'s callers, so a call with too few units opens no
    // step.
    if (!canDistribute())
        return;
    {
        EditStep step(m_context.history, spacing == Spacing::Horizontal
                                             ? QStringLiteral("Distribute Horizontally")
                                             : QStringLiteral("Distribute Vertically"));
        distributeObjects(*m_context.document, selected(), spacing);
    }
    follow();
}

void SelectionCommands::centreOnCard()
{
    const QList<ObjectRef> refs = selected();
    if (refs.isEmpty())
        return;
    {
        EditStep step(m_context.history, QStringLiteral("Centre on Card"));
        // The vx:: is needed: inside the class the plain name finds this member, which takes no
        // arguments.
        vx::centreOnCard(*m_context.document, refs);
    }
    follow();
}

// Two objects of the same group are one unit and give false; a group and a loose object are two
// units and give true.
bool SelectionCommands::canGroup() const
{
    const QList<ObjectRef> refs = selected();
    return refs.size() >= 2 && unitsOf(*m_context.document, refs).size() >= 2;
}

// One grouped object among loose ones is enough.
bool SelectionCommands::canUngroup() const
{
    for (const ObjectRef &ref : selected())
        if (groupOf(*m_context.document, ref) != NoGroup)
            return true;
    return false;
}

void SelectionCommands::group()
{
    if (!canGroup())
        return;
    EditStep step(m_context.history, QStringLiteral("Group"));
    groupObjects(*m_context.document, selected());
}

void SelectionCommands::ungroup()
{
    if (!canUngroup())
        return;
    EditStep step(m_context.history, QStringLiteral("Ungroup"));
    ungroupObjects(*m_context.document, selected());
}

} // namespace vx
