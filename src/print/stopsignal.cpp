// The signals' handler notes the stop in a lock-free flag, the one thing a handler may do.
#include "print/stopsignal.h"

#include <atomic>
#include <csignal>

namespace vx {

namespace {

std::atomic_bool raisedFlag = false;
static_assert(std::atomic_bool::is_always_lock_free);
int depth = 0; // the instances living: the first one installs the handler

struct sigaction previousInt, previousTerm;

void noteStop(int signal)
{
    if (raisedFlag.exchange(true)) {
        // Asked twice: the user means it.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

StopOnSignal::StopOnSignal()
{
    if (depth++ > 0)
        return; // within one already: a stop asked before counts
    raisedFlag = false;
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
