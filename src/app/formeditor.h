// The Form Editor window: the design surface with its scroll bars, the property panels
// and the menus through which every command is reached.
#pragma once

#include "app/appsettings.h"
#include "app/childwindow.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;

namespace vx {

class CreatingCommands;
class FileCommands;
class FormatCommands;
class Printing;
class DesignSurface;
class DragDrop;
class FormDocument;
class ObjectLayer;
class PanelController;
class Selection;
class GraphicsPanel;
class GridMenu;
class LinePanel;
class Prompts;
class RotatePanel;
class ShapePanel;
class TextPanel;
class ToolBarRow;
struct StandardFormat;

// What the window learns from the machine; tests set it to known values.
struct ScreenEnvironment
{
    QSize screenPixels;              // the screen's size
    double dotsPerInch = 96;         // logical dots per inch
    bool usMeasurement = true;       // the user's measurement system is the US one
    int frameWidth = 0;              // pixels the child window's frame takes, both sides together
    static ScreenEnvironment fromSystem();
    double twipsPerPixel() const { return 1440.0 / dotsPerInch; }
};

class FormEditor : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    FormEditor(FormDocument *document, const AppSettings &settings, Prompts *prompts,
               const ScreenEnvironment &screen, QWidget *parent = nullptr);
    ~FormEditor() override;

    // The menu bar entries, shown by the frame while this window is active.
    QList<QAction *> menuActions() const override;
    // A menu entry by its name ("filenew", "mnuText", ...).
    QAction *menuAction(const char *name) const;

    DesignSurface *surface() const { return m_surface; }
    QScrollBar *verticalBar() const { return m_vscroll; }
    QScrollBar *horizontalBar() const { return m_hscroll; }
    GridMenu *gridMenu() const { return m_gridMenu; }
    TextPanel *textPanel() const { return m_textPanel; }
    RotatePanel *rotatePanel() const { return m_rotatePanel; }
    GraphicsPanel *graphicsPanel() const { return m_graphicsPanel; }
    ShapePanel *shapePanel() const { return m_shapePanel; }
    LinePanel *linePanel() const { return m_linePanel; }
    QWidget *basePanel() const { return m_basePanel; }
    QLabel *commentBox() const { return m_commentBox; }
    ToolBarRow *toolBar() const { return m_toolBar; }
    // The hidden focus sink: panel commands give it the focus so keys act on the object.
    QWidget *utility() const { return m_utility; }
    // Hides the five property panels (the instructions panel is not shown again).
    void hidePropertyPanels();
    // Shows one property panel and hides the other four and the instructions.
    void showPanel(QWidget *panel);

    // The window became the active one: the selection is dropped.
    void activate();
    // Empties the form and resets the panels, handles and markers.
    void clearForm();
    FormDocument *document() const { return m_document; }
    Prompts *prompts() const { return m_prompts; }
    const AppSettings &settings() const { return m_settings; }
    Selection *selection() const { return m_selection; }
    PanelController *panelController() const { return m_panels; }
    CreatingCommands *commands() const { return m_commands; }
    DragDrop *dragDrop() const { return m_drag; }
    ObjectLayer *objectLayer() const { return m_layer; }
    FileCommands *fileCommands() const { return m_files; }
    FormatCommands *formatCommands() const { return m_formats; }
    // File > Print: opens Print Control, or brings the open one forward.
    void openPrintControl();

    qint16 GridSize() const { return m_gridSize; }
    void setGridSize(qint16 size);

    // The caption of the window (the frame shows it on the child's title bar).
    QString caption() const { return windowTitle(); }

    // Applies one of the standard formats, as its menu command does.
    void applyStandardFormat(const StandardFormat &format);
    // Shows the card of CurrentFormat; with returnToOrigin the view goes back to its
    // top-left corner first. Then the scroll bars are set up and the grid redrawn.
    void showCurrentFormat(bool returnToOrigin);
    // Tools > Refresh.
    void refresh();
    void setUpScrollBars();

    // Asks before unsaved changes are thrown away; true when the program may leave.
    bool confirmLeave();

signals:
    // A format command asks for Format Control to be closed.
    void closeFormatControlRequested();
    // A command opens another window (Format Control, Print Control, ...) inside the frame.
    void childWindowRequested(QWidget *child);
    void exitRequested();

private:
    void layOut();
    void buildMenus();
    void buildPanels();
    void buildEditing();
    void updateObjectsMenu();
    void loadStartupFormat();

    FormDocument *m_document;
    AppSettings m_settings;
    Prompts *m_prompts;
    ScreenEnvironment m_screen;
    qint16 m_gridSize = 360;

    DesignSurface *m_surface = nullptr;
    QScrollBar *m_vscroll = nullptr;
    QScrollBar *m_hscroll = nullptr;
    GridMenu *m_gridMenu = nullptr;
    QList<QMenu *> m_menus;
    TextPanel *m_textPanel = nullptr;
    RotatePanel *m_rotatePanel = nullptr;
    GraphicsPanel *m_graphicsPanel = nullptr;
    ShapePanel *m_shapePanel = nullptr;
    LinePanel *m_linePanel = nullptr;
    QWidget *m_basePanel = nullptr;
    QLabel *m_commentBox = nullptr;
    ToolBarRow *m_toolBar = nullptr;
    QWidget *m_utility = nullptr;
    ObjectLayer *m_layer = nullptr;
    Selection *m_selection = nullptr;
    PanelController *m_panels = nullptr;
    CreatingCommands *m_commands = nullptr;
    DragDrop *m_drag = nullptr;
    FileCommands *m_files = nullptr;
    FormatCommands *m_formats = nullptr;
    QPointer<Printing> m_printing;
};

} // namespace vx
