// The Form Editor's editing parts: the objects on the surface, the selection, the panels,
// the Edit menu, the commands and dragging, and what activation and clearing do.
#include "app/formeditor.h"

#include "common/units.h"
#include "editing/arrangecommands.h"
#include "editing/bandselection.h"
#include "editing/creatingcommands.h"
#include "editing/datapreview.h"
#include "editing/dragdrop.h"
#include "editing/editmenu.h"
#include "editing/editorcontext.h"
#include "editing/handleresizing.h"
#include "editing/keyboardcommands.h"
#include "editing/markerdragging.h"
#include "editing/objectcommands.h"
#include "editing/removingcommand.h"
#include "editing/selectioncommands.h"
#include "formatcontrol/formatcommands.h"
#include "format/rollfeed.h"
#include "formfile/filecommands.h"
#include "merge/formdatafile.h"
#include "objects/designsurface.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "objects/textmeasure.h"
#include "objects/toolbar.h"
#include "objects/viewstate.h"
#include "panels/asciipicker.h"
#include "panels/graphicspanelcontroller.h"
#include "panels/hintline.h"
#include "panels/linepanelcontroller.h"
#include "print/formsnapshot.h"
#include "print/labelreach.h"
#include "print/printhistorydialog.h"
#include <QFileInfo>
#include "panels/propertypanels.h"
#include "panels/rotatepanelcontroller.h"
#include "panels/shapepanelcontroller.h"
#include "panels/textpanelcontroller.h"
#include "print/printcontrol.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace vx {

// Builds the parts that edit the form on the surface and routes events between them. Each part
// gets the shared document, history, selection or view through its constructor or an
// EditorContext, so buildEditing creates them in dependency order. A press on an object leads to
// dragging, selection toggling or the unlock offer, and a press on empty surface to the band
// selection. Signals from the history, the document and the selection come back here to refresh
// handles, panels, menu entries and the tape-cut guide. Print Control is made on demand and then
// handed the data file and product paper.
void FormEditor::buildEditing()
{
    QGraphicsScene *scene = m_surface->scene();
    m_layer = new ObjectLayer(m_document, scene, m_view, this);
    m_selection = new Selection(m_document, m_view, scene, this);
    const double tpp = m_screen.twipsPerPixel();
    // The panels stand at the right of the screen: 2835 twips of panel plus a 240-twip gap, inside
    // the frame width. At 15 twips per pixel that is 205 pixels back from the frame's edge, 189
    // for the panel and 16 for the gap.
    const int left =
        m_screen.screenPixels.width() - m_screen.frameWidth - twipsToPixels(2835 + 240, tpp);
    const QRect panelPlace(left, twipsToPixels(636, tpp), twipsToPixels(2835, tpp),
                           twipsToPixels(5295, tpp));
    // The panel context below takes raw pointers to the dialog memory and the data file, so both
    // are made first.
    m_dialogs = std::make_unique<DialogMemory>(m_settings);
    m_dataFile = new FormDataFile(m_settings.DataFilesFile, this);
    m_dataFile->openForm(m_document->fileName());
    const PanelContext panelContext{m_document,      m_selection, m_prompts, m_utility,
                                    m_dialogs.get(), m_view,      m_history, m_dataFile};
    m_panels = new PropertyPanels(panelContext, this, panelPlace, m_basePanel);
    // context() reads m_panels, so it is called once the panels exist. The command objects built
    // from here on share this one description of the editor.
    const EditorContext editing = context();
    m_objectCommands = new ObjectCommands(editing, m_layer, this);
    m_selectionCommands = new SelectionCommands(editing, this);
    m_editMenu = new EditMenu(editing, m_objectCommands, m_selectionCommands, this);
    m_arrange = new ArrangeCommands(editing, this, this);
    m_commands = new CreatingCommands(editing, this);
    m_drag = new DragDrop(editing, scene, m_utility, this);
    m_resizing = new HandleResizing(m_document, m_history, m_selection, scene, this);
    m_markers = new MarkerDragging(m_document, m_history, m_selection, this);
    // Made before the keyboard commands, which take it as their way of removing objects.
    m_removing = new RemovingCommand(editing, this);
    m_keys = new KeyboardCommands(m_document, m_history, m_selection, m_removing,
                                  m_selectionCommands, m_view, this);
    m_band = new BandSelection(editing, scene, m_utility, this);
    connect(m_history, &EditHistory::replayed, this, &FormEditor::followReplay);
    m_files = new FileCommands(m_document, m_history, m_selection, m_prompts, m_settings, this,
                               this);
    // The data file follows the form; Print Control starts each form with its own choices.
    connect(m_files, &FileCommands::formOpened, this, [this](const QString &path) {
        m_dataFile->openForm(path);
        // m_printing is null until openPrintControl has made a window.
        if (m_printing)
            m_printing->startAnotherForm();
    });
    connect(m_files, &FileCommands::formSaved, m_dataFile, &FormDataFile::nameForm);
    m_formats = new FormatCommands(m_document, m_history, m_prompts, m_settings, this, tpp, this);
    connect(m_formats, &FormatCommands::windowRequested, this, &FormEditor::childWindowRequested);

    // Zoomed, the pointer lands between the real-size surface's pixels: dragging counts in
    // those pixels all the same, so a gesture stores what it stores at real size.
    connect(
        m_layer, &ObjectLayer::objectPressed, this,
        [this](ObjectRef ref, QPointF inObject, QPointF scenePos, Qt::KeyboardModifiers modifiers) {
            // Shift or Ctrl adds the object to the selection or takes it out; nothing
            // is dragged.
            if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
                // An object that canDrag refuses gets the unlock offer and stays as it was in the
                // selection.
                if (!canDrag(*m_document, ref)) {
                    m_editMenu->offerUnlock(ref);
                    return;
                }
                m_selection->toggle(ref);
                // After the toggle the current object may be a different one from the object
                // pressed, or none. The panel therefore follows the selection's answer and not
                // ref.
                if (const auto current = m_selection->CurrentObject()) {
                    m_panels->ShowObjectPanel(*current);
                    m_selection->follow();
                } else {
                    hidePropertyPanels();
                }
                m_utility->setFocus();
                return;
            }
            // The grab point is shifted by the same amount as the pointer, so the object's origin
            // stays put. If toRealPixels turned 10.3 into 10, a grab at 4.3 inside the object
            // would become 4.0, and 10 - 4.0 gives the same origin, 6, as 10.3 - 4.3.
            if (canDrag(*m_document, ref))
                m_drag->press(ref, inObject + m_view->toRealPixels(scenePos) - scenePos);
            else
                m_editMenu->offerUnlock(ref);
        });
    // Moves and releases use the same conversion as the press; mixing the two kinds of position
    // would make the object jump when the drag starts or ends.
    connect(m_layer, &ObjectLayer::pointerMoved, this,
            [this](QPointF scenePos) { m_drag->move(m_view->toRealPixels(scenePos)); });
    connect(m_layer, &ObjectLayer::pointerReleased, this, [this](QPointF scenePos) {
        // The viewport test uses the unconverted scene position, because mapFromScene applies the
        // view's own scaling. The result tells the drag whether the release fell inside the
        // visible surface.
        const QPoint inView = m_surface->mapFromScene(scenePos);
        m_drag->release(m_view->toRealPixels(scenePos),
                        m_surface->viewport()->rect().contains(inView));
    });

    // One picker serves both text panels and the Edit menu entry. Each of them toggles it, and the
    // picked character goes back through PropertyPanels::insertPicked.
    m_picker = new AsciiPicker(tpp, this);
    connect(m_panels->text(), &TextPanelController::asciiRequested, m_picker, &AsciiPicker::toggle);
    connect(m_panels->rotated(), &RotatePanelController::asciiRequested, m_picker,
            &AsciiPicker::toggle);
    connect(m_editMenu->asciiChar(), &QAction::triggered, m_picker, &AsciiPicker::toggle);
    connect(m_picker, &AsciiPicker::picked, m_panels, &PropertyPanels::insertPicked);
    // Takes the widgets of the five panels, so it has to come after m_panels.
    m_hints = new HintLine(m_commentBox, this, m_surface->viewport(), m_basePanel,
                           {m_panels->text()->widget(), m_panels->rotated()->widget(),
                            m_panels->graphics()->widget(), m_panels->shape()->widget(),
                            m_panels->line()->widget()});
    connect(m_hints, &HintLine::backgroundEntered, m_toolBar, &ToolBarRow::hideTip);

    m_preview = new DataPreview(m_document, m_dataFile, m_layer, m_surface, this);
    connect(m_preview, &DataPreview::statusChanged, m_commentBox, &QLabel::setText);
    // The preview's reason for the spot under the pointer comes first. Without one the hint falls
    // back to the selection count, which is empty for fewer than two objects.
    m_hints->setSurfaceHint([this](QPoint at) {
        const QString reason = m_preview->reasonAt(at);
        return reason.isEmpty() ? selectionCountText() : reason;
    });

    connect(m_surface, &DesignSurface::emptyPressed, m_band, &BandSelection::press);
    connect(m_surface, &DesignSurface::emptyDragged, m_band, &BandSelection::move);
    connect(m_surface, &DesignSurface::emptyReleased, m_band, &BandSelection::release);
    connect(m_selection, &Selection::selectionChanged, this, &FormEditor::showSelectionCount);
    // Grouping changes what the entries offer without changing the selection.
    connect(m_history, &EditHistory::changed, this, &FormEditor::updateObjectsMenu);

    connect(m_document, &FormDocument::changed, this, [this](const DocumentChange &change) {
        if (change.kind == DocumentChange::Kind::Cleared) {
            m_panels->text()->selectAlignment(0);
            m_selection->hideHandles();
            m_selection->hideMarkers();
            hidePropertyPanels();
        }
        // Runs for each kind of change, since the cut is worked out from a snapshot of the whole
        // document and not from the format alone.
        showTapeCut();
    });
}

// Draws the line where continuous tape would be cut, or takes that line away when the format has
// another kind of roll.
void FormEditor::showTapeCut()
{
    const SheetFormat &format = m_document->CurrentFormat();
    if (format.Roll.kind != RollFeed::Continuous) {
        // Reads and clears the flag in one go, so the guide is removed once, on leaving continuous
        // tape. Later changes then leave alone a label guide that other code has set.
        if (std::exchange(m_tapeCutShown, false))
            m_surface->setLabelGuide({});
        return;
    }
    // Where the tape is cut for the card as it lies now.
    const bool across = rollPage(format).turned;
    PrintJobState state;
    state.Measure = TextMeasure::ofScreen();
    const double cut = tapeLength(FormSnapshot(*m_document), state, TextReach::AsDesigned);
    QPainterPath line;
    // The line crosses the whole card at the cut. On a card 300 wide and 500 high, a cut at 420
    // runs from (0, 420) to (300, 420); turned, a cut at 250 runs from (250, 0) to (250, 500).
    line.moveTo(across ? QPointF(cut, 0) : QPointF(0, cut));
    line.lineTo(across ? QPointF(cut, format.LabelHeight) : QPointF(format.LabelWidth, cut));
    m_surface->setLabelGuide(line, QSizeF(format.LabelWidth, format.LabelHeight));
    m_tapeCutShown = true;
}

// Bundles what the commands need. The last member is a function and not a rectangle, so a command
// gets the area visible when it asks, after any scrolling or zooming. It captures this, so it must
// not be called once the editor is gone.
EditorContext FormEditor::context() const
{
    return {m_document, m_history, m_selection, m_prompts, m_view, m_panels,
            [this] { return QRectF(m_view->origin(), m_surface->visibleSize()); }};
}

// Brings the surface, the handles and the panel back in line with the document after the history
// has replayed a step.
void FormEditor::followReplay()
{
    const SheetFormat &format = m_document->CurrentFormat();
    // A replayed step may have changed the format. The card gets its new size before the scroll
    // bars and the grid are set up again.
    if (m_surface->cardSize() != QSizeF(format.LabelWidth, format.LabelHeight)) {
        m_surface->setCardSize(format.LabelWidth, format.LabelHeight);
        setUpScrollBars();
        m_surface->redrawGrid();
    }
    const auto current = m_selection->CurrentObject();
    // The replay may have taken the current object out of the document, as when its creation is
    // undone. Showing a panel for it would then use a reference to nothing.
    if (!current || !m_document->contains(*current)) {
        m_selection->clear();
        hidePropertyPanels();
        return;
    }
    m_panels->ShowObjectPanel(*current);
    m_selection->follow();
}

// These parts are children of the editor, and left alone they would go in the base class
// destructor, in Qt's order. Deleting a child here also takes it off its parent's list, so it is
// not deleted twice.
FormEditor::~FormEditor()
{
    // The Edit menu follows the focus and asks the object commands about the selection:
    // both go before it. The editing parts hold items of the surface's scene: they go
    // before the surface.
    delete m_editMenu;
    delete m_objectCommands;
    delete m_keys;
    delete m_drag;
    delete m_band;
    delete m_resizing;
    delete m_commands;
    delete m_selection;
    delete m_layer;
}

void FormEditor::openPrintControl()
{
    // One Print Control at a time: a second "Print" brings the open one forward.
    if (m_printing) {
        emit childWindowRequested(m_printing);
        return;
    }
    m_printing = new Printing(m_document, m_settings, m_prompts);
    m_printing->setDataFile(m_dataFile);
    // A product chosen before this window existed has not reached it yet, so its paper is passed
    // now.
    passProductPaper();
    // A job's crop-marks flag is the one Format Control starts from.
    connect(m_printing, &Printing::jobFinished, m_formats,
            [this] { m_formats->setPrintCropMarks(m_printing->cropMarks() ? 1 : 0); });
    emit childWindowRequested(m_printing);
}

// The dialog lives on the stack and exec returns when it closes; a reprint asked for in it arrives
// through the signal.
void FormEditor::openPrintHistory()
{
    PrintHistoryDialog dialog(m_settings.HistoryFile, this);
    connect(&dialog, &PrintHistoryDialog::reprintRequested, this, &FormEditor::reprint);
    dialog.exec();
}

void FormEditor::reprint(const PrintRecord &record)
{
    // A form that is already loaded is used as it stands and not read again. The test compares
    // absolute paths, so a record holding any other spelling of the path leads to opening the
    // form.
    const bool open = QFileInfo(m_document->fileName()).absoluteFilePath() == record.form;
    if (!open && !m_files->openForm(record.form))
        return;
    // Has to come before the setReprint calls, because it makes m_printing when none is open.
    openPrintControl();
    // A job that did not end prints its rest from a fresh sheet; one that did, again whole.
    if (const auto rest = record.rest())
        m_printing->setReprint(record.data, rest->first, rest->second, 1, record.sheets);
    else
        m_printing->setReprint(record.data, record.first, record.last, record.startLabel,
                               record.sheets);
}

// Does nothing while there is no Print Control; openPrintControl calls it again after making one.
void FormEditor::passProductPaper()
{
    if (m_printing)
        m_printing->setProductPaper(m_productPaper);
}

void FormEditor::updateObjectsMenu()
{
    // Either handles or markers on show count as something to remove.
    m_actions.remove->setEnabled(m_selection->handlesVisible() || m_selection->markersVisible());
    m_actions.duplicate->setEnabled(m_objectCommands->canCopy());
    for (QAction *arrange : {m_actions.placement, m_actions.toFront, m_actions.toBack})
        arrange->setEnabled(m_arrange->hasObject());
    if (!m_actions.align)
        return; // the menus are not built yet
    const bool any = m_selectionCommands->hasSelection();
    m_actions.align->setEnabled(any);
    // The two Distribute entries are set here with the rest, then again below by canDistribute.
    // They are found by their positions, 6 and 7, in the list that buildSelectionMenus fills.
    for (QAction *alignment : std::as_const(m_actions.alignments))
        alignment->setEnabled(any);
    // Spacing needs three units.
    for (QAction *spacing : {m_actions.alignments.at(6), m_actions.alignments.at(7)})
        spacing->setEnabled(m_selectionCommands->canDistribute());
    m_actions.group->setEnabled(m_selectionCommands->canGroup());
    m_actions.ungroup->setEnabled(m_selectionCommands->canUngroup());
}

// Empty for none or one; three selected objects give "3 objects selected". showSelectionCount
// recognises the text by its ending, so the two must keep the same wording.
QString FormEditor::selectionCountText() const
{
    const qsizetype count = m_selection->count();
    return count > 1 ? QStringLiteral("%1 objects selected").arg(count) : QString();
}

void FormEditor::showSelectionCount(qsizetype count)
{
    const QString text = selectionCountText();
    // With fewer than two objects the box is emptied just when it still shows a count. Going from
    // 3 to 1 clears "3 objects selected", while a message from the data preview stays.
    if (count > 1 || m_commentBox->text().endsWith(QLatin1String(" objects selected")))
        m_commentBox->setText(text);
    m_surface->setAccessibleDescription(text);
    // Shortcuts act only through enabled entries.
    updateObjectsMenu();
}

void FormEditor::hidePropertyPanels()
{
    m_panels->hideAll();
}

void FormEditor::activate()
{
    m_selection->clear();
    hidePropertyPanels();
}

void FormEditor::clearForm()
{
    {
        // A step of its own, forgotten at once: the new form is where the history starts.
        EditStep step(m_history, QStringLiteral("New Form"));
        m_document->clear(); // the Cleared notification resets alignment, handles and panels
    }
    // The Cleared handler hides handles and markers but does not empty the selection, so that is
    // done here.
    m_selection->clear();
    // The step's scope has ended by now. Resetting inside the block would leave the step open
    // across the reset.
    m_history->reset();
}

// Drops what belonged to the previous form, its undo steps, label guide and product paper, before
// showing the new format.
void FormEditor::formReplaced()
{
    m_history->reset();
    m_surface->setLabelGuide({});
    m_productPaper.reset();
    // Follows the reset so that an open Print Control also lets go of the old paper.
    passProductPaper();
    hidePropertyPanels();
    showCurrentFormat(true);
    setFocus();
}

void FormEditor::hideInstructions()
{
    m_basePanel->hide();
}

void FormEditor::closeFormatControl()
{
    m_formats->closeFormatControl();
}

// Inside the frame the editor sits in a QMdiSubWindow, so it asks through childWindowRequested to
// be brought forward.
void FormEditor::bringForward()
{
    if (qobject_cast<QMdiSubWindow *>(parentWidget())) {
        emit childWindowRequested(this);
        return;
    }
    // A window standing on its own comes forward by itself.
    show();
    // raise changes the stacking order and activateWindow asks for the keyboard focus; neither
    // does the other's work.
    raise();
    activateWindow();
}

} // namespace vx
