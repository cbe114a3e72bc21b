/*
 * Keeps the process-wide list of providers and two worker executors, and works out which providers
 * claim a path. Initialize and Shutdown switch sInitialized under one mutex; queries take no lock
 * and reach the list through Registry(), which closes it to further registration. A path query
 * normalises the typed path, builds one DirectoryContents and asks providers for a score in
 * registration order. The ranked walk sorts the scores, while the yes/no queries stop as soon as
 * their answer is settled and turn exceptions into a fallback.
 */
#include "framework/provider_host.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "framework/directory_contents.h"
#include "framework/provider_messages.h"
#include "framework/provider_request.h"
#include "framework/provider_set.h"
#include "framework/provider_wrapper.h"
#include "framework/theme_thumbnails.h"
#include "framework/typed_path.h"
#include "platform/nimlibraries/nim_libraries_support.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/xmp/rdf_parser.h"

namespace Vyr {

using oxucore::threads::AsyncExecutor;

const UTF16String ProviderHost::sBestProvider;
const oxucore::utility::ImmutableString ProviderHost::sProviderHostStation(
    "Vyr.providerhoststation");
bool ProviderHost::sSupportMinimalProviderSet = false;

namespace {

constexpr char kTraceCategory[] = "Vyr.ProviderHost";
const UTF16String kFavoritesRoot = u"favorites:";

// Owning raw pointers: RegisterProvider releases a unique_ptr into this list and
// DeleteProvidersFrom deletes them. The order of registration matters, as it decides equal scores
// and first-claimant queries.
std::vector<ProviderWrapper*> sProviders;
boost::shared_ptr<AsyncExecutor> sProviderExecutor;
boost::shared_ptr<AsyncExecutor> sHighPriorityProviderExecutor;
std::atomic<int32_t> sInitialized{0};
// Set by the first query or request: from then on the registry, which is
// read without a lock, must not change until Shutdown.
std::atomic<bool> sRegistryInUse{false};

// A function-local static is built on first use, so the lock does not depend on the order in which
// files are initialised.
std::mutex& LifecycleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Every walk that should freeze the registry goes through here. A query made before Initialize
// sees the providers registered so far but leaves the flag alone, so registration stays open.
const std::vector<ProviderWrapper*>& Registry() {
    if (sInitialized.load(std::memory_order_relaxed) != 0)
        sRegistryInUse.store(true, std::memory_order_relaxed);
    return sProviders;
}

// The number stored under the settings key sets the width, with -1 passed on when there is no
// entry. Both workers are made this way, each as a sub-executor over an I/O-bound one.
boost::shared_ptr<AsyncExecutor> MakeWorkerExecutor(const char* settingsKey) {
    const int width = int(oxucore::debug::DebugDatabase::GetIntegerEntry(settingsKey, -1));
    return oxucore::threads::CreateSubExecutor(oxucore::threads::CreateIOBoundExecutor(), width);
}

// Blocks until running work has ended, so it must not be called from a task of that same executor.
// A null executor is skipped, which lets a half-finished start-up use it, and the reset lets a
// later Initialize make a new one.
void StopExecutor(boost::shared_ptr<AsyncExecutor>& executor) {
    if (!executor) return;
    executor->Shutdown();
    executor->WaitForShutdown();
    executor.reset();
}

// Deletes from index `first` to the end and keeps the rest: with 5 providers and first = 2,
// indexes 2, 3 and 4 go and the list shrinks to 2.
void DeleteProvidersFrom(size_t first) {
    for (size_t i = first; i < sProviders.size(); ++i) delete sProviders[i];
    sProviders.resize(std::min(first, sProviders.size()));
}

// The first provider, in registration order, that claims `path`; null when
// none does. Exceptions pass on.
ProviderWrapper* FirstClaimant(const UTF16String& typed, const any_value_t& state) {
    // Scores are not compared here: with scores 10 and 90 in that order, the provider scoring 10
    // is returned.
    const UTF16String path = NormalizeTypedPath(typed);
    DirectoryContents contents(path);
    for (ProviderWrapper* wrapper : Registry())
        if (wrapper->CanProvideFor(path, state, contents, {}) != 0) return wrapper;
    return nullptr;
}

// Runs a yes/no query, answering `fallback` when it throws.
template <class Query>
bool AnswerOr(bool fallback, const char* context, Query&& query) {
    try {
        return query();
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(), context);
        return fallback;
    }
}

}  // namespace

void ProviderHost::Initialize() {
    std::lock_guard lock(LifecycleMutex());
    // Results are delivered on the main thread, and theme images drawn
    // there: without one they would wait for a thread nobody pumps.
    if (!oxucore::threads::MainThreadIsRegistered())
        throw std::logic_error(
            "Vyr::ProviderHost::Initialize: no main thread is registered: the host calls "
            "oxucore::threads::RegisterMainThread on the thread that pumps the UI queue first");
    int32_t expected = 0;
    // Claimed before the work begins, so a repeated call returns here. The catch block puts back
    // 0, and start-up can then be tried again.
    if (!sInitialized.compare_exchange_strong(expected, 1)) return;
    // Providers the host added before start-up are kept if it fails; only those from this index on
    // are deleted. They also stand ahead of the standard ones and so win equal scores.
    const size_t registeredBefore = sProviders.size();
    // These flags record which steps completed, so that the roll-back undoes only those.
    bool imagesReady = false;
    bool cloudLibrariesReady = false;
    try {
        InitializeThumbnailImageProvider();
        imagesReady = true;
        NimLibrariesSupport::Initialize();
        cloudLibrariesReady = true;
        if (const ProviderSet* standard = InstalledStandardProviderSet())
            RegisterProviderSet(*standard, sSupportMinimalProviderSet);
        if (!sProviderExecutor)
            sProviderExecutor = MakeWorkerExecutor("oxumediabrowser.threads.ContentLowPriority");
        if (!sHighPriorityProviderExecutor)
            sHighPriorityProviderExecutor =
                MakeWorkerExecutor("oxumediabrowser.threads.ContentHighPriority");
        oxucore::messaging::RegisterStation(sProviderHostStation, nullptr);
    } catch (...) {
        // The roll-back runs in the reverse order of start-up: workers stop before the providers
        // they might be using are deleted, and the support libraries go last.
        StopExecutor(sProviderExecutor);
        StopExecutor(sHighPriorityProviderExecutor);
        DeleteProvidersFrom(registeredBefore);
        if (cloudLibrariesReady) NimLibrariesSupport::Shutdown();
        if (imagesReady) ShutdownThumbnailImageProvider();
        sInitialized.store(0);
        throw;
    }
}

void ProviderHost::Shutdown() {
    std::lock_guard lock(LifecycleMutex());
    int32_t expected = 1;
    // From here on Registry() no longer marks the list as in use, even for a request still
    // finishing on a worker.
    if (!sInitialized.compare_exchange_strong(expected, 0)) return;
    oxucore::messaging::DisposeStation(sProviderHostStation);
    // Before any provider goes: no request may run on, or post a message
    // naming, a deleted wrapper.
    StopExecutor(sProviderExecutor);
    StopExecutor(sHighPriorityProviderExecutor);
    DeleteProvidersFrom(0);
    // Cleared once the workers are gone, so that providers can be registered again for another
    // Initialize.
    sRegistryInUse.store(false);
    NimLibrariesSupport::Shutdown();
    ShutdownThumbnailImageProvider();
    // The host may terminate Xerces-C now.
    RDFParser::EndXercesSession();
}

// Asking for the value already set succeeds at any time; only a real change is refused after
// start-up, because the standard set has been chosen by then.
bool ProviderHost::SetToUseMinimalProviders(bool minimal) {
    if (minimal == sSupportMinimalProviderSet) return true;
    if (sInitialized.load() != 0) return false;
    sSupportMinimalProviderSet = minimal;
    return true;
}

// When refused, the wrapper is still owned by the parameter and is deleted on return, so a caller
// must not keep a raw pointer to it without checking.
void ProviderHost::RegisterProvider(std::unique_ptr<ProviderWrapper> wrapper) {
    if (!wrapper) return;
    if (sRegistryInUse.load()) {
        oxucore::debug::Trace(kTraceCategory, 1,
                              "RegisterProvider refused: the registry is already in use");
        return;
    }
    sProviders.push_back(wrapper.release());
}

const std::vector<ProviderWrapper*>& ProviderHost::GetAllProviders() {
    // Not a query over the registry: a host that looks at what start-up
    // registered may still add its own providers.
    return sProviders;
}

// Null before Initialize and after Shutdown. The caller gets its own shared reference, which keeps
// the executor object alive but does not keep it from being shut down.
boost::shared_ptr<AsyncExecutor> ProviderHost::GetProviderExecutor() {
    return sProviderExecutor;
}

boost::shared_ptr<AsyncExecutor> ProviderHost::GetHighPriorityProviderExecutor() {
    return sHighPriorityProviderExecutor;
}

void ProviderHost::CollectScoredProvidersForPath(std::vector<std::pair<int, ProviderWrapper*>>& out,
                                                 const UTF16String& typed, const any_value_t& state,
                                                 ProviderRequest* request, bool stopAtFirst,
                                                 const boost::function<bool()>& abort) {
    // Cleared first and filled only at the end, so an empty path, an abort noticed between
    // providers or a throwing claim leaves `out` empty rather than half filled.
    out.clear();
    if (typed.empty()) return;
    const UTF16String path = NormalizeTypedPath(typed);
    // One read of the folder answers the shared contents and every claim's
    // look-ups, its status read once for all of them.
    oxucore::filesupport::FolderReadScope oneRead;
    oxucore::filesupport::FolderStatusHold oneStatus(oxucore::string::UTF16to8(path));
    DirectoryContents contents(path);
    std::vector<std::pair<int, ProviderWrapper*>> claims;
    for (ProviderWrapper* wrapper : Registry()) {
        if (request && request->GetAbort()) return;
        const int score = wrapper->CanProvideFor(path, state, contents, abort);
        if (score <= 0) continue;
        claims.emplace_back(score, wrapper);
        // The result is then the first claimant in registration order, which need not be the one
        // with the best score.
        if (stopAtFirst) break;
    }
    // The sort must be stable to keep registration order among equals: A 10, B 50, C 50 becomes B,
    // C, A.
    std::stable_sort(claims.begin(), claims.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    out = std::move(claims);
}

void ProviderHost::CollectProvidersForPath(std::vector<ProviderWrapper*>& out,
                                           const UTF16String& path, const any_value_t& state,
                                           ProviderRequest* request, bool stopAtFirst,
                                           const boost::function<bool()>& abort) {
    out.clear();
    std::vector<std::pair<int, ProviderWrapper*>> claims;
    CollectScoredProvidersForPath(claims, path, state, request, stopAtFirst, abort);
    for (const auto& claim : claims) out.push_back(claim.second);
}

std::vector<ProviderWrapper*> ProviderHost::GetProviderList(const UTF16String& path,
                                                            const any_value_t& state) {
    std::vector<ProviderWrapper*> list;
    CollectProvidersForPath(list, path, state, nullptr, false, {});
    return list;
}

bool ProviderHost::HasProvider(const UTF16String& typed, const any_value_t& state,
                               bool excludeProjectBased) {
    constexpr char kContext[] = "Vyr::ProviderHost::HasProvider";
    return AnswerOr(false, kContext, [&] {
        const UTF16String path = NormalizeTypedPath(typed);
        oxucore::filesupport::FolderReadScope oneRead;
        DirectoryContents contents(path);
        for (ProviderWrapper* wrapper : Registry()) {
            // Tested before scoring, so an excluded provider neither touches the disk nor can
            // count as a claimant by failing.
            if (excludeProjectBased && wrapper->IsProjectBasedProvider()) continue;
            // A provider that fails while scoring counts as a claimant.
            if (AnswerOr(true, kContext,
                         [&] { return wrapper->CanProvideFor(path, state, contents, {}) != 0; }))
                return true;
        }
        return false;
    });
}

// Unlike in HasProvider, one provider that throws ends the whole query with false, as the single
// guard surrounds the loop.
bool ProviderHost::HasProjectBasedProvider(const UTF16String& typed, const any_value_t& state) {
    return AnswerOr(false, "Vyr::ProviderHost::HasProjectBasedProvider", [&] {
        const UTF16String path = NormalizeTypedPath(typed);
        oxucore::filesupport::FolderReadScope oneRead;
        DirectoryContents contents(path);
        for (ProviderWrapper* wrapper : Registry())
            if (wrapper->IsProjectBasedProvider() &&
                wrapper->CanProvideFor(path, state, contents, {}) != 0)
                return true;
        return false;
    });
}

// Compares identifications only and reads no folder. An unknown identification gives false.
bool ProviderHost::IsDefaultDirectoryAssetProvider(const UTF16String& identification) {
    for (ProviderWrapper* wrapper : Registry())
        if (wrapper->GetIdentification() == identification)
            return wrapper->IsDefaultDirectoryAssetProvider();
    return false;
}

bool ProviderHost::HasCloudStorageProvider(const UTF16String& path) {
    return AnswerOr(false, "Vyr::ProviderHost::HasCloudStorageProvider", [&] {
        ProviderWrapper* claimant = FirstClaimant(path, any_value_t());
        return claimant && claimant->IsCloudStorageProvider();
    });
}

// Answers true when nobody claims the path or the check throws, so false means that a claimant
// reported the user as not logged in.
bool ProviderHost::IsUserLoggedInToCloudStorage(const UTF16String& path) {
    return AnswerOr(true, "Vyr::ProviderHost::IsUserLoggedInToCloudStorage", [&] {
        ProviderWrapper* claimant = FirstClaimant(path, any_value_t());
        return !claimant || claimant->IsUserLoggedIn();
    });
}

void ProviderHost::LoginToCloudStorage(const UTF16String& path) {
    // The answer is dropped; AnswerOr serves here to log an exception instead of passing it to the
    // caller.
    AnswerOr(false, "Vyr::ProviderHost::LoginToCloudStorage", [&] {
        if (ProviderWrapper* claimant = FirstClaimant(path, any_value_t())) claimant->Login();
        return true;
    });
}

void ProviderHost::ModifyFavorites(const std::vector<UTF16String>& paths,
                                   FavoriteOperation operation) {
    ProviderWrapper* favorites = FirstClaimant(kFavoritesRoot, any_value_t());
    if (!favorites) return;
    if (operation == kFavoriteOperation_Remove)
        favorites->RemoveProviderManagedPaths(paths);
    else if (operation == kFavoriteOperation_Add)
        favorites->AddProviderManagedPaths(paths);
    // Reached only when the change did not throw, as exceptions pass to the caller here, so
    // listeners are not told of a change that failed.
    oxucore::messaging::PostMessageToUIThread(sProviderHostStation, FavoritesChanged(), false);
}

std::vector<UTF16String> ProviderHost::GetFavorites() {
    std::vector<UTF16String> paths;
    if (ProviderWrapper* favorites = FirstClaimant(kFavoritesRoot, any_value_t()))
        favorites->GetProviderManagedPaths(paths);
    return paths;
}

void RequestForceUpdate() {
    oxucore::messaging::PostMessageToUIThread(ProviderHost::sProviderHostStation,
                                              RequestForceUpdateMessage(), false);
}

}  // namespace Vyr
