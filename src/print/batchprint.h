// Printing from the command line: "vellumix --print FORM.frm [options]" writes a PDF with
// no window, for scripts and servers.
#pragma once

#include "common/appsettings.h"
#include "common/prompts.h"
#include "merge/importsource.h"
#include "print/backside.h"

#include <QPageSize>
#include <QPointF>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

namespace vx {

class PageTarget;

// Exit statuses of a batch run.
enum BatchExit : int {
    BatchWritten = 0, // the PDF was written, the job sent to the printer, or the data
                      // check found nothing
    BatchRefused = 1, // the form, the import file, the printer or the output was refused,
                      // or the data check found something
    BatchUsage = 2,   // the command line was wrong
};

struct BatchOptions
{
    QString formPath;
    QString outputPath; // empty: the form's base name + ".pdf" in the current folder
    QString importPath;
    ImportFileKind importKind = ImportFileKind::Automatic;
    HeaderLine header = HeaderLine::Detect;
    QString sheet;             // a workbook's sheet, a database's table or query; empty: the first
    int copies = 1;            // labels per record
    bool cutEachLabel = true;  // --cut label|job: where continuous tape is cut
    QString copiesField;       // the field that holds each record's labels; empty: none
    bool check = false;        // report on the merge data instead of printing
    bool force = false;        // print although the form names fields the file lacks
    std::optional<int> sheets; // nothing: 1, or all when there is an import file
    bool allSheets = false;
    int startLabel = 1;
    qint64 firstRecord = 1; // the import file's records from this one
    qint64 lastRecord = 0;  // to this one; 0: to the end
    std::optional<bool> cropMarks;  // nothing: the form's own setting
    QString paper;                  // empty: the format's own, else the locale's or printer's
    std::optional<QString> printer; // print to this queue (empty: the default printer)
    std::optional<QPointF> offset;  // calibration shift, twips; nothing: the printer's own
    std::optional<QPointF> scale;   // calibration factors; nothing: the printer's own
    QString backForm;               // a form printed on the back of every sheet
    std::optional<BackFlip> flip;   // how the sheet turns for its back; nothing: long edge
    QString product;                // "BRAND PART": print on this label product's sheet
    bool listProducts = false;      // list the label products matching productWords
    QStringList productWords;
    bool rollsOnly = false;         // --rolls: only rolls for label printers
    int jobs = 0;                   // processes a PDF prints with; 0: as many as the cores for
                                    // a large run, 1 below that
    int planSlices = 0;             // --plan N: write a run folder of N slices, print nothing
    QString joinFolder;             // --join FOLDER: join the run folder's slices
    QString runSlice;               // --run-slice: the stamp of a run's slice
    bool history = false;           // --history: list the print history
    QString historyForm;            // --form: only this form's jobs
    QString sliceProgram;           // the program the slices run; empty: this one
    QStringList arguments;          // the command line as given, for the slices' own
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
// Where the command line finds label products; the catalogue's own folders by default.
struct ProductFolders;
QString batchUsage();

// Messages are written as lines to a stream; questions are answered OK, input boxes and
// dialogs are cancelled.
class StreamPrompts : public Prompts
{
public:
    explicit StreamPrompts(QTextStream &stream) : m_stream(stream) {}
    Answer message(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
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

// Opens a printer queue by name (empty: the default printer) with a paper (invalid: the
// printer's default paper), its calibration shift already set; null with the reason when
// there is no such printer.
using PrinterOpener = std::function<std::unique_ptr<PageTarget>(
    const QString &queue, const QPageSize &paper, QString *error)>;

// A calibration shift as the command line gives it, "X,Y": numbers in twips, or each with
// "mm" or "in" after it; nothing when the text is no such pair.
std::optional<QPointF> parseShift(const QString &text);

// Runs the batch: prints the form as the options say, into a PDF or, with a printer
// opener, a printer. Help and version go to out, messages and progress (when asked for)
// to err. Returns the exit status.
// Label products come from the folders given, else from productFolders(settings).
int runBatchPrint(const BatchOptions &options, const AppSettings &settings, QTextStream &out,
                  QTextStream &err, bool showProgress, const PrinterOpener &openPrinter = {},
                  const ProductFolders *products = nullptr);

// Parses the arguments and runs; progress appears when standard error is a terminal.
int runBatchCommandLine(const QStringList &arguments, const AppSettings &settings,
                        const PrinterOpener &openPrinter = {});

} // namespace vx
