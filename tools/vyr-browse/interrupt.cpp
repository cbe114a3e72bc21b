#include "tools/vyr-browse/interrupt.h"

#include <atomic>
#include <csignal>

namespace vyrbrowse {
namespace {

std::atomic<bool> sInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnInterrupt(int) {
    sInterrupted.store(true);
}

}  // namespace

void CatchInterrupt() {
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    // The next interrupt takes the default action: a provider that does not
    // poll its abort state can still be stopped.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() {
    return sInterrupted.load();
}

}  // namespace vyrbrowse
