#pragma once
// Vyr::ProviderThumbnailRequest: draws one item's thumbnail through one
// provider on the low-priority worker and answers a GetThumbnailMessage,
// which always carries the item's badge names.
//
// Made and started by ProviderWrapper::RequestThumbnail.

#include <boost/shared_ptr.hpp>

#include "framework/counted_request.h"
#include "framework/export.h"
#include "framework/provider_request.h"
#include "framework/provider_request_data.h"

namespace Vyr {

class VYR_EXPORT ProviderThumbnailRequest final
    : public CountedRequest<ProviderThumbnailRequest, ProviderRequest> {
  public:
    // Sides above this give no frame: no provider is asked to draw them.
    static constexpr uint32_t kMaxThumbnailSide = 4096;

    void Process() override;

    void SetRequestData(const boost::shared_ptr<ProviderThumbnailRequestData>& data) {
        data_ = data;
    }
    const boost::shared_ptr<ProviderThumbnailRequestData>& GetRequestData() const { return data_; }

  private:
    friend class CountedRequest<ProviderThumbnailRequest, ProviderRequest>;
    ProviderThumbnailRequest() = default;
    ~ProviderThumbnailRequest() override = default;

    boost::shared_ptr<ProviderThumbnailRequestData> data_;
};

}  // namespace Vyr
