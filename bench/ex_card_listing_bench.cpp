// An XDCAM EX card of 50, 500 and 5000 clips listed through the whole host
// path (RequestContent on the standard provider, the worker, the result
// message delivered through the UI queue), without and with the clips'
// companion files ("ExtraPath"), against a plain getdents64 read of the
// card's clip folders in the same run. Half the clips are pieces of two-clip
// takes with their take lists, so both ways of gathering companion files
// are timed. The ExtraPath benchmark also reports its ratio to the listing
// without it, timed in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "bench/support/plain_peer.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;

std::string Numbered(const char* prefix, int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%04d", prefix, i);
    return text;
}

// The card, made once per size and removed at exit: every clip with its
// files and a small XMP packet, the card index, and a take (with its take
// list) over every other pair of clips.
class GeneratedCard {
  public:
    explicit GeneratedCard(int clips) {
        const std::string metadata = vyrtest::XMPPacket(
            "<xmpDM:videoFrameRate>25</xmpDM:videoFrameRate><xmp:CreatorTool>PMW-EX1"
            "</xmp:CreatorTool>");
        std::vector<std::string> materials;
        for (int i = 0; i < clips; ++i) {
            vyrtest::WriteExClip(dir_, "card", Numbered("C", i), metadata);
            materials.push_back(vyrtest::ExClipMaterial(Numbered("C", i), Numbered("U", i)));
        }
        for (int i = 0; i + 1 < clips; i += 4) {
            const std::string take = Numbered("T", i);
            materials.push_back(vyrtest::ExTakeMaterial(take, Numbered("TU", i),
                                                        {Numbered("U", i), Numbered("U", i + 1)}));
            const std::string folder = "card/BPAV/TAKR/" + take + "/" + take;
            dir_.WriteFile(folder + "M01.XML", "<take/>");
            dir_.WriteFile(folder + ".SMI",
                           vyrtest::ExTakeSmil({{Numbered("U", i)}, {Numbered("U", i + 1)}}));
        }
        vyrtest::WriteExCardIndex(dir_, "card", materials);
        dir_.WriteFile("card/BPAV/MEDIAPRO.BAK");
        dir_.WriteFile("card/BPAV/CUEUP.XML");
    }
    std::string path() const { return dir_ / "card"; }

    static const GeneratedCard& OfSize(int clips) {
        static std::map<int, std::unique_ptr<GeneratedCard>> cards;
        auto& card = cards[clips];
        if (!card) card = std::make_unique<GeneratedCard>(clips);
        return *card;
    }

  private:
    vyrtest::TempDir dir_;
};

// The peer: the names of the clip folder and of every clip folder in it.
size_t PlainRead(const std::string& card) {
    const std::string clpr = card + "/BPAV/CLPR";
    return vyrbench::PlainListing(clpr, [&](int, const char* name) {
        if (name[0] == '.') return false;
        vyrbench::PlainListing(clpr + "/" + name, [](int, const char* entry) {
            benchmark::DoNotOptimize(entry[0]);
            return true;
        });
        return true;
    });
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
            if (wrapper->GetIdentification() == u"com.vornic.Stravo.ProviderXDCAMEX")
                provider_ = wrapper;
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

    // One listing, from the request to its delivered result; answers the
    // rows, or -1 when no successful result came.
    int List(const std::string& card, const std::set<UTF16String>& fields) {
        listener_.rows = -1;
        listener_.received = false;
        provider_->RequestContent(UTF8to16(card), any_value_t(), fields, station_, nullptr);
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

    Vyr::ProviderWrapper* provider_ = nullptr;
    oxucore::utility::ImmutableString station_;
    Listener listener_;
};

const std::set<UTF16String> kListingFields = {u"Name", u"Path"};
const std::set<UTF16String> kExtraPathFields = {u"Name", u"Path", u"ExtraPath"};

double TimeListings(benchmark::State& state, const GeneratedCard& card,
                    const std::set<UTF16String>& fields) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (Host::Get().List(card.path(), fields) != static_cast<int>(state.range(0)))
            state.SkipWithError("the card did not list one row per clip");
    }
    state.counters["clips"] = static_cast<double>(state.range(0));
    return vyrbench::SecondsSince(start) / static_cast<double>(state.iterations());
}

void BM_PlainClipFolderRead(benchmark::State& state) {
    const auto& card = GeneratedCard::OfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(card.path()));
}

void BM_ExCardListing(benchmark::State& state) {
    const auto& card = GeneratedCard::OfSize(static_cast<int>(state.range(0)));
    const double plain = vyrbench::PlainSecondsPerListing([&] { return PlainRead(card.path()); });
    vyrbench::ReportAgainstPlain(state, plain, TimeListings(state, card, kListingFields));
}

void BM_ExCardListingWithExtraPath(benchmark::State& state) {
    const auto& card = GeneratedCard::OfSize(static_cast<int>(state.range(0)));
    const double plain = vyrbench::PlainSecondsPerListing([&] { return PlainRead(card.path()); });
    const double without = vyrbench::PlainSecondsPerListing(
        [&] { return Host::Get().List(card.path(), kListingFields); });
    const double with = TimeListings(state, card, kExtraPathFields);
    vyrbench::ReportAgainstPlain(state, plain, with);
    state.counters["without_ms"] = without * 1e3;
    state.counters["ratio_to_without"] = with / without;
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

}  // namespace
