#pragma once
// oxucore::threads::PeerWait: the waits of one job (a listing, an import) on
// a peer that answers by opening a gate (the live link), ending early when
// the job is aborted or the process starts shutting down.
//
// Shutting down means an executor's shut-down wait (AsyncExecutor::
// WaitForShutdown, which raises a PeerWaitShutdown for as long as it waits):
// the workers it waits for may be waiting on a peer that will never answer.
// From the moment one starts, every wait of a job begun before or during it
// ends, and so does every later wait of that job, at once: a job that was
// told to stop does not start waiting again. A job begun after the shut-down
// waits normally.
//
// Otherwise there is no time limit: a wait of a job that is neither aborted
// nor shut down lasts as long as the peer takes.
//
// A job's waits run on the thread that waits; its abort test is called on
// that thread, every few milliseconds while a wait lasts. Whatever the peer
// delivers after a wait ended early must not be read by the waiter: the
// completion writes only state that it shares with the waiter.

#include <cstdint>

#include <boost/function.hpp>

#include "platform/oxucore/gate.h"

namespace oxucore::threads {

class PeerWait {
  public:
    // `aborted` (may be empty: never) tells whether the job was aborted.
    explicit PeerWait(boost::function<bool()> aborted = {});
    PeerWait(const PeerWait&) = delete;
    PeerWait& operator=(const PeerWait&) = delete;

    // Blocks until `gate` is open and answers true; answers false as soon as
    // the job is aborted or shut down, and from then on at every call.
    bool PassThrough(const Gate& gate);
    // Whether a wait of this job ended early.
    bool Ended() const { return ended_; }

  private:
    bool ShouldEnd() const;

    boost::function<bool()> aborted_;
    uint64_t shutdownsBefore_;
    bool ended_ = false;
};

// While one lives, the process is shutting down for every PeerWait. Any
// thread; several may live at once.
class PeerWaitShutdown {
  public:
    PeerWaitShutdown();
    ~PeerWaitShutdown();
    PeerWaitShutdown(const PeerWaitShutdown&) = delete;
    PeerWaitShutdown& operator=(const PeerWaitShutdown&) = delete;
};

}  // namespace oxucore::threads
