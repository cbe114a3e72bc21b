// Folders of 2,000, 20,000 and 200,000 DPX frames claimed and listed as the frame-sequence
// providers do it (one shared folder read to claim, one to find the first
// frame, a third for the clip's files), against a plain getdents64 read of
// the same folder's names in the same run. Each provider benchmark reports
// its own time and, as counters, the plain read's time and the ratio of the
// two.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "bench/support/plain_peer.h"
#include "framework/directory_contents.h"
#include "providers/cards/sequences/provider_dpx.h"

namespace {

// Xerces-C initialised for the run, as the host does.
struct XercesRun {
    XercesRun() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesRun() { xercesc::XMLPlatformUtils::Terminate(); }
};

// The frames (reel_000000.dpx ...) and the first frame's sidecar, made once
// per size and removed at exit.
class FrameFolder {
  public:
    explicit FrameFolder(int frames) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vyr-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
        for (int i = 0; i < frames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/reel_%06d.dpx", i);
            const int fd = open((path_ + name).c_str(), O_WRONLY | O_CREAT, 0644);
            if (fd >= 0) close(fd);
        }
        const int fd = open((path_ + "/reel_000000.dpx.xmp").c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd >= 0) close(fd);
    }
    ~FrameFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

    static const FrameFolder& Get(int frames) {
        static XercesRun xerces;
        static std::map<int, std::unique_ptr<FrameFolder>> folders;
        auto& folder = folders[frames];
        if (!folder) folder = std::make_unique<FrameFolder>(frames);
        return *folder;
    }

  private:
    std::string path_;
};

// The peer: every entry's name, read once.
size_t PlainRead(const std::string& path) {
    return vyrbench::PlainListing(path, [](int, const char* name) {
        benchmark::DoNotOptimize(name[0]);
        return true;
    });
}

// Claim and list the folder as a browser does: a fresh DirectoryContents,
// the score, then the listing with `fields`.
void RunProvider(benchmark::State& state, const std::set<std::string>& fields) {
    const int frames = int(state.range(0));
    const std::string& folder = FrameFolder::Get(frames).path();
    const Vyr::ProviderDPX provider;
    const double plain = vyrbench::PlainSecondsPerListing([&] { return PlainRead(folder); });
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Vyr::DirectoryContents contents(oxucore::string::UTF8to16(folder));
        if (provider.CanProvideFor(folder, {}, contents, {}) != 100)
            state.SkipWithError("the frame folder was not claimed");
        benchmark::DoNotOptimize(provider.GetContent(folder, {}, fields, nullptr));
    }
    state.counters["frames"] = frames;
    vyrbench::ReportAgainstPlain(
        state, plain, vyrbench::SecondsSince(start) / static_cast<double>(state.iterations()));
}

// Each benchmark at the three sizes, 10x apart, so that growth shows.
void AtEachSize(benchmark::internal::Benchmark* b) {
    b->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
}

void BM_PlainGetdents(benchmark::State& state) {
    const std::string& folder = FrameFolder::Get(int(state.range(0))).path();
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(folder));
}
BENCHMARK(BM_PlainGetdents)->Apply(AtEachSize);

void BM_DPXClaimAndList(benchmark::State& state) {
    RunProvider(state, {"Name", "Path"});
}
BENCHMARK(BM_DPXClaimAndList)->Apply(AtEachSize);

void BM_DPXClaimAndListWithClipFiles(benchmark::State& state) {
    RunProvider(state, {"Name", "Path", "ExtraPath"});
}
BENCHMARK(BM_DPXClaimAndListWithClipFiles)->Apply(AtEachSize);

}  // namespace
