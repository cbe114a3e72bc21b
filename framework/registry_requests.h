#pragma once
// The registry's own asynchronous questions (made by ProviderHost's Request*
// calls; no wrapper of their own):
//  - ProviderListRequest: which providers claim a path (high priority);
//  - ProviderDefaultContentRequest: what the best or a named claimant lists
//    at a path, reduced to entries some provider can open (high priority);
//  - HasPossibleDirectoryContentRequest: whether the first claimant may find
//    content there (low priority; the abort is tested once, before the work).
// Each answers with one message on the requester's station.

#include <boost/shared_ptr.hpp>

#include "framework/counted_request.h"
#include "framework/export.h"
#include "framework/provider_request.h"
#include "framework/provider_request_data.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

class VYR_EXPORT ProviderListRequest final
    : public CountedRequest<ProviderListRequest, HighPriorityProviderRequest> {
  public:
    void Process() override;
    void SetRequestParams(const UTF16String& path, const any_value_t& state);

  private:
    friend class CountedRequest<ProviderListRequest, HighPriorityProviderRequest>;
    ProviderListRequest() = default;
    ~ProviderListRequest() override = default;

    UTF16String path_;
    any_value_t state_;
};

class VYR_EXPORT ProviderDefaultContentRequest final
    : public CountedRequest<ProviderDefaultContentRequest, HighPriorityProviderRequest> {
  public:
    void Process() override;
    void SetRequestData(const boost::shared_ptr<DefaultContentRequestData>& data) { data_ = data; }

  private:
    friend class CountedRequest<ProviderDefaultContentRequest, HighPriorityProviderRequest>;
    ProviderDefaultContentRequest() = default;
    ~ProviderDefaultContentRequest() override = default;

    boost::shared_ptr<DefaultContentRequestData> data_;
};

class VYR_EXPORT HasPossibleDirectoryContentRequest final
    : public CountedRequest<HasPossibleDirectoryContentRequest, ProviderRequest> {
  public:
    void Process() override;
    void SetRequestData(const boost::shared_ptr<HasPossibleDirectoryContentRequestData>& data) {
        data_ = data;
    }

  private:
    friend class CountedRequest<HasPossibleDirectoryContentRequest, ProviderRequest>;
    HasPossibleDirectoryContentRequest() = default;
    ~HasPossibleDirectoryContentRequest() override = default;

    boost::shared_ptr<HasPossibleDirectoryContentRequestData> data_;
};

}  // namespace Vyr
