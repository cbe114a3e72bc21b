#pragma once
// A request that does nothing when run: what a provider call is handed when
// the test only needs an abort state to poll.

#include "framework/counted_request.h"
#include "framework/provider_request.h"

namespace vyrtest {

class IdleRequest final : public Vyr::CountedRequest<IdleRequest, Vyr::ProviderRequest> {
  public:
    void Process() override {}

  private:
    friend class Vyr::CountedRequest<IdleRequest, Vyr::ProviderRequest>;
    ~IdleRequest() override = default;
};

// A new idle request, already aborted.
inline oxucore::classref::InterfaceRef<IdleRequest> MakeAbortedRequest() {
    auto request = IdleRequest::Create();
    request->Abort();
    return request;
}

}  // namespace vyrtest
