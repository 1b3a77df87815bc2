// Print history records of command-line jobs.
#include "print/batchhistory.h"

#include "print/printjob.h"

#include <QFileInfo>

namespace vx {

// Turns a command-line job into a record of the print history. batchRecord() fills in what is
// known before printing, and recordBatchJob() adds the counts, the last record sent and the
// outcome, then appends the record to the history file. The sheets are written as "..." when the
// job runs until the import file ends.
PrintRecord batchRecord(const BatchOptions &options, const QString &via, const QString &output)
{
    const bool untilFileEnds =
        options.allSheets || (!options.sheets && !options.importPath.isEmpty());
    return startPrintRecord(via, options.formPath, options.importPath, options.firstRecord,
                            options.lastRecord, options.startLabel,
                            untilFileEnds ? QStringLiteral("...")
                                          : QString::number(options.sheets.value_or(1)),
                            options.printer ? output : QFileInfo(output).absoluteFilePath());
}

qint64 batchLastSent(const BatchOptions &options, const PrintJob &job)
{
    // Tested first, as the sum below would give a number even for a job that sent nothing.
    if (job.labelsPrinted() == 0)
        return 0;
    // From record 101 with 40 whole records the last one is 101 + 40 - 1 = 140.
    return options.importPath.isEmpty() ? job.labelCounter()
                                        : options.firstRecord + job.wholeRecords() - 1;
}

void recordBatchJob(const AppSettings &settings, const BatchOptions &options,
                    const QString &output, const PrintJob &job, PrintOutcome outcome,
                    bool stopped)
{
    // An empty file name turns the history off.
    if (settings.HistoryFile.isEmpty() || qEnvironmentVariableIsSet(SliceOfJobVariable))
        return;
    PrintRecord r = batchRecord(options,
                                options.runSlice.isEmpty() ? QStringLiteral("command line")
                                                           : QStringLiteral("slice"),
                                output);
    r.pages = job.pagesPrinted();
    r.labels = job.labelsPrinted();
    r.lastSent = batchLastSent(options, job);
    switch (outcome) {
    case PrintOutcome::Printed:
        // A stop comes before unprinted records, since a stopped job may have both.
        r.result = stopped                  ? QStringLiteral("stopped")
                   : job.unprintedRecords() ? QStringLiteral("incomplete")
                                            : QStringLiteral("printed");
        if (stopped)
            r.message = QStringLiteral("stopped after %1 labels").arg(job.labelsPrinted());
        else if (const auto &left = job.unprintedRecords())
            r.message = QStringLiteral("records %1 to %2 were not printed").arg(left->first).arg(left->last);
        break;
    case PrintOutcome::Failed:
        r.result = QStringLiteral("failed");
        r.message = job.errorString();
        break;
    // A refusal is recorded without a message.
    case PrintOutcome::Refused:
        r.result = QStringLiteral("refused");
        break;
    }
    appendPrintRecord(settings.HistoryFile, r);
}

} // namespace vx
