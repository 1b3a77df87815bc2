// The Graphics panel's behaviour for the current image object: its file name, choosing
// another picture, rotating and restoring the picture's proportions.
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
    // Lets the user choose a picture for the image with this index and sizes the image to
    // it. Cancelling changes nothing; a file that cannot be read is reported. True when the
    // image holds a picture afterwards.
    bool chooseImageFile(qint16 index);

    // The dialog's file types: every picture format this program reads.
    static QString pictureFilter();

private:
    void onFileNameClicked();
    void onRotate();
    void onReproportion();
    void onImport();

    PanelContext m_context;
    GraphicsPanel *m_panel;
};

} // namespace vx
