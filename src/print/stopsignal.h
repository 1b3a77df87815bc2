// Ctrl+C (SIGINT) and SIGTERM ask a command-line job to stop where it is, as STOP does in
// the window: the pages printed so far are kept and the rest can be printed again.
#pragma once

namespace vx {

// While one lives, the first SIGINT or SIGTERM is only noted; the same signal again ends the
// process as it would. One made while another lives shares its note. The main thread's.
class StopOnSignal
{
public:
    StopOnSignal();
    ~StopOnSignal();
    StopOnSignal(const StopOnSignal &) = delete;
    StopOnSignal &operator=(const StopOnSignal &) = delete;

    // A stop was asked for since this began.
    bool raised() const;
};

} // namespace vx
