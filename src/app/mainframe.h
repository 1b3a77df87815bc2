// The frame window: every other window of the program opens inside it, and it shows the
// menus of the window that is active.
#pragma once

#include "common/appsettings.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace vx {

class FormDocument;
class FormEditor;
class HelpCenter;
class Prompts;
struct ScreenEnvironment;

class MainFrame : public QMainWindow
{
    Q_OBJECT
public:
    MainFrame(const AppSettings &settings, Prompts *prompts, const ScreenEnvironment &screen,
              QWidget *parent = nullptr);
    ~MainFrame() override;

    FormEditor *formEditor() const { return m_editor; }
    QMdiArea *mdiArea() const { return m_mdi; }
    // Opens a form file in the Form Editor, as File > Open does after its dialog.
    bool openForm(const QString &path);
    // Opens a window as a child of the frame with a fixed border and no window buttons, or
    // brings it forward when it is open already.
    QMdiSubWindow *addChild(QWidget *child);
    // F1, and every window's help entry: the manual at the topic of the focused control,
    // else of the active window.
    void helpForActiveWindow();
    HelpCenter *help() const { return m_help; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showMenusOf(QMdiSubWindow *window);

    AppSettings m_settings;
    FormDocument *m_document;
    QMdiArea *m_mdi;
    FormEditor *m_editor;
    HelpCenter *m_help;
};

} // namespace vx
