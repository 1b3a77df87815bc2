// The Shape panel's behaviour for the current rectangle or oval.
#pragma once

#include "panels/panelcontext.h"

#include <QObject>

class QWidget;

namespace vx {

class ShapePanel;
struct ShapeObject;

class ShapePanelController : public QObject
{
    Q_OBJECT
public:
    ShapePanelController(const PanelContext &context, QWidget *parentWindow);

    QWidget *widget() const;
    // Selects the border width, border style and fill entries of the shape; a value no
    // entry stands for leaves its list as it was.
    void fill(const ShapeObject &shape);

private:
    PanelContext m_context;
    ShapePanel *m_panel;
};

} // namespace vx
