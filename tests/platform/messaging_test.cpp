/*
 * Checks message ids, posting and delivery to stations, and the rules for listeners that come and
 * go. PostMessageToUIThread queues a message under a station name; the main thread, here the test
 * thread, pumps the queue with DeliverOne, DeliverAll or DeliverUntil, which pass the message to
 * that station's listeners. DeliverToStation skips the queue and calls the listeners directly.
 * Stations and their listeners are known to the whole process, so a listener has to be removed
 * before it is destroyed. MessageRecorder serves as a listener that keeps what it receives.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/oxucore/message.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"

// A named namespace, so the run-time type names below are the plain
// "N7msgtest4PingE" form that message ids are hashed from.
namespace msgtest {

// The id is hashed from the type's name, so renaming Ping or moving it to another namespace
// changes the id and breaks the literals in the id tests.
struct Ping : oxucore::messaging::MessageImpl<Ping> {
    explicit Ping(int n, std::shared_ptr<int> payload = nullptr) : n(n), payload(payload) {}
    int n;
    // Its use count shows how many copies of a message exist: a copied Ping shares the pointer, a
    // moved one hands it on.
    std::shared_ptr<int> payload;
};

struct Pong : oxucore::messaging::MessageImpl<Pong> {
    std::string text;
};

}  // namespace msgtest

namespace {

using msgtest::Ping;
using msgtest::Pong;
using oxucore::messaging::HashMessageTypeNameToMessageID;
using oxucore::messaging::Listener;
using oxucore::messaging::Message;
using oxucore::messaging::PostMessageToUIThread;
using oxucore::utility::ImmutableString;
namespace messaging = oxucore::messaging;

const ImmutableString kStation("Test.station");

// Lists the numbers of the received Pings in order of arrival and passes over other messages, so
// Ping 1, Pong, Ping 3 gives {1, 3}.
std::vector<int> Numbers(const vyrtest::MessageRecorder& recorder) {
    std::vector<int> numbers;
    for (const Ping* ping : recorder.All<Ping>()) numbers.push_back(ping->n);
    return numbers;
}

TEST(MessageIDTest, HashOfTypeNameTextIsFixedAndNeverZero) {
    struct Case {
        const char* name;
        uint32_t id;
    };
    // FNV-1a values of the name texts, worked out independently.
    for (const Case& c : {Case{"N3Vyr17GetContentMessageE", 0xa469c564u},
                          Case{"N3Vyr24GetDefaultContentMessageE", 0xf4b8c51bu},
                          Case{"a", 0xe40c292cu}, Case{"", 0x811c9dc5u}}) {
        SCOPED_TRACE(c.name);
        // FNV-1a starts from 0x811c9dc5 and, byte by byte, xors the byte in and multiplies by
        // 0x01000193. The empty name therefore gives the start value itself, and "a" gives
        // (0x811c9dc5 ^ 0x61) * 0x01000193 = 0xe40c292c in 32 bits.
        EXPECT_EQ(HashMessageTypeNameToMessageID(c.name), c.id);
    }
}

TEST(MessageIDTest, IdIsTheHashOfTheRunTimeTypeNameAndSharedByEveryCopy) {
    EXPECT_EQ(Ping::ID(), HashMessageTypeNameToMessageID("N7msgtest4PingE"));
    EXPECT_EQ(Pong::ID(), HashMessageTypeNameToMessageID("N7msgtest4PongE"));
    EXPECT_NE(Ping::ID(), Pong::ID());
    Ping a(1), b(2);
    EXPECT_EQ(a.GetMessageID(), b.GetMessageID());
    EXPECT_EQ(a.Clone()->GetMessageID(), Ping::ID());
    EXPECT_EQ(static_cast<Ping&>(*a.Clone()).n, 1);
}

TEST(MessageIDConcurrencyTest, RacingFirstUsesAgreeOnTheId) {
    std::vector<std::thread> threads;
    // Sized in advance, so that a thread writes its own slot and needs no lock; the slots are read
    // after the joins.
    std::vector<uint32_t> seen(8);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Pong().GetMessageID(); });
    for (auto& t : threads) t.join();
    for (uint32_t id : seen) EXPECT_EQ(id, HashMessageTypeNameToMessageID("N7msgtest4PongE"));
}

class MessagingTest : public vyrtest::PlatformTest {};

TEST_F(MessagingTest, DeliversInPostingOrderAsCopies) {
    vyrtest::MessageRecorder recorder(kStation);
    auto payload = std::make_shared<int>(5);
    {
        Ping first(1, payload);
        PostMessageToUIThread(kStation, first, false);
        Pong second;
        second.text = "between";
        PostMessageToUIThread(kStation, second, false);
        PostMessageToUIThread(kStation, Ping(3), true);
        first.n = 99;  // the queued copy is not the poster's message
    }
    // The local message first is destroyed by now, so the 2 is made up of the test's own pointer
    // and the one in the queue.
    EXPECT_EQ(payload.use_count(), 2) << "the queued copy holds the payload";
    EXPECT_EQ(recorder.Count(), 0u) << "nothing is delivered before the main thread pumps";
    EXPECT_EQ(messaging::PendingUIItemCount(), 3u);

    EXPECT_TRUE(messaging::DeliverOne());
    EXPECT_EQ(Numbers(recorder), std::vector<int>({1}));
    EXPECT_EQ(messaging::DeliverAll(), 2u);
    EXPECT_EQ(recorder.IDs(), std::vector<uint32_t>({Ping::ID(), Pong::ID(), Ping::ID()}));
    EXPECT_EQ(Numbers(recorder), std::vector<int>({1, 3}));
    EXPECT_EQ(recorder.Last<Pong>()->text, "between");
    // An empty queue gives false instead of waiting for a message.
    EXPECT_FALSE(messaging::DeliverOne());
}

// Takes a delivered Ping when it is the only listener; counts plain receipts.
struct PingTaker : Listener {
    void ReceiveMessage(const Message& message) override {
        // The cast is unchecked, so a station this listens to may be sent Pings and nothing else.
        received.push_back(static_cast<const Ping&>(message));
    }
    void TakeMessage(Message& message) override {
        taken.push_back(std::move(static_cast<Ping&>(message)));
    }
    std::vector<Ping> received;
    std::vector<Ping> taken;
};

TEST_F(MessagingTest, AHandedOverMessageIsQueuedAndTakenByItsOnlyListenerWithoutACopy) {
    PingTaker taker;
    messaging::AddListener(kStation, &taker);
    auto payload = std::make_shared<int>(5);
    Ping ping(7, payload);
    // std::move leaves ping without its payload. A copy made on the way would bring the count
    // below to 3.
    PostMessageToUIThread(kStation, std::move(ping), false);
    EXPECT_EQ(payload.use_count(), 2) << "the queue holds the message itself, not a copy";
    EXPECT_EQ(messaging::DeliverAll(), 1u);
    ASSERT_EQ(taker.taken.size(), 1u);
    EXPECT_TRUE(taker.received.empty());
    EXPECT_EQ(taker.taken[0].n, 7);
    EXPECT_EQ(taker.taken[0].payload, payload);
    EXPECT_EQ(taker.taken[0].GetMessageID(), Ping::ID());
    // A message its poster keeps is never taken from, even by an only listener.
    const Ping kept(9, payload);
    messaging::DeliverToStation(kStation, kept);
    ASSERT_EQ(taker.received.size(), 1u);
    EXPECT_EQ(kept.payload, payload);
    messaging::RemoveListener(kStation, &taker);
}

TEST_F(MessagingTest, AMessageWithSeveralListenersIsTakenByNone) {
    PingTaker first, second;
    messaging::AddListener(kStation, &first);
    messaging::AddListener(kStation, &second);
    auto payload = std::make_shared<int>(5);
    // If the first listener took the message, the second would find the payload gone; with two
    // listeners both get ReceiveMessage and share it.
    PostMessageToUIThread(kStation, Ping(8, payload), false);
    messaging::DeliverAll();
    for (PingTaker* taker : {&first, &second}) {
        EXPECT_TRUE(taker->taken.empty());
        ASSERT_EQ(taker->received.size(), 1u);
        EXPECT_EQ(taker->received[0].n, 8);
        EXPECT_EQ(taker->received[0].payload, payload);
    }
    messaging::RemoveListener(kStation, &first);
    messaging::RemoveListener(kStation, &second);
}

TEST_F(MessagingTest, MessageForStationWithoutListenerIsDroppedAndTraced) {
    oxucore::debug::TraceCapture trace;
    vyrtest::MessageRecorder elsewhere(ImmutableString("Other.station"));
    PostMessageToUIThread(kStation, Ping(1), false);
    // The item counts as delivered although no listener got it.
    EXPECT_EQ(messaging::DeliverAll(), 1u);
    EXPECT_TRUE(trace.Contains("Messaging", "\"Test.station\": no listener"));
    EXPECT_EQ(elsewhere.Count(), 0u);
}

TEST_F(MessagingTest, ListenerAddedBeforeItsStationExistsAndKeptAfterDisposal) {
    vyrtest::MessageRecorder early(kStation);
    EXPECT_FALSE(messaging::IsStationRegistered(kStation));
    // With a null listener this registers the station and adds nobody; early is still listening
    // from before.
    messaging::RegisterStation(kStation, nullptr);
    EXPECT_TRUE(messaging::IsStationRegistered(kStation));
    PostMessageToUIThread(kStation, Ping(1), false);
    // Ping 1 is still queued at this point. It and Ping 2, posted after the disposal, both arrive,
    // so disposing of a station removes neither its queued messages nor its listeners.
    messaging::DisposeStation(kStation);
    EXPECT_FALSE(messaging::IsStationRegistered(kStation));
    PostMessageToUIThread(kStation, Ping(2), false);
    messaging::DeliverAll();
    EXPECT_EQ(Numbers(early), std::vector<int>({1, 2}));
}

TEST_F(MessagingTest, UniqueStationsDifferAndRegisterStationAddsItsListener) {
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) {
        const auto station = messaging::RegisterUniqueStation();
        EXPECT_TRUE(messaging::IsStationRegistered(station));
        names.insert(station.str());
    }
    EXPECT_EQ(names.size(), 5u);

    struct Counter : Listener {
        int received = 0;
        void ReceiveMessage(const Message&) override { ++received; }
    } counter;
    messaging::RegisterStation(kStation, &counter);
    messaging::AddListener(kStation, &counter);  // a second add is no second delivery
    PostMessageToUIThread(kStation, Ping(1), false);
    messaging::DeliverAll();
    EXPECT_EQ(counter.received, 1);
}

// A listener that removes another one (or destroys it) while receiving: the
// removed listener must not be called with the message being delivered.
TEST_F(MessagingTest, ListenerRemovedDuringDeliveryIsNotCalled) {
    struct Remover : Listener {
        std::unique_ptr<vyrtest::MessageRecorder> victim;
        int received = 0;
        void ReceiveMessage(const Message&) override {
            ++received;
            // Destroys the recorder in the middle of a delivery. On the second message victim is
            // already empty and the reset does nothing.
            victim.reset();
        }
    } remover;
    messaging::AddListener(kStation, &remover);
    remover.victim = std::make_unique<vyrtest::MessageRecorder>(kStation);
    PostMessageToUIThread(kStation, Ping(1), false);
    PostMessageToUIThread(kStation, Ping(2), false);
    messaging::DeliverAll();
    // Both messages arrive, so removing a listener during a delivery doesn't stop the later ones.
    EXPECT_EQ(remover.received, 2);
}

TEST_F(MessagingTest, AListenerDestroyedStillListeningIsRemovedAndTheBrokenRuleTraced) {
    oxucore::debug::TraceCapture trace;
    {
        struct Forgetful : Listener {
            void ReceiveMessage(const Message&) override {}
        } forgetful;
        messaging::AddListener(kStation, &forgetful);
    }
    EXPECT_TRUE(
        trace.Contains("Messaging", "destroyed still listening to station \"Test.station\""));
    // Drops the earlier text, so that the check below can match nothing but output of the next
    // delivery.
    trace.Clear();
    messaging::DeliverToStation(kStation, Ping(1));
    EXPECT_TRUE(trace.Contains("Messaging", "no listener"));
}

// Listeners that follow the rule (remove themselves in their own destructor)
// are destroyed while another thread delivers to them: none is called once
// its destruction began, and the thread sanitizer sees no race on the object.
TEST(ListenerConcurrencyTest, ADerivedListenerRemovingItselfIsNeverCalledHalfDestroyed) {
    const ImmutableString station("Test.racingstation");
    // Outlives each listener, so that what happened can be read afterwards.
    struct Seen {
        std::atomic<bool> removed{false};
        std::atomic<bool> calledAfterRemoval{false};
        std::atomic<int> received{0};
    };
    struct Ruled : Listener {
        Ruled(const ImmutableString& station, Seen& seen) : station(station), seen(seen) {
            messaging::AddListener(station, this);
        }
        ~Ruled() override {
            // Must come first, while the derived object is whole, and has to wait for a delivery
            // now running in this listener. Left to the base destructor, ReceiveMessage could
            // still run after the derived members were destroyed.
            messaging::RemoveListener(station, this);
            // Set after RemoveListener has returned, so a ReceiveMessage that finds it true was
            // called too late.
            seen.removed = true;
        }
        void ReceiveMessage(const Message&) override {
            if (seen.removed) seen.calledAfterRemoval = true;
            ++seen.received;
        }
        const ImmutableString station;
        Seen& seen;
    };
    std::atomic<bool> stop{false};
    std::thread deliverer([&] {
        while (!stop) messaging::DeliverToStation(station, Ping(1));
    });
    for (int i = 0; i < 200; ++i) {
        Seen seen;
        {
            Ruled listener(station, seen);
            // Destroyed while deliveries run: once one has reached it.
            while (seen.received == 0) std::this_thread::yield();
        }
        EXPECT_FALSE(seen.calledAfterRemoval) << i;
    }
    // The deliverer uses stop and station by reference and has to end before they go.
    stop = true;
    deliverer.join();
}

TEST_F(MessagingTest, ThrowingListenerIsTracedAndTheOthersStillReceive) {
    oxucore::debug::TraceCapture trace;
    struct Thrower : Listener {
        void ReceiveMessage(const Message&) override { throw std::runtime_error("bad payload"); }
    } thrower;
    messaging::AddListener(kStation, &thrower);
    vyrtest::MessageRecorder recorder(kStation);
    PostMessageToUIThread(kStation, Ping(1), false);
    EXPECT_NO_THROW(messaging::DeliverAll());
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_TRUE(trace.Contains("Exception", "bad payload"));
}

TEST_F(MessagingTest, PumpingOffTheMainThreadIsRefused) {
    bool threw = false;
    std::thread other([&] {
        // Caught inside the thread, because an exception that leaves a thread's function ends the
        // process.
        try {
            messaging::DeliverOne();
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    other.join();
    EXPECT_TRUE(threw);
}

TEST_F(MessagingTest, DeliverUntilGivesUpAtItsLimit) {
    vyrtest::MessageRecorder recorder(kStation);
    PostMessageToUIThread(kStation, Ping(1), false);
    // The one message there is gets delivered; the wait for a second then ends at the limit with
    // false.
    EXPECT_FALSE(messaging::DeliverUntil([&] { return recorder.Count() == 2; }, 20));
    EXPECT_EQ(recorder.Count(), 1u);
    // The condition is tested before the limit, so a limit of 0 succeeds when the condition
    // already holds.
    EXPECT_TRUE(messaging::DeliverUntil([] { return true; }, 0));
}

TEST_F(MessagingTest, DeliverUntilConcurrencyWaitsForMessagesFromWorkers) {
    vyrtest::MessageRecorder recorder(kStation);
    constexpr int kThreads = 4, kEach = 50;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t] {
            // The number holds poster and position: the last message of poster 3 is 3 * 1000 + 49
            // = 3049. This works as long as kEach is at most 1000.
            for (int i = 0; i < kEach; ++i)
                PostMessageToUIThread(kStation, Ping(t * 1000 + i), false);
        });
    EXPECT_TRUE(
        messaging::DeliverUntil([&] { return recorder.Count() == kThreads * kEach; }, 5000));
    for (auto& t : posters) t.join();
    // Each poster's messages arrive in the order it posted them.
    std::vector<int> last(kThreads, -1);
    // n / 1000 gives the poster and n % 1000 the position. Starting from -1 lets position 0 pass,
    // and strict growth rules out a message that came twice or too late.
    for (int n : Numbers(recorder)) {
        EXPECT_GT(n % 1000, last[n / 1000]);
        last[n / 1000] = n % 1000;
    }
}

}  // namespace
