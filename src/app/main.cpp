// The program: the frame window with the Form Editor, or with --print the batch command
// line that prints a form into a PDF file or to a printer with no window and no display.
#include "common/appsettings.h"
#include "common/filenames.h"
#include "app/formeditor.h"
#include "app/mainframe.h"
#include "shell/qtprompts.h"
#include "print/batchprint.h"
#include "print/printercalibration.h"
#include "print/printerpagetarget.h"
#include "print/slicerun.h"
#include "print/stopsignal.h"
#include "objects/textmeasure.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// The batch's standard error carries the job's own messages; Qt's notes about its
// environment (a missing runtime folder, say) would only bury them.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

int runBatch(int argc, char **argv)
{
    // Ctrl+C from the start asks the job to stop rather than ending the program.
    const vx::StopOnSignal interrupt;
    // A name that is no text here would open, or write, another file than the one named.
    for (int i = 1; i < argc; ++i) {
        if (!vx::isRepresentableName(argv[i])) {
            fprintf(stderr, "%s\n", qPrintable(vx::unrepresentableNameMessage(argv[i])));
            return vx::BatchUsage;
        }
    }
#ifdef __GLIBC__
    // Qt's PDF writer reads each page back through a buffer of some 16 MB to compress it.
    // Above the allocator's mapping threshold that buffer is a fresh mapping every page, whose
    // memory faults in again; from the heap it is the same memory each time, and only what a
    // page fills is ever touched.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    // Fonts and painting need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSeriousMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(vx::applicationTitle());
    // A slice of the window's job measures its texts as the window's screen does.
    bool known = false;
    const double dpi = qEnvironmentVariable(vx::SliceScreenDpiVariable).toDouble(&known);
    if (known && dpi >= 24 && dpi <= 1200)
        vx::setScreenDotsPerInch(dpi);
    const vx::AppSettings settings =
        vx::AppSettings::forExecutable(QCoreApplication::applicationFilePath());
    // A queue's sheet moves and scales by its calibration, unless --offset and --scale say
    // otherwise.
    auto openPrinter = [&settings](const QString &queue, const QPageSize &paper,
                                   QString *error) -> std::unique_ptr<vx::PageTarget> {
        auto target = vx::PrinterPageTarget::forQueue(queue, paper, error);
        if (target) {
            const vx::PrinterCalibrations calibrations(settings.CalibrationFile);
            for (const QString &ignored : calibrations.applyTo(*target, target->printerName()))
                fprintf(stderr, "vellumix: %s\n", qPrintable(ignored));
        }
        return target;
    };
    return vx::runBatchCommandLine(argumentsOf(argc, argv), settings, openPrinter);
}

} // namespace

int main(int argc, char **argv)
{
    if (vx::isBatchCommandLine(argumentsOf(argc, argv)))
        return runBatch(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(vx::applicationTitle());
    // The desktop entry and the icon the desktop shows for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vellumix.Vellumix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vellumix"),
                                                 QIcon(QStringLiteral(":/icons/vellumix.svg"))));
    const vx::AppSettings settings =
        vx::AppSettings::forExecutable(QCoreApplication::applicationFilePath());
    vx::QtPrompts prompts;
    vx::MainFrame frame(settings, &prompts, vx::ScreenEnvironment::fromSystem());
    prompts.setParent(&frame);
    frame.showMaximized();

    // The form named on the command line ("vellumix FORM.frm"), after Qt took its own
    // options.
    const QString startForm = vx::formArgumentForWindow(QCoreApplication::arguments().mid(1));
    if (!startForm.isEmpty())
        frame.openForm(startForm);
    return app.exec();
}
