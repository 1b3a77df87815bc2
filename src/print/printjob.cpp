// The print job's three steps in turn: planned on the window's thread, rendered on any,
// reported on the window's thread again.
#include "print/printjob.h"

#include "print/jobplanner.h"
#include "print/pagetarget.h"

#include <utility>

namespace vx {

PrintJob::PrintJob(FormDocument &document, Prompts &prompts)
    : m_document(document), m_prompts(prompts)
{
}

PrintJob::~PrintJob() = default;

bool PrintJob::plan(PrintControls &controls, PageTarget &target)
{
    if (m_running)
        return false; // one job at a time
    m_running = true;
    m_stop = false;
    m_result = {};
    Planning planning = planJob(m_document, m_prompts, controls, target, m_settings);
    m_rangePastEnd = planning.rangePastEnd;
    m_plan = std::move(planning.plan);
    m_running = m_plan != nullptr;
    return m_running;
}

PrintOutcome PrintJob::render(PageTarget &target)
{
    if (!m_plan)
        return PrintOutcome::Refused; // nothing planned
    JobHooks hooks{yield, status, sheetStarted, m_yieldInterval};
    m_result = renderJob(std::move(m_plan), target, m_stop, hooks);
    m_running = false;
    return m_result.outcome;
}

void PrintJob::report()
{
    if (std::exchange(m_result.beeps, 0) > 0)
        m_prompts.beep();
    for (const JobNotice &n : std::exchange(m_result.notices, {}))
        m_prompts.message(n.text, {}, Prompts::Buttons::Ok, n.icon);
}

PrintOutcome PrintJob::run(PrintControls &controls, PageTarget &target)
{
    if (!plan(controls, target))
        return PrintOutcome::Refused;
    const PrintOutcome outcome = render(target);
    controls = m_result.controls;
    report();
    return outcome;
}

} // namespace vx
