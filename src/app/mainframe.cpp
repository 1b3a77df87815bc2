// The frame window.
#include "app/mainframe.h"

#include "app/formeditor.h"
#include "formfile/filecommands.h"
#include "help/helpcenter.h"
#include "objects/formdocument.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace vx {

MainFrame::MainFrame(const AppSettings &settings, Prompts *prompts, const ScreenEnvironment &screen,
                     QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_document(new FormDocument(this)),
      m_help(new HelpCenter(settings.ManualFolder, this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Vellumix"));
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QApplication::palette().brush(QPalette::Dark));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainFrame::showMenusOf);

    ScreenEnvironment childScreen = screen;
    childScreen.frameWidth = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    m_editor = new FormEditor(m_document, m_settings, prompts, childScreen);
    // Leaving from the menu goes the way closing the frame does, past every question.
    connect(m_editor, &FormEditor::exitRequested, this, &QWidget::close);
    connect(m_editor, &FormEditor::childWindowRequested, this, &MainFrame::addChild);
    connect(m_editor, &FormEditor::helpRequestedFor, m_help, &HelpCenter::helpFor);
    // F1 anywhere in the frame goes the way of the help entries.
    auto *f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("helpKey"));
    f1->setShortcut(Qt::Key_F1);
    f1->setShortcutContext(Qt::WindowShortcut);
    connect(f1, &QAction::triggered, this, &MainFrame::helpForActiveWindow);
    addAction(f1);
    // The manual's example forms open in the Form Editor.
    connect(m_help, &HelpCenter::formRequested, this, [this](const QString &path) {
        addChild(m_editor);
        openForm(path);
    });
    addChild(m_editor)->move(0, 0);
    setWindowTitle(m_settings.ProductCaption);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry()); // the restored bounds: the whole screen
}

MainFrame::~MainFrame()
{
    // The children go after the frame's own parts: nothing may call back into it then.
    disconnect(m_mdi, nullptr, this, nullptr);
}

bool MainFrame::openForm(const QString &path)
{
    return m_editor->fileCommands()->openForm(path);
}

QMdiSubWindow *MainFrame::addChild(QWidget *child)
{
    if (auto *open = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        open && open->mdiArea() == m_mdi) {
        m_mdi->setActiveSubWindow(open);
        return open;
    }
    QMdiSubWindow *window =
        m_mdi->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose, child != m_editor);
    if (auto *withMenus = dynamic_cast<ChildWindow *>(child))
        if (QAction *help = withMenus->helpEntry())
            connect(help, &QAction::triggered, this, &MainFrame::helpForActiveWindow);
    window->show();
    return window;
}

void MainFrame::helpForActiveWindow()
{
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    QWidget *window = active ? active->widget() : m_editor;
    // The control that has, or last had, the focus in that window: the help window itself
    // may hold the application's focus when a menu entry asks again.
    QWidget *focus = window->focusWidget();
    m_help->helpFor(focus ? focus : window);
}

void MainFrame::showMenusOf(QMdiSubWindow *window)
{
    if (!window)
        return;
    if (window->widget() == m_editor)
        m_editor->activate();
    auto *child = dynamic_cast<ChildWindow *>(window->widget());
    if (!child)
        return; // a window without menus leaves the ones shown in place
    const QList<QAction *> actions = child->menuActions();
    menuBar()->clear();
    for (QAction *action : actions)
        menuBar()->addAction(action);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Each other window may still hold unsaved work: it asks, and may keep the program open.
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        if (window->widget() != m_editor && !window->close()) {
            event->ignore();
            return;
        }
    }
    if (m_editor->confirmLeave())
        event->accept();
    else
        event->ignore();
}

} // namespace vx
