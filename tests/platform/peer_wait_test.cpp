/*
 * Checks a wait on a gate that another thread opens, and how it ends early through an abort
 * condition or an executor's shutdown. The waits run in std::async threads, so the test can watch
 * one block and then end it from outside. A wait that has been ended stays ended.
 */
#include "platform/oxucore/peer_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/oxucore/async_executor.h"
#include "tests/support/platform_test.h"

namespace {

using oxucore::threads::Gate;
using oxucore::threads::PeerWait;
using oxucore::threads::PeerWaitShutdown;

// An upper bound, not a delay: wait_for returns as soon as the answer is there.
constexpr auto kPrompt = std::chrono::seconds(10);

class PeerWaitTest : public vyrtest::PlatformTest {};

TEST_F(PeerWaitTest, AnOpenGateIsPassedAtOnce) {
    Gate gate(true);
    PeerWait wait;
    EXPECT_TRUE(wait.PassThrough(gate));
    EXPECT_FALSE(wait.Ended());
}

TEST_F(PeerWaitTest, ConcurrencyAWaitLastsUntilThePeerOpens) {
    Gate gate;
    PeerWait wait;
    auto answered = std::async(std::launch::async, [&] { return wait.PassThrough(gate); });
    EXPECT_EQ(answered.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    gate.Open();
    ASSERT_EQ(answered.wait_for(kPrompt), std::future_status::ready);
    EXPECT_TRUE(answered.get());
}

// How a wait on a peer that never answers is ended from another thread.
struct EndCase {
    const char* name;
    bool abort;
    bool executorShutdown;
};

class PeerWaitEnds : public PeerWaitTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PeerWaitEnds, ConcurrencyAWaitOnAPeerThatNeverAnswersEnds) {
    Gate never;
    std::atomic<bool> aborted{false};
    // The waiting thread calls this condition while the test thread sets the flag, hence the
    // atomic.
    PeerWait wait([&] { return aborted.load(); });
    auto answered = std::async(std::launch::async, [&] { return wait.PassThrough(never); });
    EXPECT_EQ(answered.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    if (GetParam().abort) aborted = true;
    if (GetParam().executorShutdown) {
        // The executor and the wait are never handed to each other, so the shutdown must reach the
        // wait through state they share.
        auto executor = oxucore::threads::CreateIOBoundExecutor();
        executor->Shutdown();
        executor->WaitForShutdown();
    }
    ASSERT_EQ(answered.wait_for(kPrompt), std::future_status::ready);
    EXPECT_FALSE(answered.get());
    EXPECT_TRUE(wait.Ended());
    // A job told to stop does not wait again, even when the peer answers.
    aborted = false;
    // The gate is open and the flag is cleared, so only the remembered end can refuse.
    Gate open(true);
    EXPECT_FALSE(wait.PassThrough(open));
}

INSTANTIATE_TEST_SUITE_P(Peer, PeerWaitEnds,
                         ::testing::Values(EndCase{"Aborted", true, false},
                                           EndCase{"ExecutorShutDown", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shut-down lasts as long as the PeerWaitShutdown object's scope. The gate is open both times,
// so only the moment at which the wait was created makes the difference.
TEST_F(PeerWaitTest, AJobBegunDuringAShutDownDoesNotWaitAndOneBegunAfterDoes) {
    Gate open(true);
    {
        PeerWaitShutdown shutdown;
        PeerWait during;
        EXPECT_FALSE(during.PassThrough(open));
    }
    PeerWait after;
    EXPECT_TRUE(after.PassThrough(open));
}

}  // namespace
