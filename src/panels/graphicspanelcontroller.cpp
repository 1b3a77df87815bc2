// What the Graphics panel does to the current image.
#include "panels/graphicspanelcontroller.h"

#include "objects/objectrecords.h"
#include "panels/shapepanels.h"

namespace vx {

GraphicsPanelController::GraphicsPanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new GraphicsPanel(parentWindow))
{
}

QWidget *GraphicsPanelController::widget() const
{
    return m_panel;
}

void GraphicsPanelController::fill(const ImageObject &image)
{
    m_panel->Picturefile->setText(image.Tag);
}

} // namespace vx
