// The whole vyr-browse process, start to exit, beside the plain program that
// does the same job (bench/peer/plain_listing: one getdents64 read, a statx
// per entry, a line of text per entry), run in turn on the same folder: the
// default columns at sizes 10x apart, the catalogue columns and every column.
// Each reports both processes' cpu time (user + system, from the kernel's
// accounting of the finished child), their ratio, and two figures of
// vyr-browse's memory per entry, both the process's peak resident memory
// (not heap held): peak_rss_B_per_entry, the whole peak over the entries,
// and listing_rss_B_per_entry, the peak less that of the same run on an
// empty folder (the libraries and the library's start-up), which is what
// the entries cost. The heap the delivered listing itself holds per entry
// is listing_path_bench's heap_held_B_per_entry.
//
// A P2 card and an XDCAM EX card at sizes 10x apart are listed the same way,
// with and without the clips' companion files (ExtraPath), beside the plain
// program reading the card's clip folder (a line per clip). The listing with
// ExtraPath also reports its ratio to the one without, each with the
// process's start-up (the same run on an empty folder) taken off.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/generated_cards.h"
#include "bench/support/generated_folder.h"
#include "providers/filesystem/mac_directory_columns.h"

extern char** environ;

namespace {

using vyrbench::GeneratedFolder;

struct Usage {
    double cpuSeconds = 0;
    double peakBytes = 0;
};

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

// Runs `argv` to its end with its output thrown away; its cpu time and peak
// resident memory as the kernel counted them.
Usage RunProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), double(usage.ru_maxrss) * 1024};
}

// The catalogue's record columns (those before the media columns), by key.
std::string CatalogueColumns() {
    std::string keys;
    for (size_t i = 0; i < Vyr::kColumnMediaStart; ++i)
        keys += (keys.empty() ? "" : ",") + std::string(Vyr::kMacDirectoryColumns[i].key);
    return keys;
}

// vyr-browse with `options`, then the plain program with `plainOptions`, in
// turn once per iteration, so that both see the machine alike.
std::vector<std::string> BrowseCommand(const std::vector<std::string>& options,
                                       const std::string& folder) {
    std::vector<std::string> browse = {VYR_BROWSE_PATH};
    browse.insert(browse.end(), options.begin(), options.end());
    browse.push_back(folder);
    return browse;
}

void RunBeside(benchmark::State& state, const std::vector<std::string>& options,
               const std::vector<std::string>& plainOptions) {
    const auto& folder = GeneratedFolder::OfSize(static_cast<int>(state.range(0)));
    const std::vector<std::string> browse = BrowseCommand(options, folder.path());
    std::vector<std::string> plain = {VYR_PLAIN_LISTING_PATH};
    plain.insert(plain.end(), plainOptions.begin(), plainOptions.end());
    plain.push_back(folder.path());
    // The first run loads the libraries into the page cache.
    const double emptyPeak =
        RunProcess(BrowseCommand(options, GeneratedFolder::OfSize(0).path())).peakBytes;
    double ours = 0;
    double theirs = 0;
    double peak = 0;
    for (auto _ : state) {
        const Usage a = RunProcess(browse);
        const Usage b = RunProcess(plain);
        ours += a.cpuSeconds;
        theirs += b.cpuSeconds;
        peak = std::max(peak, a.peakBytes);
        state.SetIterationTime(a.cpuSeconds);
    }
    const double n = double(state.iterations());
    state.counters["ours_cpu_ms"] = ours / n * 1e3;
    state.counters["plain_cpu_ms"] = theirs / n * 1e3;
    state.counters["ratio_to_plain"] = ours / theirs;
    state.counters["peak_rss_B_per_entry"] = peak / double(state.range(0));
    state.counters["listing_rss_B_per_entry"] = (peak - emptyPeak) / double(state.range(0));
}

void BM_BrowseDefaultColumns(benchmark::State& state) {
    RunBeside(state, {}, {});
}

void BM_BrowseCatalogueColumns(benchmark::State& state) {
    RunBeside(state, {"--columns", CatalogueColumns()}, {"--all"});
}

void BM_BrowseAllColumns(benchmark::State& state) {
    RunBeside(state, {"--columns", "all"}, {"--all"});
}

// Few runs of the largest sizes, so that the whole run stays within minutes;
// the catalogue columns, some 8 KB a row, stop at 100,000 entries (a
// million would hold 8 GB).
BENCHMARK(BM_BrowseDefaultColumns)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseDefaultColumns)
    ->Arg(1'000'000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseCatalogueColumns)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseCatalogueColumns)
    ->Arg(100'000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseAllColumns)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseAllColumns)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The cpu time and peak memory of vyr-browse with `options` that are not the
// listing's: the same run on an empty folder, the least of a few.
Usage StartUp(const std::vector<std::string>& options) {
    const auto browse = BrowseCommand(options, GeneratedFolder::OfSize(0).path());
    Usage least = RunProcess(browse);
    for (int i = 0; i < 4; ++i) {
        const Usage run = RunProcess(browse);
        least = {std::min(least.cpuSeconds, run.cpuSeconds),
                 std::min(least.peakBytes, run.peakBytes)};
    }
    return least;
}

const std::vector<std::string> kCardColumns = {"--columns", "Name,Path"};
const std::vector<std::string> kCardColumnsWithExtraPath = {"--columns", "Name,Path,ExtraPath"};

// vyr-browse listing the card (with ExtraPath when range(1) is 1, and then
// also without it), and the plain program reading its clip folder, in turn.
template <typename Card>
void RunCardBeside(benchmark::State& state) {
    const int clips = static_cast<int>(state.range(0));
    const bool extraPath = state.range(1) != 0;
    const Card& card = vyrbench::CardOfSize<Card>(clips);
    const auto& options = extraPath ? kCardColumnsWithExtraPath : kCardColumns;
    const auto ours = BrowseCommand(options, card.path());
    const auto without = BrowseCommand(kCardColumns, card.path());
    const std::vector<std::string> plain = {VYR_PLAIN_LISTING_PATH, card.clipFolder()};
    const Usage startUp = StartUp(options);
    RunProcess(ours);  // the first run reads the card into the page cache
    double oursTotal = 0, withoutTotal = 0, plainTotal = 0, peak = 0;
    for (auto _ : state) {
        const Usage a = RunProcess(ours);
        if (extraPath) withoutTotal += RunProcess(without).cpuSeconds;
        plainTotal += RunProcess(plain).cpuSeconds;
        oursTotal += a.cpuSeconds;
        peak = std::max(peak, a.peakBytes);
        state.SetIterationTime(a.cpuSeconds);
    }
    const double n = double(state.iterations());
    state.counters["clips"] = clips;
    state.counters["ours_cpu_ms"] = oursTotal / n * 1e3;
    state.counters["plain_cpu_ms"] = plainTotal / n * 1e3;
    state.counters["ratio_to_plain"] = oursTotal / plainTotal;
    state.counters["peak_rss_B_per_entry"] = peak / double(clips);
    state.counters["listing_rss_B_per_entry"] = (peak - startUp.peakBytes) / double(clips);
    state.counters["startup_cpu_ms"] = startUp.cpuSeconds * 1e3;
    if (extraPath) {
        state.counters["without_cpu_ms"] = withoutTotal / n * 1e3;
        state.counters["ratio_to_without"] =
            (oursTotal / n - startUp.cpuSeconds) / (withoutTotal / n - startUp.cpuSeconds);
    }
}

void BM_BrowseP2Card(benchmark::State& state) {
    RunCardBeside<vyrbench::GeneratedP2Card>(state);
}

void BM_BrowseExCard(benchmark::State& state) {
    RunCardBeside<vyrbench::GeneratedExCard>(state);
}

// Arguments: clips, and 1 for the listing with ExtraPath.
BENCHMARK(BM_BrowseP2Card)
    ->Args({400, 0})
    ->Args({400, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseP2Card)
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseExCard)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseExCard)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
