// Slices printed by worker processes, and their PDFs joined by the qpdf tool.
#include "print/slicerun.h"

#include "print/batchhistory.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <memory>

namespace vx {

namespace {

// Runs a worker process for each slice, side by side, and joins their PDFs with qpdf. printSlices
// gives each slice a file in a temporary folder; runSlices starts the workers, follows their
// standard error and stays in an event loop until the last has ended; the files usable in order
// then go to joinPdfs. A stop asks the workers to finish with what they have, while a first
// failure kills the others. The lambdas in runSlices share its local state and run on the calling
// thread, so they need no lock.
QString qpdfProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("qpdf"));
}

// qpdf's exit status 3 means it wrote the file and has warnings to give.
bool qpdfSucceeded(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit
        && (process.exitCode() == 0 || process.exitCode() == 3);
}

// For a slice a warning is damage: a cut-short file reads with warnings.
bool qpdfClean(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Waits for the started process, the thread's events going on meanwhile.
void waitGoingOn(QProcess &process)
{
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A process that fails to start never emits finished, so the error has to end the loop too.
    // The failure may already have come during start(), hence the state check: the loop would
    // otherwise wait for a signal that is past.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
}

// One slice's process and what it has said so far.
struct Worker
{
    std::unique_ptr<QProcess> process;
    QByteArray pending; // a line not ended yet
    QStringList lines;  // its messages
    qint64 sheet = 0;   // the sheet it has begun
    // The number in its latest sent report, 0 before the first; printSlices compares it with the
    // slice's first and last.
    qint64 lastSent = 0;
    bool ended = false;
    bool endedByUs = false; // ended because another failed
    bool ok = false;

    // Reads what it has written, its own reports taken out; true when it began a sheet.
    bool read()
    {
        // Output arrives in arbitrary pieces: after "ab\ncd" the line "ab" is handled and "cd"
        // waits in pending for its end.
        pending += process->readAllStandardError();
        bool moved = false;
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            if (!line.startsWith(QLatin1String(SliceReportPrefix))) {
                if (!line.isEmpty())
                    lines << line;
                continue;
            }
            // sizeof counts the closing zero of the character array, so one is taken off to skip
            // just the prefix.
            const QStringView report = QStringView(line).mid(sizeof(SliceReportPrefix) - 1);
            if (report.startsWith(QLatin1String(SheetReport))) {
                sheet = report.mid(sizeof(SheetReport) - 1).toLongLong();
                moved = true;
            } else if (report.startsWith(QLatin1String(SentReport))) {
                lastSent = report.mid(sizeof(SentReport) - 1).toLongLong();
            }
        }
        return moved;
    }
};

} // namespace

SliceRunResult runSlices(const SliceWorkers &slices, const std::vector<QStringList> &arguments)
{
    const SliceWatch &watch = slices.watch;
    SliceRunResult result;
    // Sized once and never grown: the signal handlers hold references to the elements, which a
    // reallocation would leave dangling.
    std::vector<Worker> workers(arguments.size());
    // Declared after workers, so it is destroyed first. It is the context of the connections,
    // which therefore end before the processes are destroyed.
    QEventLoop loop;
    size_t running = 0;
    bool failing = false;
    const auto progress = [&] {
        if (!watch.progress)
            return;
        qint64 sheets = 0;
        for (const Worker &w : workers)
            sheets += w.sheet;
        watch.progress(sheets);
    };
    // Sets stopped first, so that a worker ending badly from here on does not count as a failure.
    const auto stop = [&] {
        result.stopped = true;
        for (Worker &w : workers)
            if (w.process && !w.ended)
                w.process->terminate(); // each ends its slice where it is
    };
    const auto ended = [&](Worker &w) {
        // Counts a worker only once, or running would reach 0 too early.
        if (w.ended)
            return;
        w.ended = true;
        // Picks up what was written after the last read, so a final sent report still counts.
        w.read();
        w.ok = w.process->error() != QProcess::FailedToStart
            && w.process->exitStatus() == QProcess::NormalExit && w.process->exitCode() == 0;
        // A slice ended by the signal that stops the job (Ctrl+C on a terminal reaches every
        // process) before it could catch it has stopped, not failed.
        if (!w.ok && !result.stopped && !failing && watch.stopWanted && watch.stopWanted())
            stop();
        if (!w.ok && !result.stopped && !failing) {
            // One failed: the others' pages would be of no use.
            failing = true;
            // Workers not started yet are marked as well: they have no process, and endedByUs
            // keeps the summary below from looking for one.
            for (Worker &other : workers)
                if (!other.ended && &other != &w) {
                    other.endedByUs = true;
                    if (other.process)
                        other.process->kill();
                }
        }
        if (--running == 0)
            loop.quit();
    };
    // A start can fail inside start() itself and set failing at once, in which case no further
    // workers are started.
    for (size_t k = 0; k < arguments.size() && !failing; ++k) {
        Worker &w = workers[k];
        w.process = std::make_unique<QProcess>();
        QProcess &p = *w.process;
        p.setProgram(slices.program);
        p.setArguments(arguments[k]);
        // Standard output is discarded; messages and reports are read from standard error alone.
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(SliceOfJobVariable), QStringLiteral("1"));
        // Inserted last, so the caller's values win over inherited ones of the same name.
        for (const auto &[name, value] : slices.environment)
            environment.insert(name, value);
        p.setProcessEnvironment(environment);
        // Read as it goes, so that a full pipe never holds a slice up.
        QObject::connect(&p, &QProcess::readyReadStandardError, &loop, [&w, progress] {
            if (w.read())
                progress();
        });
        QObject::connect(&p, &QProcess::finished, &loop, [&w, ended] { ended(w); });
        QObject::connect(&p, &QProcess::errorOccurred, &loop, [&w, ended](QProcess::ProcessError e) {
            // Other errors, such as a crash, are followed by finished, which does the counting.
            if (e == QProcess::FailedToStart)
                ended(w);
        });
        // Counted before start(), since ended may run within that call and takes one off.
        ++running;
        p.start();
    }
    QTimer poll;
    if (watch.stopWanted) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!result.stopped && !failing && watch.stopWanted())
                stop();
        });
        poll.start(50);
    }
    // If all have ended already, their quit came before the loop ran and had no effect; exec would
    // then never return.
    if (running > 0)
        loop.exec();
    poll.stop();

    // Starts with the lines already given, so a warning that several slices repeat is reported
    // once at most.
    QSet<QString> said(slices.said.begin(), slices.said.end());
    result.ends.resize(workers.size());
    for (size_t k = 0; k < workers.size(); ++k) {
        Worker &w = workers[k];
        result.ends[k] = SliceEnd{w.ok, w.lastSent};
        if (w.endedByUs)
            continue;
        if (w.process->error() == QProcess::FailedToStart)
            w.lines << w.process->errorString();
        if (!result.stopped)
            for (const QString &line : std::as_const(w.lines))
                if (!said.contains(line)) {
                    said.insert(line);
                    result.messages << line;
                }
        // Keeps the first failure in slice order; a worker that crashed has no exit code of its
        // own and gives -1.
        if (!w.ok && !result.stopped && result.failed < 0) {
            result.failed = int(k);
            result.exitCode = w.process->exitStatus() == QProcess::NormalExit ? w.process->exitCode() : -1;
        }
    }
    return result;
}

SlicedPrintout printSlices(const SliceWorkers &workers, const std::vector<JobSlice> &slices,
                           const SliceArguments &argumentsFor, const QString &output)
{
    SlicedPrintout printout;
    // The slices' files lie beside the output: the same disk, and room for the whole run.
    const QFileInfo target(output);
    // The folder and the slices in it are deleted when this function returns, so joining has to
    // happen before that.
    QTemporaryDir folder(target.absoluteDir().filePath(QStringLiteral(".vellumix-slices-XXXXXX")));
    if (!folder.isValid()) {
        printout.error = QStringLiteral("%1 cannot be written: %2").arg(output, folder.errorString());
        return printout;
    }
    QStringList parts;
    std::vector<QStringList> arguments;
    for (size_t k = 0; k < slices.size(); ++k) {
        parts << folder.filePath(QStringLiteral("slice-%1.pdf").arg(k + 1));
        arguments.push_back(argumentsFor(slices[k], parts.last()));
    }
    printout.run = runSlices(workers, arguments);
    const SliceRunResult &run = printout.run;
    if (run.failed >= 0) {
        printout.error = QStringLiteral("a slice failed");
        return printout;
    }
    // In order from the first: whole slices, then the one a stop cut short.
    QStringList printed;
    // With slices 1-100, 101-200 and 201-300, and a stop after 150, the first two files are kept
    // and lastSent is 150. The third is dropped even if it is whole, as the output would have a
    // gap before it.
    for (size_t k = 0; k < slices.size(); ++k) {
        const SliceEnd &end = run.ends[k];
        if (end.whole) {
            printed << parts[int(k)];
            printout.lastSent = slices[k].last;
            continue;
        }
        if (end.lastSent >= slices[k].first && QFileInfo::exists(parts[int(k)])) {
            printed << parts[int(k)];
            printout.lastSent = end.lastSent;
        }
        break;
    }
    printout.complete = printed.size() == parts.size();
    if (printed.isEmpty()) {
        printout.error = QStringLiteral("no label was printed");
        return printout;
    }
    if (workers.watch.joining)
        workers.watch.joining();
    // If the join fails, lastSent goes back to 0, because no output holds the labels.
    printout.error = joinPdfs(printed, output);
    if (printout.error.isEmpty())
        printout.pages = pdfPageCount(output);
    else
        printout.lastSent = 0;
    return printout;
}

QString joinPdfs(const QStringList &parts, const QString &output)
{
    const QString qpdf = qpdfProgram();
    if (qpdf.isEmpty())
        return QStringLiteral("qpdf is needed to join the slices and was not found");
    if (parts.isEmpty())
        return QStringLiteral("there are no slices to join");
    const QFileInfo target(output);
    // Lies beside the output, so the rename stays on one disk. Until then each return on an error
    // deletes it.
    QTemporaryFile joined(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!joined.open())
        return QStringLiteral("%1 cannot be written: %2").arg(output, joined.errorString());
    joined.close();
    QProcess process;
    // The first part is named twice: as the main input, whose document-level data qpdf keeps, and
    // again in the list of pages.
    QStringList arguments{parts.first(), QStringLiteral("--pages")};
    arguments << parts << QStringLiteral("--") << joined.fileName();
    process.start(qpdf, arguments);
    waitGoingOn(process);
    if (!qpdfSucceeded(process))
        return QStringLiteral("the slices could not be joined into %1: %2")
            .arg(output, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    // A temporary file is created for its owner alone; this lets group and others read the result.
    joined.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                          | QFile::ReadOther);
    // rename does not replace an existing file. Removing the old output only now leaves it in
    // place when qpdf fails.
    QFile::remove(output);
    if (!joined.rename(output))
        return QStringLiteral("%1 cannot be written: %2").arg(output, joined.errorString());
    // The object now stands for the output itself and would delete it on return.
    joined.setAutoRemove(false);
    return {};
}

bool canJoinPdfs()
{
    return !qpdfProgram().isEmpty();
}

int pdfPageCount(const QString &path)
{
    const QString qpdf = qpdfProgram();
    if (qpdf.isEmpty())
        return -1;
    QProcess process;
    process.start(qpdf, {QStringLiteral("--show-npages"), path});
    // Waits without a time limit and without running events, unlike the join.
    process.waitForFinished(-1);
    bool ok = false;
    const int pages = process.readAllStandardOutput().trimmed().toInt(&ok);
    // A qpdf that did not start leaves no number to read, so ok is false and the result is -1, as
    // it is for a file read with warnings.
    return qpdfClean(process) && ok ? pages : -1;
}

} // namespace vx
