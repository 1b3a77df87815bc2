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
    // entry stands for leaves its list as it was. The lists' reactions run as for a click.
    void fill(const ShapeObject &shape);
    // A new shape: transparent fill, solid border, width 1.
    void prepareForNew();

private:
    void onThickness(int row);
    void onBorderStyle(int row);
    void onFillStyle(int row);
    void onBorderColour();
    void onFillColour();

    PanelContext m_context;
    ShapePanel *m_panel;
};

} // namespace vx
