#pragma once
// Vyr::ProviderHost: the library's registry of providers, its start-up and
// shut-down, the choice of providers for a path and the registry's queries
// and requests.
//
// The host's duties, which the library leaves to it:
//  - Before Initialize: register the main thread
//    (oxucore::threads::RegisterMainThread) on the thread that pumps the UI
//    queue, where every request's result message is delivered; and
//    initialise Xerces-C (xercesc::XMLPlatformUtils::Initialize), which the
//    card and XMP readers parse with. Initialize throws std::logic_error
//    without a main thread; a card's XML read without Xerces-C throws
//    std::logic_error (from the choice of providers, or as a request's
//    kResultFailed) and an XMP read gives no columns, instead of a crash.
//  - Pump the main thread (oxucore::messaging::DeliverUntil and the like)
//    while it waits for results, and listen on a station of its own.
//  - After Shutdown, not before: terminate Xerces-C.
//
// Start-up and shut-down are for the host's start-up thread; they are
// serialised against each other, and a start-up that fails leaves the
// library as it was. The registry is read without a lock by every query and
// request (on the host's thread and both workers at once), so it is filled
// by Initialize and by RegisterProvider calls that come before the first
// query or request; a registration after that is refused with a trace.
//
// Queries run on the calling thread and block while providers look at the
// disk. Each builds one DirectoryContents of the path and shares it with
// every provider it asks.

#include <memory>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "framework/export.h"
#include "framework/provider_request_data.h"
#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

class ProviderWrapper;
class ProviderRequest;
class ProviderListRequest;
class ProviderDefaultContentRequest;
class HasPossibleDirectoryContentRequest;

enum FavoriteOperation : int32_t {
    kFavoriteOperation_Add = 0,
    kFavoriteOperation_Remove = 1,
};

class VYR_EXPORT ProviderHost {
  public:
    ProviderHost() = delete;

    // As a provider identification: the best-scoring claimant.
    static const UTF16String sBestProvider;
    // "Vyr.providerhoststation": where FavoritesChanged and
    // RequestForceUpdateMessage are posted.
    static const oxucore::utility::ImmutableString sProviderHostStation;
    static bool sSupportMinimalProviderSet;

    // Builds the image resources, the cloud-library support, the standard
    // providers, the two worker executors and the host station. A second call
    // while initialised does nothing. On failure everything started is
    // undone and the exception passes on.
    static void Initialize();
    // Stops both executors (queued requests discarded, running ones waited
    // for), then deletes the providers and frees what Initialize built. Does
    // nothing when not initialised.
    static void Shutdown();
    // Before Initialize only; answers whether the wish holds.
    static bool SetToUseMinimalProviders(bool minimal);

    // Takes ownership; null is ignored. Refused (and deleted) once a query
    // or a registry request has walked the registry; GetAllProviders does
    // not count.
    static void RegisterProvider(std::unique_ptr<ProviderWrapper> wrapper);
    // The registry in registration order.
    static const std::vector<ProviderWrapper*>& GetAllProviders();

    static boost::shared_ptr<oxucore::threads::AsyncExecutor> GetProviderExecutor();
    static boost::shared_ptr<oxucore::threads::AsyncExecutor> GetHighPriorityProviderExecutor();

    // The claimants of `path`, highest score first, equal scores in
    // registration order. What a claim that throws does to this list and to
    // the yes/no queries below: the failure contract in provider.h.
    static std::vector<ProviderWrapper*> GetProviderList(const UTF16String& path,
                                                         const any_value_t& state);
    static bool HasProvider(const UTF16String& path, const any_value_t& state,
                            bool excludeProjectBased);
    static bool HasProjectBasedProvider(const UTF16String& path, const any_value_t& state);
    static bool IsDefaultDirectoryAssetProvider(const UTF16String& identification);
    static bool HasCloudStorageProvider(const UTF16String& path);
    static bool IsUserLoggedInToCloudStorage(const UTF16String& path);
    static void LoginToCloudStorage(const UTF16String& path);

    // Changes the favourites provider's paths, then posts FavoritesChanged;
    // without a favourites provider nothing happens.
    static void ModifyFavorites(const std::vector<UTF16String>& paths, FavoriteOperation operation);
    static std::vector<UTF16String> GetFavorites();

    // Asynchronous registry questions; each answers with one message on
    // `requestor`'s station. Before Initialize (or after Shutdown) the request
    // is answered but never runs.
    static oxucore::classref::InterfaceRef<ProviderListRequest> RequestProviderList(
        const UTF16String& path, const any_value_t& state,
        oxucore::utility::ImmutableString requestor);
    static oxucore::classref::InterfaceRef<ProviderDefaultContentRequest>
    RequestDefaultProviderContent(boost::shared_ptr<DefaultContentRequestData> data,
                                  oxucore::utility::ImmutableString requestor);
    static oxucore::classref::InterfaceRef<HasPossibleDirectoryContentRequest>
    RequestHasPossibleDirectoryContent(
        const boost::shared_ptr<HasPossibleDirectoryContentRequestData>& data,
        oxucore::utility::ImmutableString requestor);

    // The walk behind GetProviderList and the registry requests: `out` gets
    // the claimants by score (emptied when `request` is aborted during the
    // walk); with `stopAtFirst` the walk ends at the first claimant.
    static void CollectProvidersForPath(std::vector<ProviderWrapper*>& out, const UTF16String& path,
                                        const any_value_t& state, ProviderRequest* request,
                                        bool stopAtFirst, const boost::function<bool()>& abort);
    // The same walk, each claimant with the score it was chosen on: for a
    // host that shows the choice as well as making it.
    static void CollectScoredProvidersForPath(std::vector<std::pair<int, ProviderWrapper*>>& out,
                                              const UTF16String& path, const any_value_t& state,
                                              ProviderRequest* request, bool stopAtFirst,
                                              const boost::function<bool()>& abort);
};

// Posts RequestForceUpdateMessage on ProviderHost::sProviderHostStation.
VYR_EXPORT void RequestForceUpdate();

}  // namespace Vyr
