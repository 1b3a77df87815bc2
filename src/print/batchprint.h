// Printing from the command line: "vellumix --print FORM.frm [options]" writes a PDF with
// no window, for scripts and servers.
#pragma once

#include "app/appsettings.h"
#include "common/prompts.h"
#include "merge/importsource.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace vx {

// Exit statuses of a batch run.
enum BatchExit : int {
    BatchWritten = 0, // the PDF was written, or the data check found nothing
    BatchRefused = 1, // the form, the import file or the output was refused, or the
                      // data check found something
    BatchUsage = 2,   // the command line was wrong
};

struct BatchOptions
{
    QString formPath;
    QString outputPath;  // empty: the form's base name + ".pdf" in the current folder
    QString importPath;
    ImportFileKind importKind = ImportFileKind::Automatic;
    HeaderLine header = HeaderLine::Detect;
    bool check = false; // report on the merge data instead of printing
    std::optional<int> sheets; // nothing: 1, or all when there is an import file
    bool allSheets = false;
    int startLabel = 1;
    std::optional<bool> cropMarks; // nothing: the form's own setting
    QString paper;                 // empty: the locale's paper
    bool help = false;
    bool version = false;
    QString error; // a usage error; empty when the line was understood
};

// True when the arguments (program name left out) ask for a batch run, help or version
// rather than the window.
bool isBatchCommandLine(const QStringList &arguments);
// The form file to open in the window: the first argument that is no option; empty when
// there is none.
QString formArgumentForWindow(const QStringList &arguments);

BatchOptions parseBatchArguments(const QStringList &arguments);
QString batchUsage();

// Messages are written as lines to a stream; questions are answered OK, input boxes and
// dialogs are cancelled.
class StreamPrompts : public Prompts
{
public:
    explicit StreamPrompts(QTextStream &stream) : m_stream(stream) {}
    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<QString> openFile(const FileRequest &) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest &) override { return std::nullopt; }
    std::optional<quint32> chooseColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    bool printSetup(QPrinter *) override { return false; }
    void beep() override {}

private:
    QTextStream &m_stream;
};

// Runs the batch: prints the form as the options say. Help and version go to out,
// messages and progress (when asked for) to err. Returns the exit status.
int runBatchPrint(const BatchOptions &options, const AppSettings &settings, QTextStream &out,
                  QTextStream &err, bool showProgress);

// Parses the arguments and runs; progress appears when standard error is a terminal.
int runBatchCommandLine(const QStringList &arguments, const AppSettings &settings);

} // namespace vx
