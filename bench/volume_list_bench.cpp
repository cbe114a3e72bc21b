// The local-volume listing (Mac::GetVolumeList over a mount table) against a
// plain getmntent loop over the same mounts, which reads the table and keeps
// the mounts of disk file-system types without working out which mounts
// cover others. Each listing benchmark reports its own time and, as
// counters, the plain loop's time per listing and the ratio of the two.

#include <benchmark/benchmark.h>
#include <mntent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"
#include "providers/filesystem/volume_list.h"

namespace {

// One table of `count` mounts, written once per size in both formats (the
// kernel's mountinfo and the mtab lines getmntent reads) and removed at exit:
// a root, disks, shares and pseudo file systems, some stacked on others.
class GeneratedTable {
  public:
    explicit GeneratedTable(int count) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vyr-bench-mounts-" + std::to_string(count) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream mountinfo(MountInfoPath());
        std::ofstream mtab(MtabPath());
        mountinfo << "1 0 254:0 / / rw - ext4 /dev/vda rw\n";
        mtab << "/dev/vda / ext4 rw 0 0\n";
        static const char* const kTypes[] = {"ext4", "nfs4", "tmpfs", "cgroup2", "vfat", "cifs"};
        for (int i = 2; i <= count; ++i) {
            const std::string type = kTypes[i % 6];
            // Every seventh mount is stacked on the one before it.
            const bool stacked = i % 7 == 0;
            const std::string point = "/media/user/disk" + std::to_string(stacked ? i - 1 : i);
            mountinfo << i << " " << (stacked ? i - 1 : 1) << " 8:" << i << " / " << point
                      << " rw - " << type << " /dev/sd" << i << " rw\n";
            mtab << "/dev/sd" << i << " " << point << " " << type << " rw 0 0\n";
        }
    }
    ~GeneratedTable() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static const GeneratedTable& OfSize(int count) {
        static std::map<int, std::unique_ptr<GeneratedTable>> tables;
        auto& table = tables[count];
        if (!table) table = std::make_unique<GeneratedTable>(count);
        return *table;
    }

    std::string MountInfoPath() const { return folder_ / "mountinfo"; }
    std::string MtabPath() const { return folder_ / "mtab"; }

  private:
    std::filesystem::path folder_;
};

// The peer: the C library's mount-table reader, keeping disk types.
size_t PlainListing(const std::string& mtab) {
    static const std::set<std::string> kDiskTypes = {"ext4", "vfat"};
    FILE* file = ::setmntent(mtab.c_str(), "r");
    if (!file) throw std::runtime_error("setmntent failed");
    size_t kept = 0;
    while (const mntent* entry = ::getmntent(file)) kept += kDiskTypes.contains(entry->mnt_type);
    ::endmntent(file);
    return kept;
}

double PlainSecondsPerListing(const std::string& mtab) {
    constexpr int kRounds = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(PlainListing(mtab));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           kRounds;
}

void BM_PlainGetmntent(benchmark::State& state) {
    const auto& table = GeneratedTable::OfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainListing(table.MtabPath()));
}

void BM_LocalVolumeList(benchmark::State& state) {
    const auto& table = GeneratedTable::OfSize(static_cast<int>(state.range(0)));
    const double plain = PlainSecondsPerListing(table.MtabPath());
    oxucore::filesupport::SetMountTablePath(table.MountInfoPath());
    const auto start = std::chrono::steady_clock::now();
    size_t rows = 0;
    for (auto _ : state) {
        Vyr::ProviderContentMap result;
        Vyr::Mac::GetVolumeList(result, {"Name", "Path"}, false, {});
        benchmark::DoNotOptimize(rows = result.size());
    }
    const double ours =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    oxucore::filesupport::ResetMountTablePath();
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["plain_ms"] = plain * 1e3;
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["ratio_to_plain"] = ours / plain;
}

BENCHMARK(BM_PlainGetmntent)->Arg(100)->Arg(5'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocalVolumeList)->Arg(100)->Arg(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace
