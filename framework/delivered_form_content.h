#pragma once
// A provider whose listing can be built row by row in the form the wrapper
// hands out (16-bit keys and texts), so that no row is made twice: once with
// UTF-8 texts and again when the wrapper converts it. Such a listing equals
// ProviderWrapper::ConvertContentsToUTF16 of the provider's GetContent for
// the same arguments; only the work differs. Internal to the library: no
// installed header includes it, so a provider class that offers the form
// registers it from its source file instead of deriving from anything.

#include <set>
#include <string>
#include <typeindex>

#include "framework/provider.h"
#include "framework/provider_types.h"

namespace Vyr {

// GetContent's listing in the delivered form; same blocking, abort and
// failure behaviour.
using DeliveredFormListing = Vyr::ContentMap (*)(const Provider& provider,
                                                 const Provider::Path_t& path,
                                                 const any_value_t& state,
                                                 const std::set<std::string>& wantedFields,
                                                 ProviderRequest* request);

// Registers the delivered form of the provider class `type`; called during
// static initialisation only, so that look-ups need no lock. Answers true.
bool RegisterDeliveredForm(std::type_index type, DeliveredFormListing listing);

// The form registered for the provider's own class, null when none. A
// subclass is not served by its base's form, since it may list differently.
DeliveredFormListing FindDeliveredForm(const Provider& provider);

}  // namespace Vyr
