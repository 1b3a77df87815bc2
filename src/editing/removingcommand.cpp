// Removing the current object.
#include "editing/removingcommand.h"

#include "common/prompts.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

namespace vx {

RemovingCommand::RemovingCommand(const EditorContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

// One object still in the form goes through the single path, which asks removalQuestion() for its
// wording; two or more share one question and one step.
void RemovingCommand::RemoveObject()
{
    FormDocument &document = *m_context.document;
    const auto current = m_context.selection->CurrentObject();
    if (!current)
        return;
    // Refs the form no longer holds are left out, so the count in the question and the removals
    // concern only objects that exist.
    QList<ObjectRef> several;
    for (const ObjectRef &ref : m_context.selection->selected())
        if (document.contains(ref))
            several.append(ref);
    if (several.size() > 1) {
        const QString question =
            QStringLiteral("Are you sure you want to delete these %1 objects?").arg(several.size());
        if (m_context.prompts->message(question, {}, Prompts::Buttons::OkCancel,
                                       Prompts::Icon::Question) != Prompts::Answer::Ok)
            return;
        {
            // The braces destroy the step object before the selection is cleared and the signal
            // goes out, so a receiver never runs inside the step.
            EditStep step(m_context.history, stepName(QStringLiteral("Remove"), document, several));
            // The loop walks its own list, so a removal that changes the selection cannot disturb
            // it.
            for (const ObjectRef &ref : std::as_const(several))
                removeObject(document, ref);
        }
        m_context.selection->clear();
        m_context.panels->hideAll();
        emit selectionDropped();
        return;
    }
    const bool image = current->set == ObjectSet::Graphicsbox;
    if (const auto question = removalQuestion(document, *current)) {
        const bool sure =
            m_context.prompts->message(*question, {}, Prompts::Buttons::OkCancel,
                                       Prompts::Icon::Question) == Prompts::Answer::Ok;
        // Only an image's question, cancelled, still drops the selection.
        if (!sure && !image)
            return;
        // A cancelled image question gets this far too, so the answer is tested again; without a
        // yes no step is opened.
        if (sure) {
            EditStep step(m_context.history, stepName(QStringLiteral("Remove"), document, *current));
            removeObject(document, *current);
        }
    }
    // Clearing comes before the signal, so receivers find the selection already dropped and the
    // panels told to hide.
    m_context.selection->clear();
    m_context.panels->hideAll();
    emit selectionDropped();
}

} // namespace vx
