/*
 * Holds one process-wide queue of messages and calls that any thread fills and the main thread
 * empties. Posting appends under the mutex and then wakes a waiting DeliverUntil. DeliverOne takes
 * the front item under the lock and runs it after letting go, and DeliverAll and DeliverUntil are
 * loops around it. A refusal count, kept under the same mutex, shuts out calls but not messages.
 */
#include "platform/oxucore/ui_queue.h"
#include "platform/oxucore/ui_queue_state.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"

namespace oxucore::messaging {
namespace internal {

UIQueue& UIQueueState() {
    static auto* queue = new UIQueue;  // workers may still post during exit
    return *queue;
}

}  // namespace internal

namespace {

using internal::UIQueueItem;
using Item = UIQueueItem;

internal::UIQueue& State() {
    return internal::UIQueueState();
}

void Push(Item item) {
    auto& q = State();
    {
        std::lock_guard lock(q.mutex);
        q.items.push_back(std::move(item));
    }
    q.posted.notify_all();
}

void RequireMainThread(const char* call) {
    if (!threads::CurrentThreadIsMainThread())
        throw std::logic_error(std::string(call) + " runs on the main thread only");
}

// A null message is what marks an item as a call, so an item must carry one or the other.
void Deliver(Item& item) {
    if (item.message)
        HandMessageToStation(item.station, *item.message);
    else
        threads::RunTask(item.call, "oxucore::threads::AsyncCallFromMainThread call");
}

}  // namespace

void PostMessageToUIThread(const utility::ImmutableString& station, const Message& message, bool) {
    Push({station, message.Clone(), {}});
}

void PostMessageToUIThread(const utility::ImmutableString& station,
                           std::unique_ptr<Message> message, bool) {
    // A null message is dropped here, since Deliver would take the item for a call.
    if (message) Push({station, std::move(message), {}});
}

bool DeliverOne() {
    RequireMainThread("oxucore::messaging::DeliverOne");
    auto& q = State();
    Item item;
    {
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return false;
        // The item leaves the queue before it runs, so a listener that pumps the queue itself gets
        // the next item and not this one again.
        item = std::move(q.items.front());
        q.items.pop_front();
    }
    Deliver(item);
    return true;
}

size_t DeliverAll() {
    size_t delivered = 0;
    while (DeliverOne()) ++delivered;
    return delivered;
}

bool DeliverUntil(const std::function<bool()>& condition, int32_t limitMs) {
    RequireMainThread("oxucore::messaging::DeliverUntil");
    // The condition may also change without a post (a worker finishing), so
    // an idle wait looks at it again every few milliseconds.
    constexpr auto kRecheck = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    auto& q = State();
    while (!condition()) {
        // Waiting items go first and the clock is read only once the queue is empty, so a limit of
        // 0 still delivers what is queued.
        if (DeliverOne()) continue;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::unique_lock lock(q.mutex);
        // The earlier of the two times wins: with 1 ms left the wait ends after 1 ms, not 2.
        q.posted.wait_until(lock, std::min(deadline, now + kRecheck),
                            [&] { return !q.items.empty(); });
    }
    return true;
}

size_t PendingUIItemCount() {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

bool QueueUICall(boost::function<void()> call) {
    if (!call) return false;
    auto& q = State();
    {
        std::lock_guard lock(q.mutex);
        // Tested under the lock that guards the push, so no call can slip in behind a
        // RefuseUICalls that has just cleared them.
        if (q.refusals > 0) return false;
        q.items.push_back({{}, nullptr, std::move(call)});
    }
    q.posted.notify_all();
    return true;
}

void RefuseUICalls() {
    auto& q = State();
    // Declared before the lock so that it is destroyed after the unlock: what a dropped call owns
    // may post to this queue when it is destroyed.
    std::deque<Item> dropped;
    std::lock_guard lock(q.mutex);
    // Refusals nest: only the step from 0 to 1 filters the queue, and two refusals need two
    // AcceptUICalls before calls are taken again.
    if (q.refusals++ > 0) return;
    std::deque<Item> kept;
    for (auto& item : q.items) (item.message ? kept : dropped).push_back(std::move(item));
    q.items.swap(kept);
}

void AcceptUICalls() {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    // An accept without a matching refusal leaves the count at 0, so it cannot cancel a later
    // refusal.
    if (q.refusals > 0) --q.refusals;
}

}  // namespace oxucore::messaging
