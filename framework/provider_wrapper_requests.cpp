// The wrapper's two request makers, beside the requests they make.

#include "framework/provider_content_request.h"
#include "framework/provider_thumbnail_request.h"
#include "framework/provider_wrapper.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;

InterfaceRef<ProviderContentRequest> ProviderWrapper::RequestContent(
    const UTF16String& path, const any_value_t& state, const std::set<UTF16String>& fields,
    const oxucore::utility::ImmutableString& requestor,
    const InterfaceRef<ProviderContentRequest>& reuse) const {
    // A running request is never changed under its worker: a new one is made.
    InterfaceRef<ProviderContentRequest> request =
        reuse && !reuse->IsRunning() ? reuse : ProviderContentRequest::Create();
    request->Initialize(requestor, this);
    request->SetRequestParams(path, state, fields);
    request->Start();
    return request;
}

InterfaceRef<ProviderThumbnailRequest> ProviderWrapper::RequestThumbnail(
    const boost::shared_ptr<ProviderThumbnailRequestData>& data,
    const oxucore::utility::ImmutableString& requestor) const {
    InterfaceRef<ProviderThumbnailRequest> request = ProviderThumbnailRequest::Create();
    request->Initialize(requestor, this);
    request->SetRequestData(data);
    request->Start();
    return request;
}

}  // namespace Vyr
