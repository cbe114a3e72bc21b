/*
 * Turns script calls into provider requests and hands back a promise at once, while the answer
 * comes later as a message to the object's station. A listing call makes a promise, chooses a
 * route by the path or the provider id, and sends a request that carries the promise. Where no
 * request can be sent, the promise is resolved on the spot with an empty array. The station has to
 * exist before a request goes out, because its id travels with the request. Favourite changes and
 * provider lists bypass all this and return their result directly.
 */
#include "scripting/content_provider.h"

#include <set>

#include <boost/make_shared.hpp>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "framework/registry_requests.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/trace.h"
#include "platform/oxuscripting/anon_object.h"
#include "platform/quormedia/volume_utilities.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "scripting/promise_resolution.h"
#include "scripting/script_definition_builder.h"
#include "scripting/script_definition_constants.h"
#include "scripting/scripting_requests.h"

namespace Vyr::Scripting {

using oxuscripting::NativePromiseRef;
using oxuscripting::ScriptObjectRef;

namespace {

constexpr uint32_t kContentProviderObjectFlag = 0x400;
constexpr char kTraceCategory[] = "ContentProvider";

const oxuscripting::factory::ScriptObjectDefinitionRegistrar gContentProviderRegistrar(
    RegisterContentProviderDefinition);

// Only ever on a failure, so the trace facility is simply asked each time.
void TraceFavoritesException(const char* message) {
    if (oxucore::debug::TraceEnabled(kTraceCategory, 1))
        oxucore::debug::Trace(kTraceCategory, 1, std::string(message) + "\n");
}

// The comparison is exact and is made on the path as the script gave it, before any normalising,
// so the constants must arrive unchanged.
bool IsRootListPath(const UTF16String& path) {
    return path == kVolumeListPath || path == kNetworkVolumeListPath || path == kFavoritesListPath;
}

// Whether a listing can start: without the registry's executor (the library
// is not running) a request would never run and its promise never settle.
bool CanStartRequests() {
    return ProviderHost::GetHighPriorityProviderExecutor() != nullptr;
}

// Filters only what the provider lists show. The request methods do not consult it, so a provider
// left out here can still be picked by its claim on a path or named by its id.
bool IsOfferedToScripts(const ProviderWrapper& provider) {
    if (!provider.IsSelectable() || provider.IsProjectBasedProvider() ||
        provider.IsRestrictedToMediaOnlyViews())
        return false;
    const UTF16String identification = provider.GetIdentification();
    if (identification == oxucore::string::UTF8to16(ProviderNimLibrary::kIdentification))
        return false;
    return !provider.IsCloudStorageProvider();
}

}  // namespace

ContentProvider::ContentProvider() = default;

// Undoes EnsureStation. The listeners were registered as plain pointers to this object, so they
// have to be gone before it is. The last two removals are unconditional and also run for an object
// that never made a listing request and so never added itself.
ContentProvider::~ContentProvider() {
    if (!station_.IsNull()) {
        // The listener goes first, while the station id is still registered.
        oxucore::messaging::RemoveListener(station_, this);
        oxucore::messaging::DisposeStation(station_);
    }
    oxucore::messaging::RemoveListener(ProviderHost::sProviderHostStation, this);
    oxucore::messaging::RemoveListener(QM::VolumeUtilities::GetVolumesChangedStationID(), this);
}

std::string ContentProvider::GetScriptClassName() const {
    return "ContentProvider";
}

NativePromiseRef ContentProvider::MakePromise() const {
    return boost::make_shared<oxuscripting::NativePromise>(GetContextHdl());
}

// The three fixed lists are ordinary listings of reserved paths, so a script that passes the same
// path to getDirectoryContents takes the same route.
NativePromiseRef ContentProvider::Volumes() {
    return GetDirectoryContents(kVolumeListPath);
}

NativePromiseRef ContentProvider::NetworkVolumes() {
    return GetDirectoryContents(kNetworkVolumeListPath);
}

NativePromiseRef ContentProvider::Favorites() {
    return GetDirectoryContents(kFavoritesListPath);
}

// The promise is returned whatever became of the request, so it may already be resolved when the
// script receives it, as it is for an empty path.
NativePromiseRef ContentProvider::GetDirectoryContents(const UTF16String& path) {
    NativePromiseRef promise = MakePromise();
    RequestDirectoryContents(path, any_value_t(), promise);
    return promise;
}

NativePromiseRef ContentProvider::GetProviderDirectoryContents(const UTF16String& providerId,
                                                               const UTF16String& path) {
    NativePromiseRef promise = MakePromise();
    RequestProviderContents(providerId, path, any_value_t(), promise);
    return promise;
}

// A non-null station_ marks that all three registrations are done, so repeated calls add no second
// listener. Being called only from the listing route, it leaves an object used just for favourites
// or provider lists without notices, and so without events.
void ContentProvider::EnsureStation() {
    if (!station_.IsNull()) return;
    station_ = oxucore::messaging::RegisterUniqueStation();
    oxucore::messaging::AddListener(station_, this);
    oxucore::messaging::AddListener(ProviderHost::sProviderHostStation, this);
    oxucore::messaging::AddListener(QM::VolumeUtilities::GetVolumesChangedStationID(), this);
}

// Chooses who lists the path, taking the first claimant as the best one. With providers A, B and C
// registered and C, B claiming the path, C gets the request; with no claimant it goes to A, the
// first registered.
void ContentProvider::RequestDirectoryContents(const UTF16String& path, const any_value_t& state,
                                               const NativePromiseRef& promise) {
    // Settled before EnsureStation, so an empty path does not make the object start listening.
    if (path.empty()) return ResolvePromiseWithArray(promise, {});
    EnsureStation();
    if (IsRootListPath(path)) {
        if (!CanStartRequests()) return ResolvePromiseWithArray(promise, {});
        // The path goes into the request data because OnGetDefaultContent reads it back from there
        // to tell a favourites reply from the volume lists.
        ProviderHost::RequestDefaultProviderContent(
            boost::make_shared<ScriptingDefaultContentRequestData>(path, promise), station_);
        return;
    }
    const std::vector<ProviderWrapper*>& registry = ProviderHost::GetAllProviders();
    // Null when the registry is empty; IssueContentRequest turns that into an empty listing.
    const ProviderWrapper* fallback = registry.empty() ? nullptr : registry.front();
    std::vector<ProviderWrapper*> claimants;
    try {
        claimants = ProviderHost::GetProviderList(path, state);
    } catch (...) {
        // A provider that fails while scoring gives the script an empty
        // listing, as every other failure does.
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::Scripting::ContentProvider::RequestDirectoryContents");
        return ResolvePromiseWithArray(promise, {});
    }
    IssueContentRequest(claimants.empty() ? fallback : claimants.front(), path, state, promise);
}

// There is no scoring and no fallback here: an id that matches nobody gives an empty listing, not
// another provider's content. Should two providers share an id, the earlier registered one is
// used.
void ContentProvider::RequestProviderContents(const UTF16String& providerId,
                                              const UTF16String& path, const any_value_t& state,
                                              const NativePromiseRef& promise) {
    if (providerId.empty() || path.empty()) return ResolvePromiseWithArray(promise, {});
    // A copy of the list, so the loop does not depend on the registry's own vector staying
    // unchanged while providers are called.
    const std::vector<ProviderWrapper*> registry = ProviderHost::GetAllProviders();
    for (const ProviderWrapper* provider : registry)
        if (provider->GetIdentification() == providerId)
            return IssueContentRequest(provider, path, state, promise);
    ResolvePromiseWithArray(promise, {});
}

// The common last step of both routes. It either resolves the promise itself or passes it into the
// request, after which the reply settles it.
void ContentProvider::IssueContentRequest(const ProviderWrapper* provider, const UTF16String& path,
                                          const any_value_t& state,
                                          const NativePromiseRef& promise) {
    if (!provider) return ResolvePromiseWithArray(promise, {});
    // Already done when the call comes from RequestDirectoryContents, but the first chance for a
    // request by provider id.
    EnsureStation();
    if (!CanStartRequests()) return ResolvePromiseWithArray(promise, {});
    // Makes "/Media/Clips/" and "/Media/Clips" reach the provider as the same text.
    const UTF16String normalized =
        Kel::PathUtils::ToNormalizedPath(Kel::PathUtils::RemoveTrailingSlash(path));
    // OnGetContent gets this object back in the reply, recognises it by its interface id and takes
    // the promise from it.
    const auto request = ScriptingContentRequest::Create(promise);
    // These are the fields DeliverContent reads from each row. A row that comes back without its
    // name or path is dropped there, while the other three fields only lose their values.
    const std::set<UTF16String> fields = {kNameField, kPathField, kDirectoryFlagField,
                                          kCreationDateField, kBundleField};
    // The executor and then the reply message keep the request alive.
    provider->RequestContent(normalized, state, fields, station_, request);
}

// The whole batch goes to the host in one call, and any exception from it becomes false, with the
// detail left to the trace. Trimming follows normalising, so a separator still at the end after
// normalising is removed too: "/Media/Clips/" is added as "/Media/Clips".
bool ContentProvider::AddFavorites(const std::vector<UTF16String>& paths) {
    std::vector<UTF16String> normalized;
    normalized.reserve(paths.size());
    // Kept without a trailing separator (the root keeps its own), the form
    // the favourites list and the plain path's removal find.
    for (const UTF16String& path : paths)
        normalized.push_back(
            Kel::PathUtils::RemoveTrailingSlash(Kel::PathUtils::ToNormalizedPath(path)));
    try {
        ProviderHost::ModifyFavorites(normalized, kFavoriteOperation_Add);
        return true;
    } catch (...) {
        TraceFavoritesException("Exception in AddFavorites");
        return false;
    }
}

bool ContentProvider::RemoveFavorites(const std::vector<UTF16String>& paths) {
    // As given, and without a trailing separator, so that a favourite is
    // removed by either spelling; nothing else of the text is normalised.
    std::vector<UTF16String> spellings;
    // Room for the most there can be, two spellings per path: "/Media/Clips/" adds itself and
    // "/Media/Clips", while "/Media/Clips" adds only itself.
    spellings.reserve(paths.size() * 2);
    for (const UTF16String& path : paths) {
        spellings.push_back(path);
        const UTF16String trimmed = Kel::PathUtils::RemoveTrailingSlash(path);
        if (trimmed != path) spellings.push_back(trimmed);
    }
    try {
        ProviderHost::ModifyFavorites(spellings, kFavoriteOperation_Remove);
        return true;
    } catch (...) {
        TraceFavoritesException("Exception in RemoveFavorites");
        return false;
    }
}

// An empty array can mean that no offered provider claims the path or that scoring failed; only
// the log tells the two apart.
array_t ContentProvider::GetProviders(const UTF16String& path) {
    try {
        return MakeProviderInfoArray(ProviderHost::GetProviderList(path, any_value_t()));
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::Scripting::ContentProvider::GetProviders");
        return {};
    }
}

array_t ContentProvider::GetAllProviders() {
    return MakeProviderInfoArray(ProviderHost::GetAllProviders());
}

// Keeps the order it is given, so GetProviders answers in claim order and GetAllProviders in
// registry order.
array_t ContentProvider::MakeProviderInfoArray(
    const std::vector<ProviderWrapper*>& providers) const {
    array_t infos;
    for (const ProviderWrapper* provider : providers) {
        if (!IsOfferedToScripts(*provider)) continue;
        // Held by a counted pointer from the start, so the object is released if setting a
        // property throws.
        boost::intrusive_ptr<oxuscripting::AnonObject> info(
            new oxuscripting::AnonObject(GetContextHdl()));
        // The id is given to scripts as 8-bit text, and they can hand it back as providerId, where
        // it is compared with the UTF-16 identification.
        info->SetProperty("id",
                          any_value_t(oxucore::string::UTF16to8(provider->GetIdentification())));
        info->SetProperty("displayName", any_value_t(provider->GetUIString()));
        infos.emplace_back(ScriptObjectRef(info));
    }
    return infos;
}

void ContentProvider::InitializeScriptDefinition(oxuscripting::ScriptObjectDefinition& definition) {
    const char kPromise[] = "object";
    definition.AddOrModifyNamespace(kScriptNamespace, kScriptNamespaceFlag);
    definition.AddMethod("volumes", {}, kPromise, "Returns list of all local volumes/drives.",
                         kScriptMemberFlag, &ContentProvider::Volumes);
    definition.AddMethod("networkVolumes", {}, kPromise, "Returns list of all network volumes.",
                         kScriptMemberFlag, &ContentProvider::NetworkVolumes);
    definition.AddMethod("getDirectoryContents", {{"path", "string"}}, kPromise,
                         "Returns contents in the given path using the best provider.",
                         kScriptMemberFlag, &ContentProvider::GetDirectoryContents);
    definition.AddMethod("getProviderDirectoryContents",
                         {{"providerId", "string"}, {"path", "string"}}, kPromise,
                         "Returns contents in the given path using the given provider id.",
                         kScriptMemberFlag, &ContentProvider::GetProviderDirectoryContents);
    definition.AddMethod("addFavorites", {{"paths", "Array"}}, "boolean",
                         "add the given path(s) to the favorite list.", kScriptMemberFlag,
                         &ContentProvider::AddFavorites);
    definition.AddMethod("removeFavorites", {{"paths", "Array"}}, "boolean",
                         "remove the given path(s) from the favorite list.", kScriptMemberFlag,
                         &ContentProvider::RemoveFavorites);
    definition.AddMethod("favorites", {}, kPromise,
                         "Returns list of all user favorite directories.", kScriptMemberFlag,
                         &ContentProvider::Favorites);
    // The two provider lists take the worker flag; the seven other methods take the plain member
    // flag.
    definition.AddMethod("getProviders", {{"path", "string"}}, "Array",
                         "Returns list of all supported providers for the given path.",
                         kScriptWorkerMemberFlag, &ContentProvider::GetProviders);
    definition.AddMethod("getAllProviders", {}, "Array", "Returns list of all supported providers.",
                         kScriptWorkerMemberFlag, &ContentProvider::GetAllProviders);
    definition.AddObjectFlag(kContentProviderObjectFlag);
}

void RegisterContentProviderDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator) {
    BuildScriptDefinition<ContentProvider>(initiator, "ContentProvider",
                                           "A media content provider object",
                                           ContentProvider::InitializeScriptDefinition);
}

}  // namespace Vyr::Scripting
