// Removing the current object.
#include "objects/removingcommand.h"

#include "common/prompts.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "panels/propertypanels.h"

namespace vx {

RemovingCommand::RemovingCommand(FormDocument *document, Selection *selection,
                                 PropertyPanels *panels, Prompts *prompts, QObject *parent)
    : QObject(parent), m_document(document), m_selection(selection), m_panels(panels),
      m_prompts(prompts)
{
}

void RemovingCommand::RemoveObject()
{
    const auto current = m_selection->CurrentObject();
    if (!current)
        return;
    const bool image = current->set == ObjectSet::Graphicsbox;
    if (const auto question = removalQuestion(*m_document, *current)) {
        const bool sure = m_prompts->message(*question, {}, Prompts::Buttons::OkCancel,
                                             Prompts::Icon::Question) == Prompts::Answer::Ok;
        // Only an image's question, cancelled, still drops the selection.
        if (!sure && !image)
            return;
        if (sure) {
            removeObject(*m_document, *current);
            // A removal is a change like any other: leaving asks before it is lost.
            m_document->setDirty(1);
        }
    }
    m_selection->clear();
    m_panels->hideAll();
    emit selectionDropped();
}

} // namespace vx
