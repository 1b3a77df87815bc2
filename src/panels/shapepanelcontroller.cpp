// What the Shape panel does to the current rectangle or oval.
#include "panels/shapepanelcontroller.h"

#include "objects/objectrecords.h"
#include "panels/shapepanels.h"

#include <QListWidget>

namespace vx {

ShapePanelController::ShapePanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new ShapePanel(parentWindow))
{
}

QWidget *ShapePanelController::widget() const
{
    return m_panel;
}

void ShapePanelController::fill(const ShapeObject &s)
{
    ShapePanel *sp = m_panel;
    for (int i = 0; i < sp->Thicknesslist->count(); ++i)
        if (sp->Thicknesslist->item(i)->text().toInt() == s.BorderWidth) {
            sp->Thicknesslist->setCurrentRow(i);
            break;
        }
    if (s.BorderStyle == 0)
        sp->Borderstylelist->setCurrentRow(5);
    else if (s.BorderStyle >= 1 && s.BorderStyle <= 5)
        sp->Borderstylelist->setCurrentRow(s.BorderStyle - 1);
    else if (s.BorderStyle == 6)
        sp->Borderstylelist->setCurrentRow(6);
    sp->Fillstylelist->setCurrentRow(s.FillStyle);
}

} // namespace vx
