/*
 * Runs one provider's listing of one path and posts a single reply, whether the listing worked,
 * failed or was aborted. SetRequestParams stores the input before the start, and Process then
 * reads it without a lock on the worker.
 */
#include "framework/provider_content_request.h"

#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"

namespace Vyr {

using oxucore::classref::InterfaceID;

const InterfaceID ProviderContentRequest::kInterfaceID =
    InterfaceID::FromHex("8494ea30d0f743ea8df9aa917607dcd7");

int32_t ProviderContentRequest::QueryInterface(const InterfaceID& id, void** out) {
    if (id == kInterfaceID) {
        *out = this;
        return kResultSuccess;
    }
    return HighPriorityProviderRequest::QueryInterface(id, out);
}

// Copies path and fields, so the caller's objects may go away afterwards. Passing this request's
// own GetFields() is allowed: the set is then left as it is.
void ProviderContentRequest::SetRequestParams(const UTF16String& path, const any_value_t& state,
                                              const std::set<UTF16String>& fields) {
    path_ = path;
    state_ = state;
    if (&fields != &fields_) fields_ = fields;
}

void ProviderContentRequest::Process() {
    ContentMap contents;
    int32_t result = kResultSuccess;
    const bool worked = Guarded("Vyr::ProviderContentRequest::Process", [&] {
        if (!GetAbort()) contents = GetWrapper()->GetContent(path_, state_, fields_, this);
        // Sticky: true here whenever the first test was.
        if (GetAbort()) result = kResultAborted;
    });
    // An exception outranks the other results, since the lambda may have ended before it reached
    // its abort test.
    if (!worked) result = kResultFailed;
    // Only a success carries items: a listing that returned 40 entries just as the abort came is
    // answered with kResultAborted and an empty map.
    if (result != kResultSuccess) contents.clear();
    PostResult(GetContentMessage(std::move(contents), path_, fields_, GetWrapper(),
                                 oxucore::classref::InterfaceRef<ProviderContentRequest>(this),
                                 result));
}

}  // namespace Vyr
