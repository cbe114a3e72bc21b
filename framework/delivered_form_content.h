#pragma once
// A provider whose listing can be built row by row in the form the wrapper
// hands out (16-bit keys and texts), so that no row is made twice: once with
// UTF-8 texts and again when the wrapper converts it. Such a listing equals
// ProviderWrapper::ConvertContentsToUTF16 of the provider's GetContent for
// the same arguments; only the work differs. Internal to the library.

#include <set>
#include <string>

#include "framework/provider.h"
#include "framework/provider_types.h"

namespace Vyr {

class DeliveredFormContent {
  public:
    // GetContent's listing in the delivered form; same blocking, abort and
    // failure behaviour.
    virtual Vyr::ContentMap GetContentInDeliveredForm(const Provider::Path_t& path,
                                                      const any_value_t& state,
                                                      const std::set<std::string>& wantedFields,
                                                      ProviderRequest* request) const = 0;

  protected:
    ~DeliveredFormContent() = default;
};

}  // namespace Vyr
