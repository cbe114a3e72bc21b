#pragma once
// The plain peer the listing benchmarks measure themselves against: a raw
// getdents64 read of one folder, and the timing and counters that report a
// benchmark as a ratio to it. Benchmark threads only; blocks on the disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vyrbench {

struct LinuxDirent {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Calls `visit(folderFd, name)` for every entry of `folder` (dot entries
// included) and counts the entries it returns true for; 0 when the folder
// does not open. A template so that the peer's loop pays no indirect call.
template <typename Visit>
std::size_t PlainListing(const std::string& folder, Visit visit) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    alignas(LinuxDirent) char buffer[32 * 1024];
    std::size_t count = 0;
    long n;
    while ((n = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
        for (long at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const LinuxDirent*>(buffer + at);
            at += entry->d_reclen;
            if (visit(fd, entry->d_name)) ++count;
        }
    }
    close(fd);
    return count;
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mean time of a few calls of `listing`, taken outside the benchmark's
// own loop so that both sides are measured in the same run.
template <typename Listing>
double PlainSecondsPerListing(Listing listing) {
    constexpr int kRounds = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(listing());
    return SecondsSince(start) / kRounds;
}

// Both times per listing and their ratio, as counters of `state`.
inline void ReportAgainstPlain(benchmark::State& state, double plainSeconds, double oursSeconds) {
    state.counters["plain_ms"] = plainSeconds * 1e3;
    state.counters["ours_ms"] = oursSeconds * 1e3;
    state.counters["ratio_to_plain"] = oursSeconds / plainSeconds;
}

}  // namespace vyrbench
