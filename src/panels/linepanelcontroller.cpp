// What the Line panel does to the current line.
#include "panels/linepanelcontroller.h"

#include "objects/objectrecords.h"
#include "panels/shapepanels.h"

#include <QListWidget>

namespace vx {

LinePanelController::LinePanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new LinePanel(parentWindow))
{
}

QWidget *LinePanelController::widget() const
{
    return m_panel;
}

void LinePanelController::fill(const LineObject &line)
{
    m_panel->Linewidthlist->setCurrentRow(line.BorderWidth - 1);
    m_panel->Linestylelist->setCurrentRow(line.BorderStyle - 1);
}

} // namespace vx
