#include "platform/oxucore/class_instance.h"

#include <map>
#include <mutex>

namespace oxucore::classref {
namespace {

struct ClassRegistry {
    std::mutex mutex;
    std::map<utility::Guid, ClassFactory> factories;
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace

void RegisterClassFactory(const utility::Guid& classID, ClassFactory factory) {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    if (factory)
        registry.factories[classID] = std::move(factory);
    else
        registry.factories.erase(classID);
}

void ResetClassFactories() {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.factories.clear();
}

InterfaceRef<Unknown> CreateClassInstanceRef(const utility::Guid& classID) {
    ClassFactory factory;
    {
        ClassRegistry& registry = Registry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.factories.find(classID);
        if (found == registry.factories.end()) return nullptr;
        factory = found->second;
    }
    return factory();
}

}  // namespace oxucore::classref
