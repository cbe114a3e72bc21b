/*
 * Records which thread is the main one and passes calls to it through the UI queue.
 * RegisterMainThread must come first: until then no thread counts as main and calls are refused.
 * Waiting callers are released through an OpenOnceGate owned by the queued function, whether that
 * function runs or is dropped.
 */
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/main_thread_state.h"

#include <atomic>
#include <memory>
#include <thread>

#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/ui_queue.h"

namespace oxucore::threads {
namespace internal {

std::atomic<std::thread::id>& MainThreadID() {
    // A default thread id belongs to no running thread, so it stands for "not registered".
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace internal

using internal::MainThreadID;

void RegisterMainThread() {
    MainThreadID().store(std::this_thread::get_id());
}

bool MainThreadIsRegistered() {
    return MainThreadID().load() != std::thread::id();
}

bool CurrentThreadIsMainThread() {
    const auto main = MainThreadID().load();
    return main != std::thread::id() && main == std::this_thread::get_id();
}

bool AsyncCallFromMainThread(boost::function<void()> call, uint32_t) {
    if (MainThreadID().load() == std::thread::id()) return false;
    return messaging::QueueUICall(std::move(call));
}

// True means the call has run. False means it was not queued, was dropped, or had not finished
// within the limit; in the last case it may still run later.
bool CallFromMainThreadAndWait(boost::function<void()> call, int32_t limitMs) {
    // The main thread runs the call itself, since waiting for its own queue would block it.
    if (CurrentThreadIsMainThread()) {
        RunTask(call, "oxucore::threads::CallFromMainThreadAndWait call");
        return true;
    }
    // Everything the call touches lives in the bound function, so a call
    // that runs after the wait gave up finds it all still there.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    auto holder = std::make_shared<OpenOnceGate>();
    const std::weak_ptr<Gate> gate = holder->GetGate();
    const bool queued = AsyncCallFromMainThread(
        [call = std::move(call), ran, holder] {
            RunTask(call, "oxucore::threads::CallFromMainThreadAndWait call");
            // Set before the gate opens, so a waiter released by Open sees true.
            ran->store(true);
            holder->Open();
        },
        0);
    // Leaves the queued function as the only owner. If it is destroyed without running, the
    // holder's destructor opens the gate; a reference kept here would leave the waiter blocked.
    holder.reset();
    if (!queued) return false;
    // A failed lock means the gate was already opened and let go, so there is nothing to wait for.
    if (auto g = gate.lock()) g->PassThrough(limitMs);
    return ran->load();
}

// Has an effect only when made on the main thread; active_ keeps that answer, so the destructor
// accepts calls again only if this object refused them.
MainThreadShutdown::MainThreadShutdown() : active_(CurrentThreadIsMainThread()) {
    if (active_) messaging::RefuseUICalls();
}

MainThreadShutdown::~MainThreadShutdown() {
    if (active_) messaging::AcceptUICalls();
}

}  // namespace oxucore::threads
