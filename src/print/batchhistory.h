// The command line's jobs in the print history: one record each, the slices of a job run
// side by side (--jobs) recorded once by the job that joins them.
#pragma once

#include "common/appsettings.h"
#include "print/batchprint.h"
#include "print/jobresult.h"
#include "print/printhistory.h"

namespace vx {

class PrintJob;

// Set in the slices' environment of a job run side by side: they keep no history of their own.
inline const char *SliceOfJobVariable = "VELLUMIX_SLICE_OF_JOB";

// The record of a batch job about to print (or to be joined) into output.
PrintRecord batchRecord(const BatchOptions &options, const QString &via, const QString &output);

// The last record (without a data file, label) the job sent; 0 when it sent none.
qint64 batchLastSent(const BatchOptions &options, const PrintJob &job);

// Records a job this process printed, as it ended.
void recordBatchJob(const AppSettings &settings, const BatchOptions &options,
                    const QString &output, const PrintJob &job, PrintOutcome outcome,
                    bool stopped = false);

} // namespace vx
