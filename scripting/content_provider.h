#pragma once
// Vyr::Scripting::ContentProvider: the script object through which scripts
// reach the provider registry. Its listing methods (volumes, networkVolumes,
// favorites, getDirectoryContents, getProviderDirectoryContents) answer at
// once with a promise and start a request on the registry's high-priority
// executor; the reply comes back to the object's own station on the UI
// thread, where ReceiveMessage resolves the promise with an array of
// ContentObject objects. Every promise is resolved, with an empty array for
// every failure, and never rejected: a request that the executor drops unrun
// (the library shuts down), and a reply that reaches no listener (the script
// let go of the object), resolve theirs with an empty array. The provider
// lists and favourite changes answer synchronously, scoring paths on the
// calling thread.
//
// From its first listing request on, the object also listens to the
// volume-list and favourites notices and raises ContentProviderEvent events
// on itself.
//
// Script calls come on the thread the scripting framework calls on;
// ReceiveMessage runs on the UI thread. The object is made and counted by
// the scripting framework (CreateScriptObject with "ContentProvider").

#include <string>
#include <vector>

#include "framework/export.h"
#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/oxuscripting/script_object_definition.h"
#include "platform/value/any_value.h"

namespace Vyr {
class ProviderWrapper;
struct GetContentMessage;
struct GetDefaultContentMessage;
}  // namespace Vyr

namespace Vyr::Scripting {

class VYR_EXPORT ContentProvider : public oxuscripting::ScriptObject,
                                   public oxucore::messaging::Listener {
  public:
    ContentProvider();
    // Stops listening and disposes of the object's station; replies that
    // arrive later reach nobody.
    ~ContentProvider() override;

    std::string GetScriptClassName() const override;

    // The namespace, the nine methods and the object flag.
    static void InitializeScriptDefinition(oxuscripting::ScriptObjectDefinition& definition);

    // Script methods.
    oxuscripting::NativePromiseRef Volumes();
    oxuscripting::NativePromiseRef NetworkVolumes();
    oxuscripting::NativePromiseRef Favorites();
    oxuscripting::NativePromiseRef GetDirectoryContents(const UTF16String& path);
    oxuscripting::NativePromiseRef GetProviderDirectoryContents(const UTF16String& providerId,
                                                                const UTF16String& path);
    bool AddFavorites(const std::vector<UTF16String>& paths);
    bool RemoveFavorites(const std::vector<UTF16String>& paths);
    // Arrays of anonymous objects with "id" and "displayName".
    array_t GetProviders(const UTF16String& path);
    array_t GetAllProviders();

    // Replies and notices, on the UI thread.
    void ReceiveMessage(const oxucore::messaging::Message& message) override;

    // The object's own station; null until its first listing request.
    const oxucore::utility::ImmutableString& GetStationName() const { return station_; }

  private:
    oxuscripting::NativePromiseRef MakePromise() const;
    void EnsureStation();
    void RequestDirectoryContents(const UTF16String& path, const any_value_t& state,
                                  const oxuscripting::NativePromiseRef& promise);
    void RequestProviderContents(const UTF16String& providerId, const UTF16String& path,
                                 const any_value_t& state,
                                 const oxuscripting::NativePromiseRef& promise);
    void IssueContentRequest(const ProviderWrapper* provider, const UTF16String& path,
                             const any_value_t& state,
                             const oxuscripting::NativePromiseRef& promise);
    array_t MakeProviderInfoArray(const std::vector<ProviderWrapper*>& providers) const;

    void OnGetContent(const GetContentMessage& message);
    void OnGetDefaultContent(const GetDefaultContentMessage& message);

    oxucore::utility::ImmutableString station_;
};

// The build step of ContentProvider's definition initiator.
VYR_EXPORT void RegisterContentProviderDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator);

}  // namespace Vyr::Scripting
