#pragma once
// The library's standard providers: which they are, the order in which they
// are built and the order in which they are registered. The registration
// order is behaviour: every first-claimant question and the tie order of the
// provider choice walk the registry in it.

#include <memory>
#include <string_view>
#include <vector>

namespace Vyr {

class Provider;

struct StandardProvider {
    std::string_view name;
    // Position in the order of construction (registration is the table's).
    int constructionRank;
    // Left out when the host asks for the minimal set.
    bool fullSetOnly;
    std::unique_ptr<Provider> (*make)();
};

// In registration order.
const std::vector<StandardProvider>& StandardProviders();

// Builds every standard provider (the minimal set when `minimal`) in construction order, wraps each
// at once, and registers the wrappers with ProviderHost::RegisterProvider in registration order.
// When a construction throws, the wrappers not yet registered are deleted and the exception passes
// on.
void RegisterStandardProviders(bool minimal);

}  // namespace Vyr
