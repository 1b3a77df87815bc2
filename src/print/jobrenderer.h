// Rendering a planned print job: every label of every sheet into a page target, on any
// thread, asking nothing.
#pragma once

#include "print/jobplan.h"
#include "print/jobresult.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace vx {

class PageTarget;

// What the rendering calls, on its own thread, as it goes.
struct JobHooks
{
    // Called between sheets and labels.
    std::function<void()> yield;
    // The status box's text ("Now printing" ...); empty clears it.
    std::function<void(const QString &)> status;
    // A sheet begins: its number and how many are asked for.
    std::function<void(int sheet, int sheets)> sheetStarted;
    // Yield and show progress at most once in this many milliseconds; 0 yields at every
    // label.
    int yieldInterval = 0;
};

// Prints the plan into the target; stop, set from any thread, ends it before its next
// label. The plan is the rendering thread's from here on: what it holds (the open data
// file) is deleted on that thread. An exception while rendering (a page target out of
// memory) ends the job as failed with its reason.
JobResult renderJob(std::unique_ptr<JobPlan> plan, PageTarget &target,
                    const std::atomic_bool &stop, const JobHooks &hooks = {});

} // namespace vx
