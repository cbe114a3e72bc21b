#include "framework/provider_set.h"

#include <algorithm>
#include <atomic>

#include "framework/provider.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"

namespace Vyr {
namespace {

// Constant-initialised, so an installation from another unit's static
// initialiser finds it ready whatever the order of initialisation.
std::atomic<const ProviderSet& (*)()> sStandardSet{nullptr};

// Builds the group's providers in construction order, wrapping each at once,
// then registers them in the table's order. The unique pointers delete what
// is not registered yet when a construction throws.
void BuildAndRegister(const std::vector<const ProviderSetEntry*>& group) {
    std::vector<size_t> byConstruction(group.size());
    for (size_t i = 0; i < group.size(); ++i) byConstruction[i] = i;
    std::sort(byConstruction.begin(), byConstruction.end(), [&](size_t a, size_t b) {
        return group[a]->constructionRank < group[b]->constructionRank;
    });
    std::vector<std::unique_ptr<ProviderWrapper>> built(group.size());
    for (size_t i : byConstruction)
        built[i] = std::make_unique<ProviderWrapper>(group[i]->make().release());
    for (auto& wrapper : built) ProviderHost::RegisterProvider(std::move(wrapper));
}

}  // namespace

void RegisterProviderSet(const ProviderSet& set, bool minimal) {
    std::vector<const ProviderSetEntry*> always;
    std::vector<const ProviderSetEntry*> fullSetOnly;
    for (const ProviderSetEntry& entry : set)
        (entry.fullSetOnly ? fullSetOnly : always).push_back(&entry);
    BuildAndRegister(always);
    if (!minimal) BuildAndRegister(fullSetOnly);
}

void InstallStandardProviderSet(const ProviderSet& (*set)()) {
    sStandardSet.store(set);
}

const ProviderSet* InstalledStandardProviderSet() {
    const auto set = sStandardSet.load();
    return set ? &set() : nullptr;
}

}  // namespace Vyr
