// Printing a planned batch job in slices by worker processes and joining them.
#include "print/batchslices.h"

#include "print/jobslices.h"
#include "print/printjob.h"
#include "print/slicerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace vx {

std::optional<int> printInSlices(PrintJob &job, const BatchOptions &options,
                                 const PrintControls &planned, const QString &output,
                                 QTextStream &err, bool showProgress)
{
    JobPlan *plan = job.plannedJob();
    if (!plan)
        return std::nullopt;
    const std::optional<JobSpan> span = plannedSpan(*plan, planned);
    if (!span)
        return std::nullopt;
    // By default a large run takes every core, where its slices can be joined.
    const int jobs = options.jobs > 0 ? options.jobs
                     : span->count() >= SlicedRunLabels && canJoinPdfs()
                         ? QThread::idealThreadCount()
                         : 1;
    const std::vector<JobSlice> slices = sliceSpan(*span, jobs);
    if (slices.size() < 2)
        return std::nullopt;

    // The slices' files lie beside the output: the same disk, and room for the whole run.
    const QFileInfo target(output);
    QTemporaryDir folder(target.absoluteDir().filePath(QStringLiteral(".vellumix-slices-XXXXXX")));
    if (!folder.isValid()) {
        err << "vellumix: " << output << " cannot be written: " << folder.errorString()
            << Qt::endl;
        return BatchRefused;
    }
    QStringList parts;
    std::vector<QStringList> arguments;
    for (size_t k = 0; k < slices.size(); ++k) {
        parts << folder.filePath(QStringLiteral("slice-%1.pdf").arg(k + 1));
        arguments.push_back(sliceArguments(options.arguments, *span, slices[k], parts.last()));
    }
    if (showProgress)
        err << "printing " << span->count() << (span->records ? " records" : " labels") << " in "
            << slices.size() << " slices" << Qt::endl;
    const QString program = options.sliceProgram.isEmpty()
                                ? QCoreApplication::applicationFilePath()
                                : options.sliceProgram;
    const SliceRunResult run = runSlices(program, arguments);
    for (const QString &line : run.messages)
        err << line << Qt::endl;
    if (run.failed >= 0) {
        const JobSlice &bad = slices[size_t(run.failed)];
        err << "vellumix: slice " << run.failed + 1 << " of " << slices.size() << " ("
            << (span->records ? "records " : "labels ") << bad.first << '-' << bad.last
            << ") failed; nothing was written" << Qt::endl;
        return run.exitCode == BatchUsage ? BatchUsage : BatchRefused;
    }
    if (const QString why = joinPdfs(parts, output); !why.isEmpty()) {
        err << "vellumix: " << why << Qt::endl;
        return BatchRefused;
    }
    if (showProgress)
        err << span->count() << " labels on " << pdfPageCount(output) << " pages: " << output
            << Qt::endl;
    if (span->beyond) {
        err << PrintJob::sheetLimitMessage(span->beyond->first, span->beyond->last) << Qt::endl
            << "vellumix: print the rest with --records " << span->beyond->first << '-'
            << span->beyond->last << Qt::endl;
        return BatchRefused;
    }
    return BatchWritten;
}

} // namespace vx
