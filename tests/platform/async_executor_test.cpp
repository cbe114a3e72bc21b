/*
 * Exercises the executors behind the AsyncExecutor interface: the process-wide I/O pool, and
 * sub-executors that pass their tasks to a parent while limiting how many run at once. Tests on
 * real threads hold tasks at a Gate, count them with atomics and poll with Eventually, since
 * nothing tells the test when a worker gets to a task. Tests with a ManualExecutor run tasks by
 * explicit calls instead, so their order and counts can be checked exactly. The fixtures reset the
 * shared pool after each test.
 */
#include "platform/oxucore/async_executor.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/oxucore/gate.h"
#include "platform/oxucore/trace.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/manual_executor.h"

namespace {

using oxucore::threads::AsyncExecutor;
using oxucore::threads::CreateIOBoundExecutor;
using oxucore::threads::CreateSubExecutor;
using oxucore::threads::Gate;
using Executor = boost::shared_ptr<AsyncExecutor>;

// Polls `condition` for up to two seconds; a test that waits longer has failed.
// The bound only ends a broken run: wide, so that a slow or loaded machine
// (a sanitizer build beside other builds) never fails a working one.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ExecutorConcurrencyTest : public ::testing::Test {
  protected:
    // The pool outlives a test unless it is reset; without this the next test would be handed the
    // same pool, with whatever tasks it still holds.
    void TearDown() override { oxucore::threads::ResetIOBoundExecutor(); }
};

// Holds a factory rather than an executor, so the pool is made inside the running test and not
// during static initialisation, and each test gets one that the last TearDown has not shut down.
struct ExecutorKind {
    const char* name;
    std::function<Executor()> make;
};

void PrintTo(const ExecutorKind& kind, std::ostream* os) {
    *os << kind.name;
}

const ExecutorKind kPool{"IOBoundPool", [] { return CreateIOBoundExecutor(); }};
const ExecutorKind kSub1{"SubExecutorWidth1",
                         [] { return CreateSubExecutor(CreateIOBoundExecutor(), 1); }};
const ExecutorKind kSub3{"SubExecutorWidth3",
                         [] { return CreateSubExecutor(CreateIOBoundExecutor(), 3); }};

class ExecutorKindConcurrencyTest : public ExecutorConcurrencyTest,
                                    public ::testing::WithParamInterface<ExecutorKind> {};

TEST_F(ExecutorConcurrencyTest, IOBoundExecutorIsOneProcessWidePool) {
    auto a = CreateIOBoundExecutor();
    EXPECT_EQ(a, CreateIOBoundExecutor());
    EXPECT_GE(a->Width(), 1);
    oxucore::threads::ResetIOBoundExecutor();
    EXPECT_FALSE(a->Post([] {}, 0)) << "a reset pool is shut down";
    // The variable a still owns the old pool, so the new one cannot get the same address by
    // chance.
    EXPECT_NE(a, CreateIOBoundExecutor());
}

TEST_F(ExecutorConcurrencyTest, SubExecutorWidthZeroOrLessIsTheParentsWidth) {
    auto parent = boost::make_shared<vyrtest::ManualExecutor>(3);
    EXPECT_EQ(CreateSubExecutor(parent, 0)->Width(), 3);
    EXPECT_EQ(CreateSubExecutor(parent, -1)->Width(), 3);
    EXPECT_EQ(CreateSubExecutor(parent, 2)->Width(), 2);
    auto widthless = boost::make_shared<vyrtest::ManualExecutor>(0);
    EXPECT_EQ(CreateSubExecutor(widthless, -1)->Width(), 1) << "a width of 0 would never run";
    EXPECT_THROW(CreateSubExecutor(nullptr, 1), std::invalid_argument);
}

TEST_P(ExecutorKindConcurrencyTest, RunsEveryPostedTaskOnAWorker) {
    auto executor = GetParam().make();
    std::atomic<int> ran{0};
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(executor->Post(
            [&] {
                // Set before ran is raised, so once ran reads 50 every task has made this check.
                if (std::this_thread::get_id() == caller) onCaller = true;
                ++ran;
            },
            0));
    EXPECT_TRUE(Eventually([&] { return ran == 50; }));
    EXPECT_FALSE(onCaller);
    EXPECT_FALSE(executor->Post(AsyncExecutor::Task(), 0)) << "an empty task is refused";
}

TEST_P(ExecutorKindConcurrencyTest, NoTaskExceptionReachesTheWorker) {
    auto executor = GetParam().make();
    oxucore::debug::TraceCapture trace;
    std::atomic<int> after{0};
    executor->Post([] { throw std::runtime_error("listing failed"); }, 0);
    // Not derived from std::exception, so it has no what() and must be traced under the generic
    // text.
    executor->Post([] { throw 42; }, 0);
    // One task more than there are slots, e.g. 4 at width 3, so at least one slot has to take two.
    for (int i = 0; i < executor->Width() + 1; ++i) executor->Post([&] { ++after; }, 0);
    ASSERT_TRUE(Eventually([&] { return after == executor->Width() + 1; }))
        << "the workers survive a throwing task";
    EXPECT_TRUE(Eventually([&] { return trace.Contains("Exception", "listing failed"); }));
    EXPECT_TRUE(Eventually([&] { return trace.Contains("Exception", "unknown exception"); }));
}

// Holds the first tasks at a gate so the executor is full, then queues more:
// Shutdown must drop the queued ones unrun and WaitForShutdown must not
// return before the held ones have finished.
TEST_P(ExecutorKindConcurrencyTest, ShutdownDiscardsQueuedAndWaitsForRunning) {
    auto executor = GetParam().make();
    const int width = executor->Width();
    Gate release;
    std::atomic<int> started{0}, finished{0}, queuedRan{0};
    for (int i = 0; i < width; ++i)
        executor->Post(
            [&] {
                ++started;
                release.PassThrough(Gate::kNoLimit);
                // Keeps tasks unfinished for a moment after the gate opens, so a WaitForShutdown
                // that returned early would find finished below width.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ++finished;
            },
            0);
    // Every slot must be taken before more is posted, or a later task could start at once instead
    // of queueing.
    ASSERT_TRUE(Eventually([&] { return started == width; }));
    auto queuedState = std::make_shared<int>(0);
    for (int i = 0; i < 3; ++i) executor->Post([&, queuedState] { ++queuedRan; }, 0);
    // One reference here and one in each of the three queued closures; the count falls back to 1
    // only when all of them are destroyed.
    EXPECT_EQ(queuedState.use_count(), 4);

    executor->Shutdown();
    EXPECT_EQ(queuedState.use_count(), 1) << "queued tasks are destroyed by Shutdown";
    EXPECT_FALSE(executor->Post([] {}, 0));

    // What WaitForShutdown found finished when it returned: every held task,
    // whether it began waiting before the gate opened or after.
    std::atomic<bool> waiting{false};
    // A plain int is enough: the waiter writes it and join orders that write before the read
    // below.
    int finishedAtReturn = -1;
    std::thread waiter([&] {
        waiting = true;
        executor->WaitForShutdown();
        finishedAtReturn = finished;
    });
    ASSERT_TRUE(Eventually([&] { return bool(waiting); }));
    release.Open();
    waiter.join();
    EXPECT_EQ(finishedAtReturn, width) << "WaitForShutdown returned while tasks still ran";
    EXPECT_EQ(queuedRan, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExecutorKindConcurrencyTest, ::testing::Values(kPool, kSub1, kSub3),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutorConcurrencyTest, SubExecutorNeverRunsMoreThanItsWidth) {
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        auto executor = CreateSubExecutor(CreateIOBoundExecutor(), width);
        Gate release;
        std::atomic<int> running{0}, most{0}, done{0};
        // Three full rounds and one task over, e.g. 7 at width 2, so there are tasks left waiting
        // while the gate is closed.
        const int total = 3 * width + 1;
        for (int i = 0; i < total; ++i)
            executor->Post(
                [&] {
                    const int now = ++running;
                    // Raises most to now unless another task has stored as much; a failed exchange
                    // reloads seen. If now is 2 and another task stores 3 first, seen becomes 3
                    // and the loop ends.
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    release.PassThrough(Gate::kNoLimit);
                    --running;
                    ++done;
                },
                0);
        ASSERT_TRUE(Eventually([&] { return running == width; }));
        // `most` holds every start beyond the width, whenever it came.
        EXPECT_EQ(running, width) << "a task started beyond the width";
        release.Open();
        ASSERT_TRUE(Eventually([&] { return done == total; }));
        EXPECT_EQ(most, width);
    }
}

TEST_F(ExecutorConcurrencyTest, SubExecutorKeepsPostingOrderAtWidthOne) {
    auto executor = CreateSubExecutor(CreateIOBoundExecutor(), 1);
    std::mutex mutex;
    std::vector<int> order;
    for (int i = 0; i < 100; ++i)
        executor->Post(
            [&, i] {
                // Tasks run one at a time here, but the test thread reads order while they are
                // still running.
                std::lock_guard lock(mutex);
                order.push_back(i);
            },
            0);
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(mutex);
        return order.size() == 100;
    }));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST_F(ExecutorConcurrencyTest, ManualParentRunsSubExecutorTasksOneAtATimeInOrder) {
    auto manual = vyrtest::InstallManualExecutor();
    auto executor = CreateSubExecutor(CreateIOBoundExecutor(), 2);
    // Needs no lock, since the tasks run on this thread inside RunOne and RunAll.
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) executor->Post([&, i] { order.push_back(i); }, 0);
    EXPECT_EQ(manual->Pending(), 2u) << "one runner per slot of the width";
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(manual->RunOne());
    EXPECT_EQ(order, std::vector<int>({0}));
    // Counts the parent's tasks, not the sub-executor's: only 1 and 2 were left to record, yet
    // three runner turns were taken.
    EXPECT_EQ(manual->RunAll(), 3u);
    EXPECT_EQ(order, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(manual->Pending(), 0u);
    EXPECT_FALSE(manual->RunOne());
}

TEST_F(ExecutorConcurrencyTest, SubExecutorStopsWhenItsParentDropsItsWork) {
    auto manual = vyrtest::InstallManualExecutor();
    auto executor = CreateSubExecutor(manual, 1);
    auto state = std::make_shared<int>(0);
    EXPECT_TRUE(executor->Post([state] {}, 0));
    // At width 1 only one runner is handed to the parent, so this task waits in the sub-executor's
    // own queue and must be released from there too.
    EXPECT_TRUE(executor->Post([state] {}, 0));
    manual->Shutdown();
    EXPECT_EQ(state.use_count(), 1) << "tasks that can never run are not kept";
    EXPECT_FALSE(executor->Post([] {}, 0));
}

TEST_F(ExecutorConcurrencyTest, ManualExecutorAbsorbsTaskExceptions) {
    auto manual = vyrtest::InstallManualExecutor();
    oxucore::debug::TraceCapture trace;
    manual->Post([] { throw std::logic_error("bad state"); }, 0);
    EXPECT_NO_THROW(manual->RunOne());
    // RunOne has returned, so the trace is complete and needs no polling.
    EXPECT_TRUE(trace.Contains("Exception", "bad state"));
    EXPECT_EQ(manual->Posted(), 1u);
}

}  // namespace
