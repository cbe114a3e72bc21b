/*
 * Gives the scripting listing requests their interface lookup and their construction; the promise
 * passed in moves into a PendingPromise member that lives as long as the object.
 */
#include "scripting/scripting_requests.h"

#include "framework/provider_host.h"
#include "framework/result_codes.h"

namespace Vyr::Scripting {

using oxucore::classref::InterfaceID;

const InterfaceID ScriptingContentRequest::kInterfaceID =
    InterfaceID::FromHex("5c29ed1ddf054aab86034b561b5f725d");

// The class's own id is tested first; any other goes to the base class, whose result code is
// returned unchanged.
int32_t ScriptingContentRequest::QueryInterface(const InterfaceID& id, void** out) {
    if (id == kInterfaceID) {
        *out = this;
        return kResultSuccess;
    }
    return ProviderContentRequest::QueryInterface(id, out);
}

ScriptingDefaultContentRequestData::ScriptingDefaultContentRequestData(
    const UTF16String& path, oxuscripting::NativePromiseRef promise)
    : DefaultContentRequestData(path, any_value_t(), ProviderHost::sBestProvider, false),
      promise_(std::move(promise)) {}

ScriptingDefaultContentRequestData::~ScriptingDefaultContentRequestData() = default;

}  // namespace Vyr::Scripting
