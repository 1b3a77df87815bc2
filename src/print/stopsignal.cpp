// The signals' handler notes the stop in a lock-free flag, the one thing a handler may do.
#include "print/stopsignal.h"

#include <atomic>
#include <csignal>

namespace vx {

namespace {

std::atomic_bool raisedFlag = false;
static_assert(std::atomic_bool::is_always_lock_free);
std::atomic_int firstSignal = 0; // the signal that asked first
static_assert(std::atomic_int::is_always_lock_free);
int depth = 0; // the instances living: the first one installs the handler

struct sigaction previousInt, previousTerm;

void noteStop(int signal)
{
    int none = 0;
    if (firstSignal.compare_exchange_strong(none, signal) || none != signal) {
        raisedFlag = true;
        return;
    }
    // The same signal twice: the user means it. (A slice of a job stopped by Ctrl+C on the
    // terminal is also asked by its job with SIGTERM, and must still end its PDF.)
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

StopOnSignal::StopOnSignal()
{
    if (depth++ > 0)
        return; // within one already: a stop asked before counts
    raisedFlag = false;
    firstSignal = 0;
    struct sigaction action = {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

StopOnSignal::~StopOnSignal()
{
    if (--depth > 0)
        return;
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

bool StopOnSignal::raised() const { return raisedFlag.load(); }

} // namespace vx
