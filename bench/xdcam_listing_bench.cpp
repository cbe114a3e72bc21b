// An XDCAM EX card and an XDCAM HD classic disc of 50, 500 and 5000 clips
// listed through the whole host path (RequestContent on the standard
// provider, the worker, the result message delivered through the UI queue),
// without and with the clips' companion files ("ExtraPath"), against a plain
// getdents64 read of the clip folders in the same run. On the card half the
// clips are pieces of two-clip takes with their take lists, so both ways of
// gathering companion files are timed. The ExtraPath benchmarks also report
// their ratio to the listing without it, timed in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "bench/support/generated_cards.h"
#include "bench/support/plain_peer.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/testing/service_hooks.h"
#include "providers/cards/xdcam/provider_xdcam.h"
#include "providers/cards/xdcamex/provider_xdcamex.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

// The disc, made once per size and removed at exit: the six entries of a
// classic disc, an Edit file, and every clip's metadata and media files with
// its entry (title and metadata file) in MEDIAPRO.XML.
class GeneratedDisc {
  public:
    explicit GeneratedDisc(int clips) {
        for (const char* folder : {"disc/Clip", "disc/Sub", "disc/General"}) dir_.MakeDir(folder);
        dir_.WriteFile("disc/DISCMETA.XML", "<DiscMeta/>");
        dir_.WriteFile("disc/ALIAS.XML", "<Alias/>");
        dir_.WriteFile("disc/Edit/E0001E01.SMI");
        std::string materials;
        for (int i = 0; i < clips; ++i) {
            const std::string clip = vyrbench::Numbered("C%04d", i);
            dir_.WriteFile("disc/Clip/" + clip + ".MXF", "mxf");
            dir_.WriteFile("disc/Clip/" + clip + "M01.XML", "<NonRealTimeMeta/>");
            materials += "<Material uri=\"./Clip/" + clip + ".MXF\" title=\"Shot " +
                         std::to_string(i) + "\"><RelevantInfo uri=\"./Clip/" + clip +
                         "M01.XML\" type=\"XML\"/></Material>\n";
        }
        dir_.WriteFile("disc/MEDIAPRO.XML", "<?xml version=\"1.0\"?>\n<MediaProfile><Contents>\n" +
                                                materials + "</Contents></MediaProfile>\n");
    }
    std::string path() const { return dir_ / "disc"; }

    static const GeneratedDisc& OfSize(int clips) {
        static std::map<int, std::unique_ptr<GeneratedDisc>> discs;
        auto& disc = discs[clips];
        if (!disc) disc = std::make_unique<GeneratedDisc>(clips);
        return *disc;
    }

  private:
    vyrtest::TempDir dir_;
};

// The names of `folder` and, with `descend`, of every folder in it.
size_t PlainRead(const std::string& folder, bool descend) {
    return vyrbench::PlainListing(folder, [&](int, const char* name) {
        if (name[0] == '.') return false;
        if (descend)
            vyrbench::PlainListing(folder + "/" + name, [](int, const char* entry) {
                benchmark::DoNotOptimize(entry[0]);
                return true;
            });
        return true;
    });
}

// The peer of the card: the names of the clip folder and of every clip
// folder in it.
size_t PlainCardRead(const std::string& card) {
    return PlainRead(card + "/BPAV/CLPR", true);
}

// The peer of the disc: the names of its clip folder.
size_t PlainDiscRead(const std::string& disc) {
    return PlainRead(disc + "/Clip", false);
}

// The library started as a host starts it, for the whole run; Xerces-C
// initialised first, as the host does.
class Host {
  public:
    Host() {
        xercesc::XMLPlatformUtils::Initialize();
        oxucore::threads::RegisterMainThread();
        Vyr::ProviderHost::Initialize();
        for (Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
            providers_[wrapper->GetIdentification()] = wrapper;
        station_ = oxucore::messaging::RegisterUniqueStation();
        oxucore::messaging::AddListener(station_, &listener_);
    }
    ~Host() {
        oxucore::messaging::RemoveListener(station_, &listener_);
        oxucore::messaging::DisposeStation(station_);
        Vyr::ProviderHost::Shutdown();
        oxucore::threads::ResetMainThread();
        xercesc::XMLPlatformUtils::Terminate();
    }

    static Host& Get() {
        static Host host;
        return host;
    }

    // One listing by the provider `id`, from the request to its delivered
    // result; answers the rows, or -1 when no successful result came.
    int List(const UTF16String& id, const std::string& path, const std::set<UTF16String>& fields) {
        listener_.rows = -1;
        listener_.received = false;
        providers_.at(id)->RequestContent(UTF8to16(path), any_value_t(), fields, station_, nullptr);
        oxucore::messaging::DeliverUntil([&] { return listener_.received; }, 600'000);
        return listener_.rows;
    }

  private:
    struct Listener : oxucore::messaging::Listener {
        void ReceiveMessage(const oxucore::messaging::Message& message) override {
            if (message.GetMessageID() != Vyr::GetContentMessage::ID()) return;
            const auto& content = static_cast<const Vyr::GetContentMessage&>(message);
            rows = content.result == 0 ? static_cast<int>(content.contents.size()) : -1;
            received = true;
        }
        int rows = -1;
        bool received = false;
    };

    std::map<UTF16String, Vyr::ProviderWrapper*> providers_;
    oxucore::utility::ImmutableString station_;
    Listener listener_;
};

const std::set<UTF16String> kListingFields = {u"Name", u"Path"};
const std::set<UTF16String> kExtraPathFields = {u"Name", u"Path", u"ExtraPath"};
const UTF16String kEX = oxucore::string::UTF8to16(Vyr::ProviderXDCAMEX::kIdentification);
const UTF16String kHD = oxucore::string::UTF8to16(Vyr::ProviderXDCAM::kIdentification);

double TimeListings(benchmark::State& state, const UTF16String& id, const std::string& path,
                    const std::set<UTF16String>& fields) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (Host::Get().List(id, path, fields) != static_cast<int>(state.range(0)))
            state.SkipWithError("the listing did not give one row per clip");
    }
    state.counters["clips"] = static_cast<double>(state.range(0));
    return vyrbench::SecondsSince(start) / static_cast<double>(state.iterations());
}

void RunListing(benchmark::State& state, const UTF16String& id, const std::string& path,
                size_t (*plainRead)(const std::string&)) {
    const double plain = vyrbench::PlainSecondsPerListing([&] { return plainRead(path); });
    vyrbench::ReportAgainstPlain(state, plain, TimeListings(state, id, path, kListingFields));
}

void RunListingWithExtraPath(benchmark::State& state, const UTF16String& id,
                             const std::string& path, size_t (*plainRead)(const std::string&)) {
    const double plain = vyrbench::PlainSecondsPerListing([&] { return plainRead(path); });
    const double without = vyrbench::PlainSecondsPerListing(
        [&] { return Host::Get().List(id, path, kListingFields); });
    const double with = TimeListings(state, id, path, kExtraPathFields);
    vyrbench::ReportAgainstPlain(state, plain, with);
    state.counters["without_ms"] = without * 1e3;
    state.counters["ratio_to_without"] = with / without;
}

std::string Card(const benchmark::State& state) {
    return vyrbench::CardOfSize<vyrbench::GeneratedExCard>(static_cast<int>(state.range(0))).path();
}

std::string Disc(const benchmark::State& state) {
    return GeneratedDisc::OfSize(static_cast<int>(state.range(0))).path();
}

void BM_PlainClipFolderRead(benchmark::State& state) {
    const std::string card = Card(state);
    for (auto _ : state) benchmark::DoNotOptimize(PlainCardRead(card));
}

void BM_ExCardListing(benchmark::State& state) {
    RunListing(state, kEX, Card(state), PlainCardRead);
}

void BM_ExCardListingWithExtraPath(benchmark::State& state) {
    RunListingWithExtraPath(state, kEX, Card(state), PlainCardRead);
}

void BM_ClassicDiscListing(benchmark::State& state) {
    RunListing(state, kHD, Disc(state), PlainDiscRead);
}

void BM_ClassicDiscListingWithExtraPath(benchmark::State& state) {
    RunListingWithExtraPath(state, kHD, Disc(state), PlainDiscRead);
}

// The listings run on the worker threads: iterations are counted in real
// time, not in the main thread's idle CPU time.
BENCHMARK(BM_PlainClipFolderRead)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExCardListing)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExCardListingWithExtraPath)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicDiscListing)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicDiscListingWithExtraPath)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
