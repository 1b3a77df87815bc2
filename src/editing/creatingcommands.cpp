// The commands that place a new object on the card.
#include "editing/creatingcommands.h"

#include "common/prompts.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

namespace vx {

CreatingCommands::CreatingCommands(const EditorContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

void CreatingCommands::create(ObjectKind kind, const QString &codeTag)
{
    FormDocument &document = *m_context.document;
    Selection *selection = m_context.selection;
    EditStep step(m_context.history, QStringLiteral("Create"));
    const auto ref = createObject(document, kind, codeTag);
    if (!ref) {
        // Rotated text fails silently; the others say why.
        if (kind != ObjectKind::RotatedText)
            m_context.prompts->message(ref.error().message);
        return;
    }
    if (m_context.history)
        m_context.history->rename(stepName(QStringLiteral("Create"), document, *ref));
    selection->select(*ref);
    if (const auto aspect = startAspectRatio(kind, codeTag))
        selection->AspectRatio = *aspect;
    if (kind == ObjectKind::Image) {
        // No picture, no image: the index stays used, as a hole.
        if (!m_context.panels->chooseImageFile(ref->index)) {
            document.destroyElement(*ref);
            selection->clear();
            return;
        }
        selection->AspectRatio = aspectOf(document, *ref);
    }
    const SheetFormat &format = document.CurrentFormat();
    const QRectF visible = m_context.visibleCard
                               ? m_context.visibleCard()
                               : QRectF(0, 0, format.LabelWidth, format.LabelHeight);
    const QPointF place = newObjectPlace(document, *ref, visible);
    if (place != objectBox(document, *ref).topLeft())
        dropObject(document, *ref, float(place.x()), float(place.y()));
    m_context.panels->prepareForNew(kind);
    selection->hideHandles();
    selection->hideMarkers();
    // A line shows its end markers, any other object its handles.
    selection->follow();
    if (kind != ObjectKind::Line)
        m_context.panels->focusField(kind);
}

} // namespace vx
