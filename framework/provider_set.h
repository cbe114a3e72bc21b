#pragma once
// A provider set: a table of providers that the registry builds and
// registers together, and the set that ProviderHost::Initialize registers.
//
// The framework names no provider: the library's standard set is assembled
// where the providers are (providers/standard_provider_set.*) and installed
// here when the library loads. The registration order is the table's, and it
// is behaviour: every first-claimant question and the tie order of the
// provider choice walk the registry in it.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/export.h"

namespace Vyr {

class Provider;

struct ProviderSetEntry {
    // The provider's class name.
    std::string_view name;
    // What the provider's GetIdentification answers (its class's constant).
    std::string_view identification;
    // Position in the order of construction (registration is the table's).
    int constructionRank;
    // Left out when the host asks for the minimal set.
    bool fullSetOnly;
    std::unique_ptr<Provider> (*make)();
};

using ProviderSet = std::vector<ProviderSetEntry>;

// Builds the rows that belong to the full set only after all the others: the
// others (every row when `minimal`) in construction order, wrapping each at
// once, registered with ProviderHost::RegisterProvider in table order; then
// the full-set rows, unless `minimal`, the same way. When a construction
// throws, the wrappers not yet registered are deleted and the exception
// passes on.
VYR_EXPORT void RegisterProviderSet(const ProviderSet& set, bool minimal);

// The set ProviderHost::Initialize registers: installed once, at load time,
// by the code that assembles the providers; none (nothing registered) until
// then.
VYR_EXPORT void InstallStandardProviderSet(const ProviderSet& (*set)());
const ProviderSet* InstalledStandardProviderSet();

}  // namespace Vyr
