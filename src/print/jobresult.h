// What rendering a print job came to, for the window's thread to report.
#pragma once

#include "print/jobplan.h"
#include "print/printcontrols.h"

#include <QString>
#include <optional>
#include <vector>

namespace vx {

enum class PrintOutcome {
    Refused, // ended before printing: an input was refused, a question cancelled
    Failed,  // the output could not be begun or written
    Printed, // the document was ended: every sheet, or up to STOP or the file's end
};

// The records of the data file a job until its end left at the most sheets a job prints,
// numbered from 1.
struct RecordRange
{
    qint64 first = 0;
    qint64 last = 0;
};

struct JobResult
{
    PrintOutcome outcome = PrintOutcome::Refused;
    // The controls as the job wrote them back: one sheet again, no data file after the
    // data ended or STOP.
    PrintControls controls;
    // The planning's notices first, then the rendering's, in the order they were found.
    std::vector<JobNotice> notices;
    int beeps = 0; // numbering starts that could not be counted
    int labelsPrinted = 0;
    int pagesPrinted = 0;
    qint64 labelCounter = 0; // label positions taken up in all
    // The data file's records whose labels were all sent, counted from the first printed: a
    // record stopped part-way through its copies is not one of them.
    qint64 wholeRecords = 0;
    QString error;           // why the output failed, when the outcome is Failed
    std::optional<RecordRange> unprinted;
};

} // namespace vx
