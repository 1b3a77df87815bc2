// The program: the frame window with the Form Editor.
#include "app/appsettings.h"
#include "app/formeditor.h"
#include "app/mainframe.h"
#include "common/qtprompts.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(vx::applicationTitle());
    const vx::AppSettings settings =
        vx::AppSettings::forExecutable(QCoreApplication::applicationFilePath());
    vx::QtPrompts prompts;
    vx::MainFrame frame(settings, &prompts, vx::ScreenEnvironment::fromSystem());
    prompts.setParent(&frame);
    frame.showMaximized();
    return app.exec();
}
