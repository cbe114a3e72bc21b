#pragma once
// The main thread: the one thread registered as main (by the host at start,
// by a test's fixture), which pumps the UI queue (ui_queue.h).
//
// Work is handed to it from any thread with AsyncCallFromMainThread, which
// queues the call behind the messages already posted and returns at once;
// CallFromMainThreadAndWait also waits for the call, with a bound. A
// hand-over fails at once, queueing nothing, when no main thread is
// registered or while the main thread is shutting down (MainThreadShutdown).
// A call that runs late, after its waiter gave up, must touch only what it
// holds itself (shared state bound into it), never the waiter's stack.

#include <boost/function.hpp>
#include <cstdint>

namespace oxucore::threads {

// Makes the calling thread the main thread, in place of any earlier one.
void RegisterMainThread();
bool CurrentThreadIsMainThread();
// Whether some thread is registered as the main thread.
bool MainThreadIsRegistered();

// Answers whether the call was queued. No flag has a meaning yet: pass 0.
bool AsyncCallFromMainThread(boost::function<void()> call, uint32_t flags);

// On the main thread runs `call` at once. Elsewhere hands it over and blocks
// until it has run or `limitMs` milliseconds have passed (negative: no
// limit); a call dropped unrun (shut-down) ends the wait at once. Answers
// whether the call ran before the wait ended.
bool CallFromMainThreadAndWait(boost::function<void()> call, int32_t limitMs);

// While one lives on the main thread, the main thread is shutting down:
// hand-overs fail at once, and the calls already queued are dropped unrun,
// which ends their waits. Executors make one around a shut-down wait, which
// would otherwise wait for a worker that waits for the main thread. Made on
// another thread it does nothing.
class MainThreadShutdown {
  public:
    MainThreadShutdown();
    ~MainThreadShutdown();
    MainThreadShutdown(const MainThreadShutdown&) = delete;
    MainThreadShutdown& operator=(const MainThreadShutdown&) = delete;

  private:
    bool active_;
};

}  // namespace oxucore::threads
