// Benchmark: the same 10,000-record job printed into a PDF from the Print Control window
// (offscreen, with its progress and event handling) and by "vellumix --print"; prints both
// times and their ratio. Then how the window keeps up during a 9,999-sheet job: the
// longest pause of its events while the job runs, and how soon STOP ends the job.
#include "benchforms.h"
#include "formfile/formfilereader.h"
#include "print/batchprint.h"
#include "print/pdfpagetarget.h"
#include "print/printcontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace vx;
using namespace vx::bench;

namespace {

// Answers the window's file dialog with the import file; says nothing.
class ChoosingPrompts : public StreamPrompts
{
public:
    ChoosingPrompts(QTextStream &stream, QString importFile)
        : StreamPrompts(stream), m_import(std::move(importFile))
    {
    }
    std::optional<QString> openFile(const FileRequest &) override { return m_import; }

private:
    QString m_import;
};

double commandLineSeconds(const QString &form, const QString &import, const QString &pdf)
{
    QElapsedTimer clock;
    clock.start();
    QProcess program;
    program.start(VX_VELLUMIX_EXECUTABLE,
                  {"--print", form, "-i", import, "-o", pdf, "--paper", "letter"});
    if (!program.waitForFinished(600000) || program.exitCode() != 0)
        return -1;
    return clock.elapsed() / 1000.0;
}

// Print Control shown on the form with the import file chosen; its jobs go into the PDF.
struct WindowJob
{
    FormDocument document;
    QString messages;
    QTextStream stream{&messages};
    ChoosingPrompts prompts;
    std::unique_ptr<Printing> window;

    WindowJob(const QString &form, const QString &import, const QString &pdf)
        : prompts(stream, import)
    {
        if (!ReadFormFile(document, form))
            return;
        window = std::make_unique<Printing>(&document, AppSettings{}, &prompts);
        window->setTargetFactory([pdf] {
            return std::unique_ptr<PageTarget>(
                std::make_unique<PdfPageTarget>(pdf, QPageSize(QPageSize::Letter)));
        });
        window->show();
        QApplication::processEvents();
        window->chooseImportFile();
    }
};

double windowSeconds(const QString &form, const QString &import, const QString &pdf)
{
    WindowJob job(form, import, pdf);
    if (!job.window)
        return -1;
    Printing &window = *job.window;
    QElapsedTimer clock;
    clock.start();
    PrintOutcome outcome = PrintOutcome::Refused;
    QObject::connect(&window, &Printing::jobFinished, [&outcome](PrintOutcome o) { outcome = o; });
    window.printSheets();
    const double seconds = clock.elapsed() / 1000.0;
    return outcome == PrintOutcome::Printed ? seconds : -1;
}

struct Responsiveness
{
    double longestPauseMs = 0;
    double stopMs = 0;
    int ticks = 0;
};

Responsiveness windowDuringALongJob(const QString &form, const QString &import, const QString &pdf)
{
    Responsiveness r;
    WindowJob job(form, import, pdf);
    if (!job.window)
        return r;
    Printing &window = *job.window;
    // A tick every 10 ms on the window's thread: a late tick is the window kept waiting.
    QElapsedTimer sinceTick;
    QElapsedTimer running;
    QElapsedTimer stopping;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (sinceTick.isValid() && window.isPrinting())
            r.longestPauseMs = std::max(r.longestPauseMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
        ++r.ticks;
        if (!stopping.isValid() && running.isValid() && running.elapsed() > 3000) {
            stopping.start();
            window.requestStop();
        }
    });
    QObject::connect(&window, &Printing::jobFinished, [&] {
        if (stopping.isValid())
            r.stopMs = stopping.nsecsElapsed() / 1e6;
    });
    QTimer::singleShot(0, [&] {
        running.start();
        ticks.start(10);
    });
    window.findChild<QLineEdit *>(QStringLiteral("Field(11)"))->setText(QStringLiteral("9999"));
    window.printSheets();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("smalllabels.frm"));
    const int records = 10000;
    const QString import = dir.filePath(QStringLiteral("records.txt"));
    if (!writeForm(form) || !writeImportFile(import, records)) {
        std::fprintf(stderr, "cannot write the form or the records\n");
        return 1;
    }
    const double batch = commandLineSeconds(form, import, dir.filePath("batch.pdf"));
    const double window = windowSeconds(form, import, dir.filePath("window.pdf"));
    if (batch < 0 || window < 0) {
        std::fprintf(stderr, "a job failed\n");
        return 1;
    }
    std::printf("%-8s %14s %14s %8s\n", "records", "--print (s)", "window (s)", "ratio");
    std::printf("%-8d %14.2f %14.2f %8.2f\n", records, batch, window, window / batch);

    const QString many = dir.filePath(QStringLiteral("many.txt"));
    if (!writeImportFile(many, 9999 * 30))
        return 1;
    const Responsiveness r = windowDuringALongJob(form, many, dir.filePath("long.pdf"));
    std::printf("\n9,999-sheet job from the window, stopped after 3 s: longest pause of the "
                "window's events %.1f ms (%d ticks of 10 ms); STOP ended the job in %.1f ms\n",
                r.longestPauseMs, r.ticks, r.stopMs);
    return 0;
}
