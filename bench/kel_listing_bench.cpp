// Folder listing and case-ignoring lookups of the host path layer against
// plain readdir and stat loops over the same folder of 5000 files.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"

namespace {

// Sets the folder's size and with it the lookups in one pass of either lookup benchmark.
constexpr int kFiles = 5000;

// One folder for the whole run, removed at exit.
struct Fixture {
    std::string folder;
    // Bare file names without the folder, in creation order; the lookup benchmarks put the folder
    // in front themselves.
    std::vector<std::string> names;

    Fixture() {
        // mkdtemp overwrites the six X's in place, so the template has to be a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "vyr-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        for (int i = 0; i < kFiles; ++i) {
            // Names are all lower case, clip0.mxf to clip4999.mxf, so upper-casing any of them
            // gives a different spelling.
            names.push_back("clip" + std::to_string(i) + ".mxf");
            ::close(::open((folder + "/" + names.back()).c_str(), O_CREAT | O_WRONLY, 0600));
        }
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

// Built on the first call and shared by every benchmark after that; the static's destructor
// removes the folder at exit.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_ListFolder_Kel(benchmark::State& state) {
    // Made before the loop, so the timing covers the listing but not the path conversion or the
    // directory object's construction.
    const auto folder =
        Kel::Directory::ConstructDirectory(oxucore::string::UTF8to16(TheFixture().folder));
    for (auto _ : state) {
        std::vector<UTF16String> files;
        folder.GetContainedFilePaths(files, false);
        benchmark::DoNotOptimize(files.data());
    }
}
BENCHMARK(BM_ListFolder_Kel);

void BM_ListFolder_Readdir(benchmark::State& state) {
    for (auto _ : state) {
        // A new vector each pass, as in the Kel loop, so both pay for growing it. The DT_REG test
        // drops "." and ".." without a stat per entry.
        std::vector<std::string> files;
        DIR* dir = ::opendir(TheFixture().folder.c_str());
        for (dirent* e; (e = ::readdir(dir)) != nullptr;)
            if (e->d_type == DT_REG) files.push_back(TheFixture().folder + "/" + e->d_name);
        ::closedir(dir);
        benchmark::DoNotOptimize(files.data());
    }
}
BENCHMARK(BM_ListFolder_Readdir);

// Every lookup misses the exact name and is found ignoring case.
void BM_CaseVariantLookups_Kel(benchmark::State& state) {
    // Only the file name changes case, clip7.mxf becoming CLIP7.MXF, while the folder part stays
    // exact. Building the paths here keeps conversion out of the timing.
    std::vector<UTF16String> paths;
    for (const auto& name : TheFixture().names)
        paths.push_back(oxucore::string::UTF8to16(TheFixture().folder + "/" +
                                                  oxucore::string::UpperCase(name)));
    for (auto _ : state)
        for (const auto& p : paths) benchmark::DoNotOptimize(Kel::PathUtils::ExistsOnDisk(p));
    // One iteration looks up every path, so 10 iterations count as 50,000 items and the reported
    // rate is per lookup.
    state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_CaseVariantLookups_Kel);

// The floor for the case-ignoring lookups: one stat per file under its exact name.
void BM_ExactLookups_Stat(benchmark::State& state) {
    std::vector<std::string> paths;
    for (const auto& name : TheFixture().names) paths.push_back(TheFixture().folder + "/" + name);
    for (auto _ : state)
        for (const auto& p : paths) {
            struct stat st {};
            benchmark::DoNotOptimize(::stat(p.c_str(), &st));
        }
    state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_ExactLookups_Stat);

}  // namespace
