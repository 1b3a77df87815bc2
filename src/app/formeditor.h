// The Form Editor window: the design surface with its scroll bars, the property panels
// and the menus through which every command is reached.
#pragma once

#include "common/appsettings.h"
#include "common/units.h"
#include "format/labelproduct.h"
#include "shell/childwindow.h"
#include "shell/formview.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;

namespace vx {

class ArrangeCommands;
class AsciiPicker;
class BandSelection;
class CreatingCommands;
class DataPreview;
class HintLine;
class DesignSurface;
class DragDrop;
class EditHistory;
class EditMenu;
class FileCommands;
class HandleResizing;
class KeyboardCommands;
class RemovingCommand;
class MarkerDragging;
class FormDataFile;
class FormDocument;
class FormatCommands;
class GridMenu;
class ObjectCommands;
class ObjectLayer;
class Printing;
class Prompts;
class SupportWindow;
class PropertyPanels;
class Selection;
class SelectionCommands;
class ToolBarRow;
class ViewState;
struct DialogMemory;
struct EditorContext;
struct SheetFormat;
struct StandardFormat;
struct LabelProduct;

// What the window learns from the machine; tests set it to known values.
struct ScreenEnvironment
{
    QSize screenPixels;        // the screen's size
    double dotsPerInch = 96;   // logical dots per inch
    bool usMeasurement = true; // the user's measurement system is the US one
    int frameWidth = 0;        // pixels the child window's frame takes, both sides together
    static ScreenEnvironment fromSystem();
    double twipsPerPixel() const { return twipsPerDot(dotsPerInch); }
};

// The composition root of the editing window: it builds the surface, the panels, the menus
// and the commands, and hands each part what it needs.
class FormEditor : public QWidget, public ChildWindow, public FormView
{
    Q_OBJECT
public:
    FormEditor(FormDocument *document, const AppSettings &settings, Prompts *prompts,
               const ScreenEnvironment &screen, QWidget *parent = nullptr);
    ~FormEditor() override;

    DesignSurface *surface() const { return m_surface; }
    QScrollBar *verticalBar() const { return m_vscroll; }
    QScrollBar *horizontalBar() const { return m_hscroll; }
    GridMenu *gridMenu() const { return m_gridMenu; }
    QWidget *basePanel() const { return m_basePanel; }
    QLabel *commentBox() const { return m_commentBox; }
    // The zoom factor beside the hint line.
    QLabel *zoomLabel() const { return m_zoomLabel; }
    // Shows the card at the factor (percent), keeping the card point under the pointer (or
    // the surface's centre) where it is.
    void zoomTo(int percent, std::optional<QPoint> pointer = std::nullopt);
    ToolBarRow *toolBar() const { return m_toolBar; }
    // The hidden focus sink: panel commands give it the focus so keys act on the object.
    QWidget *utility() const { return m_utility; }
    // Hides the five property panels (the instructions panel is not shown again).
    void hidePropertyPanels();

    // The window became the active one: the selection is dropped.
    void activate();
    FormDocument *document() const { return m_document; }
    EditHistory *history() const { return m_history; }
    ViewState *view() const { return m_view; }
    ObjectCommands *objectCommands() const { return m_objectCommands; }
    ArrangeCommands *arrangeCommands() const { return m_arrange; }
    SelectionCommands *selectionCommands() const { return m_selectionCommands; }
    BandSelection *bandSelection() const { return m_band; }
    FormDataFile *dataFile() const { return m_dataFile; }
    DataPreview *dataPreview() const { return m_preview; }
    // What the editing parts share.
    EditorContext context() const;
    Prompts *prompts() const { return m_prompts; }
    const AppSettings &settings() const { return m_settings; }
    Selection *selection() const { return m_selection; }
    PropertyPanels *panels() const { return m_panels; }
    EditMenu *editMenu() const { return m_editMenu; }
    CreatingCommands *commands() const { return m_commands; }
    RemovingCommand *removing() const { return m_removing; }
    AsciiPicker *asciiPicker() const { return m_picker; }
    DragDrop *dragDrop() const { return m_drag; }
    ObjectLayer *objectLayer() const { return m_layer; }
    FileCommands *fileCommands() const { return m_files; }
    FormatCommands *formatCommands() const { return m_formats; }
    // File > Print: opens Print Control, or brings the open one forward.
    void openPrintControl();
    // Help > Technical Support: opens the support window, or brings the open one forward.
    void openSupport();

    qint16 GridSize() const;
    void setGridSize(qint16 size);

    // The caption of the window (the frame shows it on the child's title bar).
    QString caption() const { return windowTitle(); }

    // Applies one of the standard formats, as its menu command does.
    void applyStandardFormat(const StandardFormat &format);
    // Formats > "&Label Products...": the chooser, then the product chosen applied.
    void chooseLabelProduct();
    // Applies the product's sheet as one step of the history, like a standard format, says
    // what the format cannot express, shows a round label's outline and remembers the
    // product among the recent ones.
    void applyLabelProduct(const LabelProduct &product);
    // Tools > Refresh.
    void refresh();
    void setUpScrollBars();

    // Asks what becomes of unsaved changes (Save, Discard, Cancel); true when the program
    // may leave. The form's saved state changes only by a save.
    bool confirmLeave();

    // What the file and format commands ask of this window.
    void setCaption(const QString &caption) override { setWindowTitle(caption); }
    void showCurrentFormat(bool returnToOrigin) override;
    void clearForm() override;
    void formReplaced() override;
    void hideInstructions() override;
    void scrollToTop() override;
    void closeFormatControl() override;
    void bringForward() override;

signals:
    // A command opens another window (Format Control, Print Control, ...) inside the frame,
    // or brings one that is open there forward.
    void childWindowRequested(QWidget *child);
    void exitRequested();
    // A dialog of the window asks for the manual's page on itself.
    void helpRequestedFor(const QWidget *dialog);

private:
    // The menu entries the window connects; the others belong to later commands.
    struct MenuActions
    {
        QAction *fileNew = nullptr;
        QAction *fileOpen = nullptr;
        QAction *fileSave = nullptr;
        QAction *fileSaveAs = nullptr;
        QAction *filePrint = nullptr;
        QAction *mergeEditor = nullptr;
        QAction *fileExit = nullptr;
        QAction *customize = nullptr;
        QAction *privateFormats = nullptr;
        QAction *labelProducts = nullptr;
        QAction *text = nullptr;
        QAction *rotated = nullptr;
        QAction *postnet = nullptr;
        QAction *barcode = nullptr;
        QAction *image = nullptr;
        QAction *line = nullptr;
        QAction *square = nullptr;
        QAction *circle = nullptr;
        QAction *remove = nullptr;
        QAction *duplicate = nullptr;
        QAction *placement = nullptr;
        QAction *toFront = nullptr;
        QAction *toBack = nullptr;
        QMenu *align = nullptr;
        QList<QAction *> alignments; // edges and centres, spacing, the card's centre
        QAction *group = nullptr;
        QAction *ungroup = nullptr;
        QAction *support = nullptr;
        QAction *techInfo = nullptr;
    };
    void layOut();
    // Writes the format as one named step of the history and shows it: the card at the
    // surface's origin, the caption, Format Control closed.
    void applyFormat(const SheetFormat &format, const QString &step, const QString &caption);
    // Print Control's view of the product applied last.
    void passProductPaper();
    void buildMenus();
    void buildViewCommands();
    void buildPanels();
    void buildEditing();
    void connectMenus();
    void updateObjectsMenu();
    // Objects > "A&lign", "&Group" and "&Ungroup".
    void buildSelectionMenus();
    // The hint line says how many objects are selected when there are several, also while
    // the pointer is over the surface.
    void showSelectionCount(qsizetype count);
    QString selectionCountText() const;
    void loadStartupFormat();
    // Undo or redo changed the form: the surface, the selection and the panels follow.
    void followReplay();
    // On continuous tape, a dashed line where the tape is cut for the card as it lies.
    void showTapeCut();
    bool m_tapeCutShown = false;

    FormDocument *m_document;
    AppSettings m_settings;
    Prompts *m_prompts;
    ScreenEnvironment m_screen;

    DesignSurface *m_surface = nullptr;
    QScrollBar *m_vscroll = nullptr;
    QScrollBar *m_hscroll = nullptr;
    GridMenu *m_gridMenu = nullptr;
    ViewState *m_view = nullptr;
    EditHistory *m_history = nullptr;
    MenuActions m_actions;
    QMenu *m_objectsMenu = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QWidget *m_basePanel = nullptr;
    QLabel *m_commentBox = nullptr;
    QLabel *m_zoomLabel = nullptr;
    ToolBarRow *m_toolBar = nullptr;
    QWidget *m_utility = nullptr;
    std::unique_ptr<DialogMemory> m_dialogs;
    ObjectLayer *m_layer = nullptr;
    Selection *m_selection = nullptr;
    PropertyPanels *m_panels = nullptr;
    EditMenu *m_editMenu = nullptr;
    CreatingCommands *m_commands = nullptr;
    DragDrop *m_drag = nullptr;
    HandleResizing *m_resizing = nullptr;
    MarkerDragging *m_markers = nullptr;
    RemovingCommand *m_removing = nullptr;
    ObjectCommands *m_objectCommands = nullptr;
    ArrangeCommands *m_arrange = nullptr;
    SelectionCommands *m_selectionCommands = nullptr;
    BandSelection *m_band = nullptr;
    FormDataFile *m_dataFile = nullptr;
    DataPreview *m_preview = nullptr;
    KeyboardCommands *m_keys = nullptr;
    AsciiPicker *m_picker = nullptr;
    HintLine *m_hints = nullptr;
    FileCommands *m_files = nullptr;
    FormatCommands *m_formats = nullptr;
    QPointer<Printing> m_printing;
    // The product applied last: not kept in the form, only for this session's printing.
    std::optional<ProductPaper> m_productPaper;
    QPointer<SupportWindow> m_support;
};

} // namespace vx
