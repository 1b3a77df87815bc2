// The Line panel's behaviour for the current line.
#pragma once

#include "panels/panelcontext.h"

#include <QObject>

class QWidget;

namespace vx {

class LinePanel;
struct LineObject;

class LinePanelController : public QObject
{
    Q_OBJECT
public:
    LinePanelController(const PanelContext &context, QWidget *parentWindow);

    QWidget *widget() const;
    // Selects the line's width and style entries.
    void fill(const LineObject &line);

private:
    PanelContext m_context;
    LinePanel *m_panel;
};

} // namespace vx
