// The commands that place a new text-like object on the card.
#include "objects/creatingcommands.h"

#include "common/prompts.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "panels/graphicspanelcontroller.h"
#include "panels/propertypanels.h"

namespace vx {

CreatingCommands::CreatingCommands(FormDocument *document, Selection *selection,
                                   PropertyPanels *panels, Prompts *prompts, QObject *parent)
    : QObject(parent), m_document(document), m_selection(selection), m_panels(panels),
      m_prompts(prompts)
{
}

void CreatingCommands::create(ObjectKind kind)
{
    const auto ref = createObject(*m_document, kind);
    if (!ref) {
        // Rotated text fails silently; the others say why.
        if (kind != ObjectKind::RotatedText)
            m_prompts->message(ref.error().message);
        return;
    }
    m_selection->select(*ref);
    if (const auto aspect = startAspectRatio(kind))
        m_selection->AspectRatio = *aspect;
    if (kind == ObjectKind::Image) {
        // No picture, no image: the index stays used, as a hole.
        if (!m_panels->graphics()->chooseImageFile(ref->index)) {
            m_document->destroyElement(*ref);
            m_selection->clear();
            return;
        }
        m_selection->AspectRatio = aspectOf(*m_document, *ref);
    }
    m_panels->prepareForNew(kind);
    m_selection->hideHandles();
    m_selection->hideMarkers();
    if (kind == ObjectKind::Line) {
        // A line shows its end markers instead of handles; placing it changes nothing yet.
        m_selection->placeMarkers(ref->index);
        m_selection->showMarkers();
        return;
    }
    m_selection->SyncOutline();
    m_selection->PlaceHandles(*ref);
    m_panels->focusField(kind);
}

} // namespace vx
