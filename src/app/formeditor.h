// The Form Editor window: the design surface with its scroll bars, the property panels
// and the menus through which every command is reached.
#pragma once

#include "app/appsettings.h"
#include "app/childwindow.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QAction;
class QMenu;
class QScrollBar;

namespace vx {

class DesignSurface;
class FormDocument;
class GridMenu;
class Prompts;
struct StandardFormat;

// What the window learns from the machine; tests set it to known values.
struct ScreenEnvironment
{
    QSize screenPixels;              // the screen's size
    double dotsPerInch = 96;         // logical dots per inch
    bool usMeasurement = true;       // the user's measurement system is the US one
    static ScreenEnvironment fromSystem();
    double twipsPerPixel() const { return 1440.0 / dotsPerInch; }
};

class FormEditor : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    FormEditor(FormDocument *document, const AppSettings &settings, Prompts *prompts,
               const ScreenEnvironment &screen, QWidget *parent = nullptr);

    // The menu bar entries, shown by the frame while this window is active.
    QList<QAction *> menuActions() const override;

    DesignSurface *surface() const { return m_surface; }
    QScrollBar *verticalBar() const { return m_vscroll; }
    QScrollBar *horizontalBar() const { return m_hscroll; }
    GridMenu *gridMenu() const { return m_gridMenu; }
    FormDocument *document() const { return m_document; }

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
    void exitRequested();

private:
    void layOut();
    void buildMenus();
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
};

} // namespace vx
