// The Graphics panel's behaviour for the current image object.
#pragma once

#include "panels/panelcontext.h"

#include <QObject>

class QWidget;

namespace vx {

class GraphicsPanel;
struct ImageObject;

class GraphicsPanelController : public QObject
{
    Q_OBJECT
public:
    GraphicsPanelController(const PanelContext &context, QWidget *parentWindow);

    QWidget *widget() const;
    // Shows the image's file name.
    void fill(const ImageObject &image);

private:
    PanelContext m_context;
    GraphicsPanel *m_panel;
};

} // namespace vx
