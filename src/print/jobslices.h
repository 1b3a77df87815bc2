// Cutting a planned job into slices of whole sheets (fronts with their backs), each printed
// by a process of its own with --records exactly as the whole job prints those records.
#pragma once

#include "print/jobplan.h"
#include "print/jobresult.h"
#include "print/printcontrols.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vx {

// A run of fewer labels than this prints faster in one process than in slices.
constexpr qint64 SlicedRunLabels = 5000;

// What a job prints, in the terms a slice is given: records (or, without a data file,
// labels) first to last of the whole run, the sheet's positions and the starting label.
struct JobSpan
{
    bool records = true; // a data file's records; false: labels of the form alone
    qint64 first = 1;
    qint64 last = 0;     // below first: nothing prints
    int positions = 1;   // labels a sheet (a roll: a page) holds
    int startLabel = 1;  // the first sheet's first position
    // Records a job until the file ends leaves at its most sheets, as one job says them.
    std::optional<RecordRange> beyond;

    qint64 count() const { return last >= first ? last - first + 1 : 0; }
    qint64 sheets() const { return (startLabel - 1 + count() + positions - 1) / positions; }
};

// One slice: the records (or labels) first to last on its sheets, from its starting label.
struct JobSlice
{
    qint64 first = 1;
    qint64 last = 0;
    int startLabel = 1;
    int sheets = 0;
};

// The span of a planned job, its data file counted to the end of the range and left where
// it was; nothing for a job that cannot be cut (a continuous tape's pages follow their
// records' lengths, copies of a record take labels of their own), whose data is a
// workbook's sheet or a database's table, or whose file cannot be read again from where it
// stood.
std::optional<JobSpan> plannedSpan(JobPlan &plan, const PrintControls &planned);

// The span cut into at most `parts` slices of whole sheets, in order, as even as sheets go.
std::vector<JobSlice> sliceSpan(const JobSpan &span, int parts);

// The command line of a slice: the job's own arguments without its output, range, sheets,
// starting label and jobs, with the slice's in their place.
QStringList sliceArguments(const QStringList &arguments, const JobSpan &span,
                           const JobSlice &slice, const QString &output);

} // namespace vx
