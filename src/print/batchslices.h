// The command line's job printed by several processes side by side (--jobs): planned once
// here, cut into slices of whole sheets, each printed by this program, joined in order.
#pragma once

#include "common/appsettings.h"
#include "print/batchprint.h"
#include "print/jobslices.h"
#include "print/printcontrols.h"

#include <QTextStream>
#include <optional>

namespace vx {

class PrintJob;

// Prints the planned job in slices into output, when it can be cut and is large enough
// (or --jobs asks for it): the exit status. Nothing when this process is to render it.
// With --plan, writes the run folder instead and prints nothing. What the slices say is
// said after, but not what saidBefore (the planning here) said already.
std::optional<int> printInSlices(PrintJob &job, const BatchOptions &options,
                                 const AppSettings &settings, const PrintControls &planned,
                                 const QString &output, QTextStream &out, QTextStream &err,
                                 bool showProgress, const QString &saidBefore);

struct SliceStamp;
struct JobPlan;
// The stamp a slice of a run (--run-slice) puts in its PDF: what printed it, from what.
SliceStamp sliceStamp(const BatchOptions &options, const AppSettings &settings,
                      const JobPlan &plan);

// --join: checks the run folder's slices and joins them; the exit status.
int joinRunFolder(const BatchOptions &options, QTextStream &err);

} // namespace vx
