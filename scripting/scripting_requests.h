#pragma once
// The requests a ContentProvider script object starts for its listings, each
// carrying the promise that the reply resolves. The promise is held as long
// as the request (or request data) is: until the reply has been delivered
// and its message released, or until the request or its reply is dropped
// unrun or undelivered, which resolves it with an empty array.

#include "framework/counted_request.h"
#include "framework/provider_content_request.h"
#include "framework/provider_request_data.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"
#include "platform/oxuscripting/native_promise.h"
#include "scripting/promise_resolution.h"

namespace Vyr::Scripting {

// A directory listing through one provider.
class ScriptingContentRequest final
    : public CountedRequest<ScriptingContentRequest, ProviderContentRequest> {
  public:
    static const oxucore::classref::InterfaceID kInterfaceID;

    // Offers its own interface and those of its bases.
    int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;

    const PendingPromise& GetPromise() const { return promise_; }

  private:
    friend class CountedRequest<ScriptingContentRequest, ProviderContentRequest>;
    explicit ScriptingContentRequest(oxuscripting::NativePromiseRef promise)
        : promise_(std::move(promise)) {}
    ~ScriptingContentRequest() override = default;

    PendingPromise promise_;
};

// A listing of one of the roots "volumes:", "networkvolumes:" and
// "favorites:" through the registry's default-content request, with the
// best-scoring provider.
class ScriptingDefaultContentRequestData : public DefaultContentRequestData {
  public:
    ScriptingDefaultContentRequestData(const UTF16String& path,
                                       oxuscripting::NativePromiseRef promise);
    ~ScriptingDefaultContentRequestData() override;

    const PendingPromise& GetPromise() const { return promise_; }

  private:
    PendingPromise promise_;
};

}  // namespace Vyr::Scripting
