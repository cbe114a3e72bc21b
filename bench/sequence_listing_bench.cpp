// A folder of 20 000 DPX frames claimed and listed as the frame-sequence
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
#include <set>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "bench/support/plain_peer.h"
#include "framework/directory_contents.h"
#include "providers/cards/sequences/provider_dpx.h"

namespace {

constexpr int kFrames = 20000;

// The frames (reel_00000.dpx ...) and the first frame's sidecar, made once
// and removed at exit; Xerces-C initialised for the run, as the host does.
class FrameFolder {
  public:
    FrameFolder() {
        xercesc::XMLPlatformUtils::Initialize();
        std::string tmpl = (std::filesystem::temp_directory_path() / "vyr-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
        for (int i = 0; i < kFrames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/reel_%05d.dpx", i);
            const int fd = open((path_ + name).c_str(), O_WRONLY | O_CREAT, 0644);
            if (fd >= 0) close(fd);
        }
        const int fd = open((path_ + "/reel_00000.dpx.xmp").c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd >= 0) close(fd);
    }
    ~FrameFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        xercesc::XMLPlatformUtils::Terminate();
    }
    const std::string& path() const { return path_; }

    static const FrameFolder& Get() {
        static FrameFolder folder;
        return folder;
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
    const std::string& folder = FrameFolder::Get().path();
    const Vyr::ProviderDPX provider;
    const double plain = vyrbench::PlainSecondsPerListing([&] { return PlainRead(folder); });
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Vyr::DirectoryContents contents(oxucore::string::UTF8to16(folder));
        if (provider.CanProvideFor(folder, {}, contents, {}) != 100)
            state.SkipWithError("the frame folder was not claimed");
        benchmark::DoNotOptimize(provider.GetContent(folder, {}, fields, nullptr));
    }
    state.counters["frames"] = kFrames;
    vyrbench::ReportAgainstPlain(
        state, plain, vyrbench::SecondsSince(start) / static_cast<double>(state.iterations()));
}

void BM_PlainGetdents(benchmark::State& state) {
    const std::string& folder = FrameFolder::Get().path();
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(folder));
}
BENCHMARK(BM_PlainGetdents)->Unit(benchmark::kMillisecond);

void BM_DPXClaimAndList(benchmark::State& state) {
    RunProvider(state, {"Name", "Path"});
}
BENCHMARK(BM_DPXClaimAndList)->Unit(benchmark::kMillisecond);

void BM_DPXClaimAndListWithClipFiles(benchmark::State& state) {
    RunProvider(state, {"Name", "Path", "ExtraPath"});
}
BENCHMARK(BM_DPXClaimAndListWithClipFiles)->Unit(benchmark::kMillisecond);

}  // namespace
