/*
 * Exercises a gate that threads wait at, first on one thread with no limit, a zero limit and a
 * timed one, then with several threads racing. The threaded tests wait without a limit, so a lost
 * wake-up shows as a hang rather than a failed expectation. A weak pointer to the gate shows when
 * its holder lets go of it.
 */
#include "platform/oxucore/gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using oxucore::threads::Gate;
using oxucore::threads::OpenOnceGate;

TEST(GateTest, ClosedGateTimesOutAndOpenGatePassesAtOnce) {
    Gate gate;
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_FALSE(gate.PassThrough(0));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(gate.PassThrough(20));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    gate.Open();
    EXPECT_TRUE(gate.PassThrough(0));
    EXPECT_TRUE(gate.PassThrough(Gate::kNoLimit));
    gate.Close();
    EXPECT_FALSE(gate.PassThrough(0));
    EXPECT_TRUE(Gate(true).PassThrough(0));
}

TEST(GateConcurrencyTest, OpenReleasesEveryWaiter) {
    Gate gate;
    std::atomic<int> passed{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            if (gate.PassThrough(Gate::kNoLimit)) ++passed;
        });
    // Some threads may reach the gate only after this call. They must still pass, because a gate
    // stays open until it is closed.
    gate.Open();
    for (auto& t : waiters) t.join();
    EXPECT_EQ(passed, 4);
}

TEST(GateConcurrencyTest, OpenOnceGateOpensOnceFromRacingOpeners) {
    auto holder = std::make_shared<OpenOnceGate>();
    std::weak_ptr<Gate> view = holder->GetGate();
    auto gate = view.lock();
    ASSERT_TRUE(gate);
    std::vector<std::thread> openers;
    for (int i = 0; i < 4; ++i) openers.emplace_back([holder] { holder->Open(); });
    for (auto& t : openers) t.join();
    EXPECT_TRUE(gate->PassThrough(0));
    // The local strong reference has to go first, or the weak pointer could not expire; the holder
    // itself is still alive here.
    gate.reset();
    EXPECT_TRUE(view.expired()) << "an opened gate is no longer held by its holder";
}

TEST(GateConcurrencyTest, DroppedHolderReleasesWaiterInsteadOfLeavingItAtTheDoor) {
    auto holder = std::make_shared<OpenOnceGate>();
    auto gate = holder->GetGate().lock();
    // The move gives the thread the only reference to the holder, so the reset destroys it there,
    // possibly while this thread is already waiting.
    std::thread dropper([h = std::move(holder)]() mutable { h.reset(); });
    EXPECT_TRUE(gate->PassThrough(Gate::kNoLimit));
    dropper.join();
}

}  // namespace
