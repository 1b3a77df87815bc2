// Planning a print job on the window's thread: every check and question, the copy of the
// form, the data file opened, and the target's own questions (a file's name).
#pragma once

#include "print/jobplan.h"
#include "print/printcontrols.h"

#include <memory>

namespace vx {

class FormDocument;
class PageTarget;
class Prompts;

// What planning came to: a plan to render, or none, the user having been told why (or
// having cancelled a question).
struct Planning
{
    std::unique_ptr<JobPlan> plan;
    // Refused because the range of records or labels starts past the end.
    bool rangePastEnd = false;
};

// Plans the job; the controls get what planning settles (the sheets asked for, the kind a
// data file was read as). The form is only read.
Planning planJob(const FormDocument &document, Prompts &prompts, PrintControls &controls,
                 PageTarget &target, const JobSettings &settings);

} // namespace vx
