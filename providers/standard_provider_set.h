#pragma once
// The library's standard providers: which they are, the order in which they
// are built and the order in which they are registered (the table's).
// Installed as the registry's standard set when the library loads, so
// ProviderHost::Initialize registers it without the framework naming any
// provider.

#include "framework/provider_set.h"

namespace Vyr {

// In registration order.
VYR_EXPORT const ProviderSet& StandardProviders();

}  // namespace Vyr
