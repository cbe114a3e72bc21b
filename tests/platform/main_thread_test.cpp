/*
 * Checks how work is handed from other threads to the main thread, and what becomes of it when
 * that thread is slow or shutting down. Calls and messages go into one queue, which the main
 * thread empties with DeliverAll or DeliverUntil; here the test thread plays that part.
 * AsyncCallFromMainThread returns once the call is queued, while CallFromMainThreadAndWait blocks
 * until the call has run, its limit has passed or the call was dropped.
 */
#include "platform/oxucore/main_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/message.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"

namespace mainthreadtest {

struct Step : oxucore::messaging::MessageImpl<Step> {
    explicit Step(int n) : n(n) {}
    int n;
};

}  // namespace mainthreadtest

namespace {

using mainthreadtest::Step;
using oxucore::threads::AsyncCallFromMainThread;
using oxucore::threads::CallFromMainThreadAndWait;
using oxucore::threads::CurrentThreadIsMainThread;
using oxucore::utility::ImmutableString;
namespace messaging = oxucore::messaging;
namespace threads = oxucore::threads;

const ImmutableString kStation("Test.mainthread");

// Runs `work` on a thread of its own and waits for it.
template <class F>
void OnOtherThread(F work) {
    // Joining here lets callers capture their locals by reference and read the results without
    // atomics.
    std::thread(work).join();
}

// Waits (bounded) until something is queued for the main thread.
bool QueuedSoon(size_t count) {
    // Polls, and gives up after 2 seconds so that a hand-over that doesn't come fails the test
    // instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (messaging::PendingUIItemCount() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(MainThreadTest, OnlyTheRegisteredThreadIsMain) {
    // Uses no fixture, because the test has to begin with no main thread registered.
    threads::ResetMainThread();
    EXPECT_FALSE(CurrentThreadIsMainThread());
    EXPECT_FALSE(AsyncCallFromMainThread([] {}, 0)) << "no main thread: nobody would run it";
    threads::RegisterMainThread();
    EXPECT_TRUE(CurrentThreadIsMainThread());
    bool otherIsMain = true;
    OnOtherThread([&] { otherIsMain = CurrentThreadIsMainThread(); });
    EXPECT_FALSE(otherIsMain);
    threads::ResetMainThread();
    EXPECT_FALSE(CurrentThreadIsMainThread());
}

class MainThreadConcurrencyTest : public vyrtest::PlatformTest {};

TEST_F(MainThreadConcurrencyTest, HandedOverCallsRunOnTheMainThreadInOrderWithMessages) {
    vyrtest::MessageRecorder recorder(kStation);
    std::vector<int> order;
    bool ranOnMain = false;
    OnOtherThread([&] {
        messaging::PostMessageToUIThread(kStation, Step(1), false);
        EXPECT_TRUE(AsyncCallFromMainThread(
            [&] {
                ranOnMain = CurrentThreadIsMainThread();
                // Notes how many messages had arrived when the call ran: 1, because Step 1 was
                // queued before it and Step 2 after it.
                order.push_back(int(recorder.Count()));
            },
            0));
        messaging::PostMessageToUIThread(kStation, Step(2), false);
    });
    EXPECT_TRUE(order.empty()) << "a hand-over returns before the call runs";
    // Two messages and one call: both kinds count as items.
    EXPECT_EQ(messaging::DeliverAll(), 3u);
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(order, std::vector<int>({1})) << "the call ran after the first message only";
    EXPECT_EQ(recorder.Count(), 2u);
}

TEST_F(MainThreadConcurrencyTest, CallAndWaitOnTheMainThreadRunsAtOnce) {
    int ran = 0;
    // Nobody pumps the queue here and the limit is 0, so true with ran at 1 means the call ran
    // directly instead of being queued.
    EXPECT_TRUE(CallFromMainThreadAndWait([&] { ++ran; }, 0));
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadConcurrencyTest, CallAndWaitFromAWorkerReturnsOnceTheMainThreadRanIt) {
    auto result = std::make_shared<std::atomic<int>>(0);
    std::atomic<bool> answered{false}, answer{false};
    std::thread worker([&] {
        answer = CallFromMainThreadAndWait([result] { *result = 7; }, threads::Gate::kNoLimit);
        answered = true;
    });
    // The main thread has to pump before it joins: the worker waits without a limit, so joining
    // first would block both for ever.
    EXPECT_TRUE(messaging::DeliverUntil([&] { return answered.load(); }, 5000));
    worker.join();
    EXPECT_TRUE(answer);
    EXPECT_EQ(*result, 7);
}

// The waiter gives up before the main thread pumps; the call then runs late,
// after the waiting thread and its stack are gone. It must find everything it
// touches alive (AddressSanitizer reports it otherwise).
TEST_F(MainThreadConcurrencyTest, LateRunAfterTimeOutTouchesNothingFreed) {
    auto result = std::make_shared<std::atomic<int>>(0);
    bool answer = true;
    std::chrono::steady_clock::duration waited{};
    OnOtherThread([&] {
        const auto start = std::chrono::steady_clock::now();
        // The call owns a share of result, which keeps the number alive after this lambda has
        // returned.
        answer = CallFromMainThreadAndWait([result] { *result = 9; }, 20);
        waited = std::chrono::steady_clock::now() - start;
    });
    EXPECT_FALSE(answer) << "the wait ended by its limit";
    EXPECT_GE(waited, std::chrono::milliseconds(20));
    EXPECT_LT(waited, std::chrono::seconds(2));
    EXPECT_EQ(*result, 0);
    // Giving up doesn't take the call out of the queue: it is still there to be delivered.
    EXPECT_EQ(messaging::DeliverAll(), 1u);
    EXPECT_EQ(*result, 9) << "the late call still ran, on state it shares";
}

TEST_F(MainThreadConcurrencyTest, HandOverFailsAtOnceWhileShuttingDownAndQueuedCallsAreDropped) {
    vyrtest::MessageRecorder recorder(kStation);
    auto dropped = std::make_shared<int>(0);
    std::atomic<bool> waitAnswer{true};
    std::thread waiter([&] {
        waitAnswer = CallFromMainThreadAndWait([dropped] { ++*dropped; }, threads::Gate::kNoLimit);
    });
    // Makes sure the call is queued before the shut-down starts. Otherwise it could be refused at
    // once, and the drop would go untested.
    ASSERT_TRUE(QueuedSoon(1));
    messaging::PostMessageToUIThread(kStation, Step(1), false);
    {
        threads::MainThreadShutdown shutdown;
        waiter.join();  // released by the drop, not by a run
        EXPECT_FALSE(waitAnswer);
        EXPECT_EQ(dropped.use_count(), 1) << "the dropped call was destroyed";
        bool accepted = true;
        OnOtherThread([&] { accepted = AsyncCallFromMainThread([] {}, 0); });
        EXPECT_FALSE(accepted);
    }
    EXPECT_EQ(messaging::DeliverAll(), 1u) << "messages survive a shut-down";
    EXPECT_EQ(*dropped, 0);
    bool accepted = false;
    OnOtherThread([&] { accepted = AsyncCallFromMainThread([] {}, 0); });
    EXPECT_TRUE(accepted) << "hand-overs are taken again once the shut-down is over";
    // Runs the call just accepted, so that it isn't left in the queue.
    messaging::DeliverAll();
}

// The library's shut-down waits, on the main thread, for a worker that waits
// for the main thread: without the shut-down state this waits for ever.
TEST_F(MainThreadConcurrencyTest, ShutdownWaitOnMainThreadDoesNotDeadlockWithTaskWaitingForMain) {
    auto executor = threads::CreateSubExecutor(threads::CreateIOBoundExecutor(), 1);
    std::atomic<bool> taskAnswer{true};
    executor->Post([&] { taskAnswer = CallFromMainThreadAndWait([] {}, threads::Gate::kNoLimit); },
                   0);
    // Waits until the task's call is in the queue, so that the shut-down meets a task that already
    // depends on the main thread.
    ASSERT_TRUE(QueuedSoon(1));
    executor->Shutdown();
    executor->WaitForShutdown();
    EXPECT_FALSE(taskAnswer);
    EXPECT_EQ(messaging::PendingUIItemCount(), 0u);
}

}  // namespace
