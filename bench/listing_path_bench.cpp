// The whole path a host waits for when it lists a folder: RequestContent on
// the directory provider, the listing on the worker, the result message
// through the UI queue to its one listener, against a plain getdents64 +
// statx loop asking the fields the columns need, at sizes 10x apart. Each
// reports its time, the plain loop's, their ratio, and the heap the
// delivered listing holds per entry (heap_held_B_per_entry: the heap in use
// with the listing, less the heap in use before it; not the process's
// peak). Provider choice with the standard set is timed the same way
// against one plain read of the folder, on the temporary folder's file
// system (a disk here) and on tmpfs. The catalogue and
// every-column listings are also set beside a peer asking the kernel the
// same questions the catalogue does (rights and folder sizes too).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/support/generated_folder.h"
#include "bench/support/plain_peer.h"
#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "providers/filesystem/mac_directory_columns.h"

namespace {

using vyrbench::GeneratedFolder;
namespace messaging = oxucore::messaging;

// The host's listener: it takes the delivered listing over, as a browser does.
struct ListingCatcher : messaging::Listener {
    void ReceiveMessage(const messaging::Message& message) override {
        if (message.GetMessageID() != Vyr::GetContentMessage::ID()) return;
        contents = static_cast<const Vyr::GetContentMessage&>(message).contents;
        received = true;
    }
    void TakeMessage(messaging::Message& message) override {
        if (message.GetMessageID() != Vyr::GetContentMessage::ID()) return;
        contents = std::move(static_cast<Vyr::GetContentMessage&>(message).contents);
        received = true;
    }
    Vyr::ContentMap contents;
    bool received = false;
};

// The library started as a host starts it, once for the whole run (the
// benchmark's exit ends it).
struct Host {
    Host() {
        oxucore::threads::RegisterMainThread();
        xercesc::XMLPlatformUtils::Initialize();
        Vyr::ProviderHost::Initialize();
        station = messaging::RegisterUniqueStation();
        messaging::AddListener(station, &catcher);
        const UTF16String id = oxucore::string::UTF8to16(Vyr::kProviderDirectoryID);
        for (Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
            if (wrapper->GetIdentification() == id) directory = wrapper;
        if (!directory) throw std::logic_error("no directory provider");
    }
    static Host& Get() {
        static Host* host = new Host;
        return *host;
    }

    oxucore::utility::ImmutableString station;
    ListingCatcher catcher;
    Vyr::ProviderWrapper* directory = nullptr;
};

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The peer: every entry's name and a statx record with `mask`, or the names
// alone for a mask of 0.
size_t PlainListing(const std::string& path, unsigned mask) {
    return vyrbench::PlainListing(path, [mask](int folder, const char* name) {
        if (mask == 0) return name[0] != '.';
        struct statx st;
        if (syscall(SYS_statx, folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &st) != 0)
            return false;
        benchmark::DoNotOptimize(st.stx_mode);
        return true;
    });
}

// The peer that asks the kernel every question the catalogue columns ask:
// the record, the effective rights (three faccessat calls, as the access
// columns need) and, for a folder, its entry count.
size_t SameQuestionsListing(const std::string& path) {
    return vyrbench::PlainListing(path, [](int folder, const char* name) {
        if (name[0] == '.') return false;
        struct statx st;
        if (syscall(SYS_statx, folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                    STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
            return false;
        for (const int mode : {R_OK, W_OK, X_OK})
            benchmark::DoNotOptimize(faccessat(folder, name, mode, AT_EACCESS));
        if (S_ISDIR(st.stx_mode)) {
            const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (inner >= 0) {
                alignas(vyrbench::LinuxDirent) char buffer[4096];
                while (syscall(SYS_getdents64, inner, buffer, sizeof buffer) > 0) {
                }
                close(inner);
            }
        }
        return true;
    });
}

constexpr unsigned kTypeOnly = STATX_TYPE;
constexpr unsigned kEveryRecordField = STATX_BASIC_STATS | STATX_BTIME;

void RunListing(benchmark::State& state, const Vyr::FieldSet& fields, unsigned mask,
                bool sameQuestions = false) {
    Host& host = Host::Get();
    const auto& folder = GeneratedFolder::OfSize(static_cast<int>(state.range(0)));
    const UTF16String path = oxucore::string::UTF8to16(folder.path());
    const double plain =
        vyrbench::PlainSecondsPerListing([&] { return PlainListing(folder.path(), mask); });
    double ours = 0;
    double heldPerEntry = 0;
    for (auto _ : state) {
        host.catcher.received = false;
        const size_t before = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        host.directory->RequestContent(path, any_value_t(), fields, host.station, nullptr);
        messaging::DeliverUntil([&] { return host.catcher.received; }, 3'600'000);
        const double seconds = vyrbench::SecondsSince(start);
        ours += seconds;
        state.SetIterationTime(seconds);
        const size_t rows = host.catcher.contents.size();
        if (rows > 0) heldPerEntry = double(HeapInUse() - before) / double(rows);
        state.counters["rows"] = double(rows);
        host.catcher.contents = {};
    }
    state.counters["heap_held_B_per_entry"] = heldPerEntry;
    vyrbench::ReportAgainstPlain(state, plain, ours / double(state.iterations()));
    state.counters["us_per_entry"] =
        ours / double(state.iterations()) / double(state.range(0)) * 1e6;
    if (sameQuestions) {
        const double same =
            vyrbench::PlainSecondsPerListing([&] { return SameQuestionsListing(folder.path()); });
        state.counters["same_questions_ms"] = same * 1e3;
        state.counters["ratio_to_same_questions"] = ours / double(state.iterations()) / same;
    }
}

Vyr::FieldSet RecordFields() {
    Vyr::FieldSet fields;
    for (size_t i = 0; i < Vyr::kColumnMediaStart; ++i)
        fields.insert(oxucore::string::UTF8to16(Vyr::kMacDirectoryColumns[i].key));
    return fields;
}

void BM_RequestDefaultColumns(benchmark::State& state) {
    const auto defaults = Host::Get().directory->GetDefaultFieldList();
    RunListing(state, Vyr::FieldSet(defaults.begin(), defaults.end()), kTypeOnly);
}

void BM_RequestCatalogueColumns(benchmark::State& state) {
    RunListing(state, RecordFields(), kEveryRecordField, true);
}

// The XMP and project-lock columns too, which look for each entry's sidecars.
void BM_RequestAllColumns(benchmark::State& state) {
    RunListing(state, Host::Get().directory->GetFieldList(), kEveryRecordField, true);
}

// Provider choice with the standard set, against one plain read of the folder.
// Argument 1: 0 for the temporary folder's file system, 1 for tmpfs.
void BM_ProviderChoice(benchmark::State& state) {
    Host::Get();
    const auto place = state.range(1) == 1 ? GeneratedFolder::Place::kMemory
                                           : GeneratedFolder::Place::kTemporaryFolder;
    const auto& folder = GeneratedFolder::OfSize(static_cast<int>(state.range(0)), place);
    const UTF16String path = oxucore::string::UTF8to16(folder.path());
    const double plain =
        vyrbench::PlainSecondsPerListing([&] { return PlainListing(folder.path(), 0); });
    double ours = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Vyr::ProviderHost::GetProviderList(path, any_value_t()).size());
        const double seconds = vyrbench::SecondsSince(start);
        ours += seconds;
        state.SetIterationTime(seconds);
    }
    vyrbench::ReportAgainstPlain(state, plain, ours / double(state.iterations()));
}

// The largest sizes run few times, so that the whole run stays within minutes.
BENCHMARK(BM_RequestDefaultColumns)->Arg(1'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestDefaultColumns)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestDefaultColumns)
    ->Arg(100'000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestCatalogueColumns)->Arg(1'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestCatalogueColumns)
    ->Arg(10'000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestCatalogueColumns)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestAllColumns)
    ->Arg(1'000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestAllColumns)
    ->Arg(10'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestAllColumns)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProviderChoice)
    ->ArgsProduct({{1'000, 10'000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProviderChoice)
    ->ArgsProduct({{100'000}, {0, 1}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
