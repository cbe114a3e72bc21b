#include "platform/oxucore/peer_wait.h"

#include <atomic>

namespace oxucore::threads {
namespace {

// How often a waiting job looks at its abort state and at shut-downs.
constexpr int32_t kPollMs = 10;

// Shut-downs begun so far, and those in progress.
std::atomic<uint64_t> gShutdownsBegun{0};
std::atomic<uint32_t> gShutdownsInProgress{0};

}  // namespace

PeerWait::PeerWait(boost::function<bool()> aborted)
    : aborted_(std::move(aborted)), shutdownsBefore_(gShutdownsBegun.load()) {
    if (gShutdownsInProgress.load() > 0) ended_ = true;
}

bool PeerWait::ShouldEnd() const {
    return gShutdownsInProgress.load() > 0 || gShutdownsBegun.load() != shutdownsBefore_ ||
           (aborted_ && aborted_());
}

bool PeerWait::PassThrough(const Gate& gate) {
    while (!ended_) {
        if (ShouldEnd()) {
            ended_ = true;
            break;
        }
        if (gate.PassThrough(kPollMs)) return true;
    }
    return false;
}

PeerWaitShutdown::PeerWaitShutdown() {
    gShutdownsInProgress.fetch_add(1);
    gShutdownsBegun.fetch_add(1);
}

PeerWaitShutdown::~PeerWaitShutdown() {
    gShutdownsInProgress.fetch_sub(1);
}

}  // namespace oxucore::threads
