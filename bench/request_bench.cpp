// The cost of the asynchronous request path (make, post, run, build the
// message, queue a copy, deliver on the main thread) against the bare cost
// of posting a function to the same executor and hearing back on the main
// thread. Reported per batch as both rates and their ratio.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/fake_provider.h"

namespace {

using Clock = std::chrono::steady_clock;

// The time the library reports is for a whole batch: 2,560 us per iteration means 10 us per
// request.
constexpr int kBatch = 256;

// Counts each message whatever its type, so one listener serves both halves of an iteration. The
// count is a plain int because DeliverUntil runs the delivery on the thread that waits.
struct Counter : oxucore::messaging::Listener {
    void ReceiveMessage(const oxucore::messaging::Message&) override { ++received; }
    int received = 0;
};

struct Pong : oxucore::messaging::MessageImpl<Pong> {};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ContentRequestRoundTrip(benchmark::State& state) {
    // The thread running the benchmark takes the main-thread role, since it is the one that
    // delivers messages below. The library may call this function several times while it settles
    // the iteration count, so what is set up here is undone at the end.
    oxucore::threads::RegisterMainThread();
    auto* provider = new vyrtest::FakeProvider("com.vornic.Stravo.Trivial");
    provider->score = 100;
    Vyr::ProviderWrapper* wrapper = nullptr;
    {
        // The raw pointer stays usable after the move, which hands over ownership without
        // relocating the wrapper.
        auto owned = std::make_unique<Vyr::ProviderWrapper>(provider);
        wrapper = owned.get();
        Vyr::ProviderHost::RegisterProvider(std::move(owned));
    }
    Vyr::ProviderHost::Initialize();
    const auto station = oxucore::messaging::RegisterUniqueStation();
    Counter counter;
    oxucore::messaging::AddListener(station, &counter);
    auto executor = Vyr::ProviderHost::GetHighPriorityProviderExecutor();

    double requestSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        counter.received = 0;
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            wrapper->RequestContent(u"fake:trivial", any_value_t(), {}, station, nullptr);
        oxucore::messaging::DeliverUntil([&] { return counter.received == kBatch; }, 10000);
        const auto requests = Clock::now() - start;

        // The wait tests for equality with kBatch. Left at 256 from the first half, the count
        // would satisfy it before any Pong arrived, or run past it.
        counter.received = 0;
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            executor->Post(
                [station] { oxucore::messaging::PostMessageToUIThread(station, Pong(), false); },
                0);
        oxucore::messaging::DeliverUntil([&] { return counter.received == kBatch; }, 10000);
        const auto bare = Clock::now() - start;

        requestSeconds += Seconds(requests);
        bareSeconds += Seconds(bare);
        // Only the request half counts as the benchmark's time; the bare half shows up solely in
        // the counters.
        state.SetIterationTime(Seconds(requests));
    }
    const double batches = double(state.iterations());
    state.counters["requests/s"] = kBatch * batches / requestSeconds;
    state.counters["bare posts/s"] = kBatch * batches / bareSeconds;
    // Both halves handle the same number of messages, so the ratio of total times is also the
    // ratio per message: 0.6 s against 0.2 s gives 3.
    state.counters["cost ratio"] = requestSeconds / bareSeconds;
    state.SetItemsProcessed(int64_t(kBatch * batches));

    // The counter lives on this stack frame, so it must be unregistered before the function
    // returns.
    oxucore::messaging::RemoveListener(station, &counter);
    oxucore::messaging::DisposeStation(station);
    Vyr::ProviderHost::Shutdown();
    oxucore::threads::ResetMainThread();
}
BENCHMARK(BM_ContentRequestRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
