// Printing a planned batch job in slices by worker processes and joining them.
#include "print/batchslices.h"

#include "print/batchhistory.h"
#include "print/jobslices.h"
#include "print/runmanifest.h"
#include "print/printjob.h"
#include "print/slicerun.h"
#include "print/stopsignal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace vx {

namespace {

// A word as a POSIX shell reads it back.
QString shellWord(const QString &word)
{
    // The empty word does not match, since the pattern asks for at least one character, so it goes
    // on to be quoted as '' and still counts as an argument. A word with a space, $, * or ~ is
    // quoted too, and the shell expands nothing in it.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    // Nothing can be escaped inside single quotes, so each quote in the word closes the string,
    // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    return QStringLiteral("'") + QString(word).replace(QStringLiteral("'"), QStringLiteral("'\\''")) + QStringLiteral("'");
}

// The program the commands name: "vellumix" where that is this program, else its path.
QString commandProgram()
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("vellumix"));
    // Canonical paths follow symbolic links, so a link on the PATH that leads to this executable
    // counts as this program. When the PATH finds a different file, the full path is used and the
    // commands still run this one.
    return !found.isEmpty() && QFileInfo(found).canonicalFilePath() == QFileInfo(self).canonicalFilePath()
               ? QStringLiteral("vellumix")
               : self;
}

// Works in two passes over the slices. The first gives each its range, file and arguments; the
// second adds the stamp option, which needs the run's id. Nothing is rendered here: the result is
// manifest.json and a commands file with one line per slice.
int writeRunFolder(const JobPlan &plan, const JobSpan &span, const BatchOptions &options,
                   const AppSettings &settings, QTextStream &out, QTextStream &err)
{
    const QString folder = options.outputPath;
    // mkpath also succeeds for a folder that is there already, so planning again into the same
    // folder is accepted and replaces its two files.
    if (!QDir().mkpath(folder)) {
        err << "vellumix: the run folder " << folder << " cannot be made" << Qt::endl;
        return BatchRefused;
    }
    RunManifest manifest;
    manifest.program = settings.ProductCaption;
    manifest.formPath = options.formPath;
    manifest.formSha256 = fileSha256(options.formPath);
    if (plan.importSwitch) {
        manifest.dataPath = options.importPath;
        manifest.dataSha256 = fileSha256(options.importPath);
    }
    if (plan.back) {
        manifest.backPath = options.backForm;
        manifest.backSha256 = fileSha256(options.backForm);
    }
    manifest.fonts = fontPrints(plan);
    manifest.records = span.records;
    const std::vector<JobSlice> slices = sliceSpan(span, options.planSlices);
    for (size_t k = 0; k < slices.size(); ++k) {
        RunSlice s;
        s.slice = slices[k];
        // With a back form every sheet gives two pages: 10 sheets make a slice of 20 pages.
        s.pages = s.slice.sheets * (plan.back ? 2 : 1);
        s.file = QStringLiteral("slice-%1.pdf").arg(k + 1);
        s.arguments = sliceArguments(options.arguments, span, s.slice, QDir(folder).filePath(s.file));
        manifest.slices.push_back(s);
    }
    // The id has to exist before the stamps, because each stamp carries it. It is therefore taken
    // while the arguments still lack --run-slice.
    manifest.run = runId(manifest);
    QString commands;
    for (size_t k = 0; k < manifest.slices.size(); ++k) {
        // A reference, not a copy: the stamp option added below must reach the manifest as well as
        // the command line.
        RunSlice &s = manifest.slices[k];
        SliceStamp stamp;
        stamp.run = manifest.run;
        stamp.slice = int(k + 1);
        stamp.first = s.slice.first;
        stamp.last = s.slice.last;
        s.arguments << QStringLiteral("--run-slice") << stamp.option();
        QStringList words{shellWord(commandProgram())};
        for (const QString &a : s.arguments)
            words << shellWord(a);
        commands += words.join(u' ') + u'\n';
    }
    QSaveFile json(QDir(folder).filePath(QStringLiteral("manifest.json")));
    QSaveFile lines(QDir(folder).filePath(QStringLiteral("commands")));
    // The files are replaced only by commit, and both are opened and written before the first
    // commit. If an open or a write reports an error, the chain stops there and the manifest and
    // commands of an earlier plan stay as they were.
    const bool written = json.open(QIODevice::WriteOnly) && json.write(manifest.toJson()) >= 0
                         && lines.open(QIODevice::WriteOnly)
                         && lines.write(commands.toUtf8()) >= 0 && json.commit() && lines.commit();
    if (!written) {
        err << "vellumix: the run folder " << folder << " cannot be written: "
            << (json.error() != QFileDevice::NoError ? json.errorString() : lines.errorString())
            << Qt::endl;
        return BatchRefused;
    }
    out << "The run of " << span.count() << (span.records ? " records" : " labels") << " is "
        << manifest.slices.size() << " slices in " << folder << "; print them with\n"
        << "  parallel --joblog " << QDir(folder).filePath(QStringLiteral("joblog"))
        << " --resume-failed < " << QDir(folder).filePath(QStringLiteral("commands")) << "\n"
        << "and join them with\n  vellumix --join " << folder << " -o FILE.pdf" << Qt::endl;
    return BatchWritten;
}

} // namespace

// The counterpart of the stamp made in writeRunFolder: the option brings back the run's part,
// while the program, hashes and fonts are worked out anew from what this process itself reads.
SliceStamp sliceStamp(const BatchOptions &options, const AppSettings &settings, const JobPlan &plan)
{
    SliceStamp stamp;
    stamp.parseOption(options.runSlice);
    stamp.program = settings.ProductCaption;
    stamp.form = fileSha256(options.formPath);
    if (plan.importSwitch)
        stamp.data = fileSha256(options.importPath);
    stamp.fonts = fontsSha256(fontPrints(plan));
    return stamp;
}

int joinRunFolder(const BatchOptions &options, QTextStream &err)
{
    // joinRun answers with the reason for a refusal; an empty string means the slices were joined.
    if (const QString why = joinRun(options.joinFolder, options.outputPath); !why.isEmpty()) {
        err << "vellumix: " << why << "; nothing was joined" << Qt::endl;
        return BatchRefused;
    }
    return BatchWritten;
}

// Each return of nothing comes before any message, worker or history record, so the caller can
// still render the whole job itself.
std::optional<int> printInSlices(PrintJob &job, const BatchOptions &options,
                                 const AppSettings &settings, const PrintControls &planned,
                                 const QString &output, QTextStream &out, QTextStream &err,
                                 bool showProgress, const QString &saidBefore)
{
    JobPlan *plan = job.plannedJob();
    if (!plan)
        return std::nullopt;
    const std::optional<JobSpan> span = plannedSpan(*plan, planned);
    // A plan that was asked for ends here either way. Returning nothing for a job that cannot be
    // cut would hand it back to be printed.
    if (options.planSlices > 0) {
        if (span)
            return writeRunFolder(*plan, *span, options, settings, out, err);
        err << "vellumix: this job cannot be cut into slices of whole sheets (a continuous "
               "tape, copies of each record, a workbook or a database, or data that is no "
               "file)" << Qt::endl;
        return BatchRefused;
    }
    if (!span)
        return std::nullopt;
    // By default a large run takes every core, where its slices can be joined.
    const int jobs = options.jobs > 0 ? options.jobs
                     : span->count() >= SlicedRunLabels && canJoinPdfs()
                         ? QThread::idealThreadCount()
                         : 1;
    const std::vector<JobSlice> slices = sliceSpan(*span, jobs);
    // Fewer than two slices gain nothing from workers and a join.
    if (slices.size() < 2)
        return std::nullopt;

    // The default falls back to one job when PDFs cannot be joined, so this refusal meets an
    // explicit --jobs.
    if (!canJoinPdfs()) {
        err << "vellumix: qpdf is needed to join the slices of --jobs (apt install qpdf), or "
               "print with --jobs 1" << Qt::endl;
        return BatchRefused;
    }
    if (showProgress)
        err << "printing " << span->count() << (span->records ? " records" : " labels") << " in "
            << slices.size() << " slices" << Qt::endl;
    SliceWorkers workers;
    workers.program = options.sliceProgram.isEmpty() ? QCoreApplication::applicationFilePath()
                                                     : options.sliceProgram;
    workers.said = saidBefore.split(u'\n', Qt::SkipEmptyParts);
    // From here on, every way out appends this record to the history exactly once, with the result
    // filled in by its branch.
    PrintRecord record = batchRecord(options, QStringLiteral("slices"), output);
    // The sheets of all slices count as one job's; Ctrl+C stops every slice where it is.
    const StopOnSignal interrupt;
    // The callbacks hold references to locals of this function, so they must not be called after
    // it returns.
    workers.watch.stopWanted = [&interrupt] { return interrupt.raised(); };
    const qint64 sheets = span->sheets();
    if (showProgress)
        workers.watch.progress = [&err, sheets](qint64 begun) {
            // The carriage return writes each count over the last one; the line is ended once
            // printSlices is back.
            err << "\rsheet " << begun << " of " << sheets << Qt::flush;
        };
    const SlicedPrintout printout = printSlices(
        workers, slices,
        [&](const JobSlice &slice, const QString &part) {
            return sliceArguments(options.arguments, *span, slice, part);
        },
        output);
    const SliceRunResult &run = printout.run;
    if (showProgress)
        err << Qt::endl;
    for (const QString &line : run.messages)
        err << line << Qt::endl;
    const char *counted = span->records ? "records" : "labels";
    // A failed slice is looked at first, ahead of a stop or a joining error. The index counts from
    // 0 and is negative when no slice failed, while messages count from 1.
    if (run.failed >= 0) {
        const JobSlice &bad = slices[size_t(run.failed)];
        err << "vellumix: slice " << run.failed + 1 << " of " << slices.size() << " ("
            << counted << ' ' << bad.first << '-' << bad.last
            << ") failed; nothing was written to " << output << Qt::endl;
        record.result = QStringLiteral("failed");
        record.message = QStringLiteral("slice %1 (%2 %3-%4) failed")
                             .arg(run.failed + 1)
                             .arg(counted)
                             .arg(bad.first)
                             .arg(bad.last);
        // The end of the slice before the failed one: if the first slice ends at 40 and the second
        // fails, this is 40. If the first fails, it is 0.
        record.lastSent = run.failed > 0 ? slices[size_t(run.failed) - 1].last : 0;
        appendPrintRecord(settings.HistoryFile, record);
        // A usage error keeps its own status; any other exit code of a worker becomes
        // BatchRefused.
        return run.exitCode == BatchUsage ? BatchUsage : BatchRefused;
    }
    // After a stop, an error text is not treated as a failure here; the stop has its own branch
    // below.
    if (!printout.error.isEmpty() && !run.stopped) {
        err << "vellumix: " << printout.error << Qt::endl;
        record.result = QStringLiteral("failed");
        record.message = printout.error;
        appendPrintRecord(settings.HistoryFile, record);
        return BatchRefused;
    }
    // A stop that came too late to cut the printout short leaves it complete, and the job is then
    // recorded like any other finished one.
    if (run.stopped && !printout.complete) {
        record.result = QStringLiteral("stopped");
        record.pages = printout.pages;
        record.lastSent = printout.lastSent;
        // Counts from the span's first number, not from 1: a span from 101 stopped after 150 gives
        // 50 labels. A lastSent of 0 means that none was printed.
        record.labels = printout.lastSent > 0 ? int(printout.lastSent - span->first + 1) : 0;
        record.message = QStringLiteral("stopped after %1 labels").arg(record.labels);
        appendPrintRecord(settings.HistoryFile, record);
        if (printout.lastSent > 0)
            err << "vellumix: stopped: " << counted << ' ' << span->first << " to "
                << printout.lastSent << " are on " << printout.pages << " pages in " << output
                << Qt::endl;
        else
            err << "vellumix: stopped before a label was printed; nothing was written to "
                << output << Qt::endl;
        err << "vellumix: print the rest with --records " << printout.lastSent + 1 << '-'
            << span->last << Qt::endl;
        return BatchRefused;
    }
    record.pages = printout.pages;
    record.labels = int(span->count());
    record.lastSent = span->last;
    // A span with records beyond it printed all it could hold but not all that was asked, so the
    // history says which records are left.
    record.result = span->beyond ? QStringLiteral("incomplete") : QStringLiteral("printed");
    if (span->beyond)
        record.message = QStringLiteral("records %1 to %2 were not printed")
                             .arg(span->beyond->first)
                             .arg(span->beyond->last);
    appendPrintRecord(settings.HistoryFile, record);
    if (showProgress)
        err << span->count() << " labels on " << record.pages << " pages: " << output
            << Qt::endl;
    // The output is written and recorded by now; the status is still BatchRefused, so that a
    // calling script notices the remaining records.
    if (span->beyond) {
        err << PrintJob::sheetLimitMessage(span->beyond->first, span->beyond->last) << Qt::endl
            << "vellumix: print the rest with --records " << span->beyond->first << '-'
            << span->beyond->last << Qt::endl;
        return BatchRefused;
    }
    return BatchWritten;
}

} // namespace vx
