// Print Control's large PDF jobs: printed in slices by processes of this program side by
// side, with one progress over them all and STOP ending them all.
#include "print/printcontrol.h"

#include "format/papers.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/jobslices.h"
#include "print/slicerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <climits>

namespace vx {

namespace {

QString importKindName(ImportFileKind kind)
{
    switch (kind) {
    case ImportFileKind::TextImport:
        return QStringLiteral("text");
    case ImportFileKind::Delimited:
        return QStringLiteral("csv");
    case ImportFileKind::Table:
        return QStringLiteral("table");
    case ImportFileKind::Automatic:
        break;
    }
    return QStringLiteral("auto");
}

// The window's planned job as the command line prints it: the form saved as it stands,
// the paper, and the planning's answers (fields the user agreed to miss, the file's kind).
QStringList commandLine(const PrintControls &planned, bool records, const QString &form,
                        const QPageSize &paper)
{
    QStringList arguments{QStringLiteral("--print"), form, QStringLiteral("--paper"),
                          paperName(paper),
                          planned.CropMarks ? QStringLiteral("--crop-marks")
                                            : QStringLiteral("--no-crop-marks"),
                          QStringLiteral("--force")};
    if (records) {
        arguments << QStringLiteral("-i") << planned.Filepanel << QStringLiteral("--import-kind")
                  << importKindName(planned.ImportKind);
        if (planned.Header == HeaderLine::Present)
            arguments << QStringLiteral("--header");
        else if (planned.Header == HeaderLine::Absent)
            arguments << QStringLiteral("--no-header");
    }
    if (!planned.BackForm.isEmpty())
        arguments << QStringLiteral("--back") << planned.BackForm << QStringLiteral("--flip")
                  << (planned.Flip == BackFlip::ShortEdge ? QStringLiteral("short")
                                                          : QStringLiteral("long"));
    return arguments;
}

// What a slice says that the window has no need to say again: the questions its planning
// answered by itself, which the window's planning asked the user.
bool saidByThePlanning(const QString &line, const QStringList &asked)
{
    if (line.startsWith(QLatin1String("Answered ")))
        return true;
    const QString text = line.trimmed();
    for (const QString &a : asked)
        if (a.contains(text))
            return true;
    return false;
}

} // namespace

std::optional<PrintOutcome> Printing::printPdfInSlices(PrintJob &job, PrintControls &controls,
                                                       const QString &pdfPath,
                                                       const QStringList &asked)
{
    JobPlan *plan = job.plannedJob();
    if (!plan || pdfPath.isEmpty() || !canJoinPdfs())
        return std::nullopt;
    const PrintControls planned = plan->controls;
    const std::optional<JobSpan> span = plannedSpan(*plan, planned);
    if (!span || span->count() < m_slicing.fromLabels)
        return std::nullopt;
    const int jobs = m_slicing.jobs > 0 ? m_slicing.jobs : QThread::idealThreadCount();
    const std::vector<JobSlice> slices = sliceSpan(*span, jobs);
    if (slices.size() < 2)
        return std::nullopt;

    // The slices print the form as it stands now, unsaved edits and all, named as the form
    // is, for the PDF's title ("" for an untitled one, as the window's own job has it).
    QTemporaryDir formFolder;
    const QString formPath =
        formFolder.filePath(QFileInfo(m_document->fileName()).completeBaseName() + ".frm");
    if (!formFolder.isValid() || !WriteFormFile(*m_document, formPath))
        return std::nullopt; // this process prints it
    const QStringList arguments = commandLine(planned, span->records, formPath, jobPaper(false));

    const qint64 sheets = span->sheets();
    const QString what = span->records ? QStringLiteral("records") : QStringLiteral("labels");
    QProgressDialog progress(QStringLiteral("Printing %L1 %2 in %3 slices...")
                                 .arg(span->count())
                                 .arg(what)
                                 .arg(slices.size()),
                             QStringLiteral("&Stop"), 0, int(std::min<qint64>(sheets, INT_MAX)),
                             this);
    progress.setObjectName(QStringLiteral("Sliceprogress"));
    progress.setWindowTitle(QStringLiteral("Print to PDF"));
    // Print Control's STOP stays at hand beside it.
    progress.setWindowModality(Qt::NonModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(300);
    connect(&progress, &QProgressDialog::canceled, this, &Printing::requestStop);

    SliceWorkers workers;
    workers.program = m_slicing.program.isEmpty() ? QCoreApplication::applicationFilePath()
                                                  : m_slicing.program;
    workers.environment << qMakePair(QString::fromLatin1(SliceScreenDpiVariable),
                                     QString::number(TwipsPerInch / twipsPerPixelX(), 'g', 12));
    workers.watch.stopWanted = [this] { return m_finished.stopped; };
    workers.watch.progress = [&](qint64 begun) {
        progress.setValue(int(std::min<qint64>(begun, progress.maximum())));
        setStatus(QStringLiteral("Now printing\r\nSheet %L1 of %L2").arg(begun).arg(sheets));
    };
    workers.watch.joining = [&] {
        progress.setLabelText(QStringLiteral("Joining the slices into one PDF..."));
        progress.setCancelButton(nullptr); // what printed is being joined
    };
    setCursor(Qt::BusyCursor);
    const SlicedPrintout printout = printSlices(
        workers, slices,
        [&](const JobSlice &slice, const QString &part) {
            return sliceArguments(arguments, *span, slice, part);
        },
        pdfPath);
    unsetCursor();
    progress.reset();

    const SliceRunResult &run = printout.run;
    QStringList said;
    for (const QString &line : run.messages)
        if (!saidByThePlanning(line, asked))
            said << line;
    const qint64 printed = printout.lastSent > 0 ? printout.lastSent - span->first + 1 : 0;
    m_finished.labels = int(printed);
    m_finished.wholeRecords = printed;
    m_finished.labelCounter = printout.lastSent;
    m_finished.pages = std::max(0, printout.pages);
    m_finished.incomplete = printout.complete && span->beyond.has_value();
    // A STOP after every slice had printed (while they were joined) stopped nothing.
    m_finished.stopped = run.stopped && !printout.complete;
    controls = planned;
    controls.Sheets = QStringLiteral("1");
    setStatus(QString());

    PrintOutcome outcome = PrintOutcome::Printed;
    if (run.failed >= 0) {
        const JobSlice &bad = slices[size_t(run.failed)];
        m_finished.error = QStringLiteral("Slice %1 of %2 (%3 %4 to %5) failed")
                               .arg(run.failed + 1)
                               .arg(slices.size())
                               .arg(what)
                               .arg(bad.first)
                               .arg(bad.last);
        said.prepend(QStringLiteral("The print job stopped: %1; nothing was written to %2.")
                         .arg(m_finished.error, QDir::toNativeSeparators(pdfPath)));
        outcome = PrintOutcome::Failed;
    } else if (!printout.error.isEmpty() && printout.pages <= 0) {
        if (!run.stopped) {
            m_finished.error = printout.error;
            said.prepend(QStringLiteral("The print job stopped: %1.").arg(printout.error));
            outcome = PrintOutcome::Failed;
        } else {
            outcome = PrintOutcome::Refused; // stopped before any label
        }
    } else if (m_finished.incomplete) {
        said << PrintJob::sheetLimitMessage(span->beyond->first, span->beyond->last);
    }
    if (!said.isEmpty())
        m_prompts->message(said.join(QStringLiteral("\r\n")), {}, Prompts::Buttons::Ok,
                           outcome == PrintOutcome::Failed ? Prompts::Icon::Critical
                                                           : Prompts::Icon::Warning);
    return outcome;
}

} // namespace vx
