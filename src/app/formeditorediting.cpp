// The Form Editor's editing parts: the objects on the surface, the selection, the panels'
// reactions, the creating commands and dragging, and what activation and clearing do.
#include "app/formeditor.h"

#include "editing/dragdrop.h"
#include "format/designsurface.h"
#include "format/formatcommands.h"
#include "formfile/filecommands.h"
#include "objects/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/toolbar.h"
#include "panels/panelcontroller.h"
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "print/printcontrol.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>

namespace vx {

void FormEditor::buildEditing()
{
    QGraphicsScene *scene = m_surface->scene();
    m_layer = new ObjectLayer(m_document, scene, this);
    m_selection = new Selection(m_document, scene, this);
    m_panels = new PanelController(this);
    m_commands = new CreatingCommands(this);
    m_drag = new DragDrop(this);
    m_files = new FileCommands(this);
    m_formats = new FormatCommands(this);
    connect(menuAction("fileprint"), &QAction::triggered, this, &FormEditor::openPrintControl);

    connect(m_layer, &ObjectLayer::objectPressed, this,
            [this](ObjectRef ref, QPointF inObject, QPointF) {
                const bool unlocked =
                    readRecord(*m_document, ref, false, [](const auto &r) {
                        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
                            return r.DragMode == DragAutomatic;
                        else
                            return false;
                    });
                if (unlocked)
                    m_drag->press(ref, inObject);
            });
    connect(m_layer, &ObjectLayer::pointerMoved, m_drag, &DragDrop::move);
    connect(m_layer, &ObjectLayer::pointerReleased, this, [this](QPointF scenePos) {
        const QPoint inView = m_surface->mapFromScene(scenePos);
        m_drag->release(scenePos, m_surface->viewport()->rect().contains(inView));
    });

    connect(menuAction("mnuText"), &QAction::triggered, m_commands, &CreatingCommands::TextObject);
    connect(menuAction("mnuRotate"), &QAction::triggered, m_commands, &CreatingCommands::RotatedText);
    connect(menuAction("mnuPostnet"), &QAction::triggered, m_commands, &CreatingCommands::PostNetCode);
    connect(menuAction("mnuBarcode"), &QAction::triggered, m_commands, &CreatingCommands::BarCode);
    connect(m_toolBar, &ToolBarRow::commandRequested, this, [this](ToolKind kind) {
        switch (kind) {
        case ToolKind::Text: m_commands->TextObject(); break;
        case ToolKind::RotatedText: m_commands->RotatedText(); break;
        case ToolKind::PostNet: m_commands->PostNetCode(); break;
        case ToolKind::BarCode: m_commands->BarCode(); break;
        default: break; // images, lines and shapes come with their own commands
        }
    });

    QMenu *objects = findChild<QMenu *>(QStringLiteral("mnuObjects"));
    connect(objects, &QMenu::aboutToShow, this, &FormEditor::updateObjectsMenu);
    QMenu *tools = findChild<QMenu *>(QStringLiteral("mnuTools"));
    connect(tools, &QMenu::aboutToShow, this, [this] {
        // Locking acts on the selected object, so it is offered while there is one.
        menuAction("mnuLocked")->setEnabled(m_selection->CurrentObject.has_value());
    });
    updateObjectsMenu();

    connect(m_document, &FormDocument::changed, this, [this](const DocumentChange &change) {
        if (change.kind == DocumentChange::Kind::Cleared) {
            m_panels->selectAlignment(0);
            m_selection->hideHandles();
            m_selection->hideMarkers();
            hidePropertyPanels();
        }
    });
}

FormEditor::~FormEditor()
{
    // The editing parts hold items of the surface's scene: they go before the surface.
    delete m_drag;
    delete m_commands;
    delete m_panels;
    delete m_selection;
    delete m_layer;
}

void FormEditor::openPrintControl()
{
    // One Print Control at a time: a second "Print" brings the open one forward.
    if (m_printing) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(m_printing->parentWidget()))
            window->mdiArea()->setActiveSubWindow(window);
        return;
    }
    m_printing = new Printing(m_document, m_settings, m_prompts, m_files->FormFileName());
    // A job's crop-marks flag is the one Format Control starts from.
    connect(m_printing, &Printing::jobFinished, m_formats, [this] {
        m_formats->setPrintCropMarks(m_printing->cropMarks() ? 1 : 0);
    });
    emit childWindowRequested(m_printing);
}

void FormEditor::updateObjectsMenu()
{
    menuAction("mnuRemove")->setEnabled(m_selection->handlesVisible() || m_selection->markersVisible());
}

void FormEditor::showPanel(QWidget *panel)
{
    for (QWidget *p : std::initializer_list<QWidget *>{m_textPanel, m_rotatePanel, m_graphicsPanel,
                                                       m_shapePanel, m_linePanel})
        p->setVisible(p == panel);
    m_basePanel->hide();
}

void FormEditor::activate()
{
    const double tpp = m_screen.twipsPerPixel();
    m_selection->TwipsPerPixelX = float(tpp);
    m_selection->TwipsPerPixelY = float(tpp);
    m_selection->clear();
    hidePropertyPanels();
}

void FormEditor::clearForm()
{
    m_document->clear(); // the Cleared notification resets alignment, handles and panels
    m_selection->CurrentObject.reset();
}

} // namespace vx
