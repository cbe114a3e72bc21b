#pragma once
// Vyr::ProviderContentRequest: lists one path through one provider on the
// high-priority worker and answers a GetContentMessage.
//
// Made and started by ProviderWrapper::RequestContent; the parameters are
// set before Start and must not change while the request runs. A host may
// derive its own content request to carry its things along to the reply (the
// scripting face does): the derived class counts for itself, through
// CountedRequest<Derived, ProviderContentRequest>, and is handed to
// RequestContent as the request to reuse.

#include <set>

#include "framework/counted_request.h"
#include "framework/export.h"
#include "framework/provider_request.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

class VYR_EXPORT ProviderContentRequest
    : public CountedRequest<ProviderContentRequest, HighPriorityProviderRequest> {
  public:
    static const oxucore::classref::InterfaceID kInterfaceID;

    int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;
    void Process() override;

    void SetRequestParams(const UTF16String& path, const any_value_t& state,
                          const std::set<UTF16String>& fields);

    const UTF16String& GetPath() const { return path_; }
    const any_value_t& GetState() const { return state_; }
    const std::set<UTF16String>& GetFields() const { return fields_; }

  protected:
    friend class CountedRequest<ProviderContentRequest, HighPriorityProviderRequest>;
    ProviderContentRequest() = default;
    ~ProviderContentRequest() override = default;

  private:
    UTF16String path_;
    any_value_t state_;
    std::set<UTF16String> fields_;
};

}  // namespace Vyr
