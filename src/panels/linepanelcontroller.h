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
    // Selects the line's width and style entries; their reactions run as for a click.
    void fill(const LineObject &line);
    // A new line: width 1, solid.
    void prepareForNew();

private:
    void onWidth(int row);
    void onStyle(int row);
    void onColour();

    PanelContext m_context;
    LinePanel *m_panel;
};

} // namespace vx
