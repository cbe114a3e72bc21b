// A folder listed as the directory provider lists it (catalogue reader and
// row builder), against a plain getdents64 + statx loop over the same folder
// in the same run. Each catalogue benchmark reports its own time and, as
// counters, the plain loop's time per listing and the ratio of the two.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/generated_folder.h"
#include "bench/support/plain_peer.h"
#include "providers/filesystem/catalog_listing.h"
#include "providers/filesystem/mac_directory_columns.h"

namespace {

using vyrbench::GeneratedFolder;

// The peer: every entry's name and its basic statx record.
size_t PlainListing(const std::string& path) {
    return vyrbench::PlainListing(path, [](int folder, const char* name) {
        struct statx st;
        if (syscall(SYS_statx, folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                    STATX_BASIC_STATS, &st) != 0)
            return false;
        benchmark::DoNotOptimize(st.stx_size);
        return true;
    });
}

std::set<std::string> AllFields() {
    std::set<std::string> all;
    for (const auto& column : Vyr::kMacDirectoryColumns) all.insert(column.key);
    return all;
}

// Every column the catalogue record gives, without the XMP and project-lock
// columns that read each file.
std::set<std::string> RecordFields() {
    std::set<std::string> fields;
    for (size_t i = 0; i < Vyr::kColumnMediaStart; ++i)
        fields.insert(Vyr::kMacDirectoryColumns[i].key);
    return fields;
}

void RunCatalogue(benchmark::State& state, const std::set<std::string>& fields) {
    const auto& folder = GeneratedFolder::OfSize(static_cast<int>(state.range(0)));
    const double plain =
        vyrbench::PlainSecondsPerListing([&] { return PlainListing(folder.path()); });
    const auto start = std::chrono::steady_clock::now();
    size_t rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows = Vyr::ListCatalogFolder(folder.path(), fields, {}).size());
    state.counters["rows"] = static_cast<double>(rows);
    vyrbench::ReportAgainstPlain(
        state, plain, vyrbench::SecondsSince(start) / static_cast<double>(state.iterations()));
}

void BM_PlainGetdentsStatx(benchmark::State& state) {
    const auto& folder = GeneratedFolder::OfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainListing(folder.path()));
}

void BM_CatalogueDefaultColumns(benchmark::State& state) {
    RunCatalogue(state, {"Name", "Path"});
}

void BM_CatalogueRecordColumns(benchmark::State& state) {
    RunCatalogue(state, RecordFields());
}

void BM_CatalogueAllColumns(benchmark::State& state) {
    RunCatalogue(state, AllFields());
}

BENCHMARK(BM_PlainGetdentsStatx)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueDefaultColumns)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueRecordColumns)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueAllColumns)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
