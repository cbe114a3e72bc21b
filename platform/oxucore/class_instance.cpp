#include "platform/oxucore/class_instance.h"
#include "platform/oxucore/class_instance_state.h"

namespace oxucore::classref {
namespace internal {

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace internal

using internal::ClassRegistry;
using internal::Registry;

void RegisterClassFactory(const utility::Guid& classID, ClassFactory factory) {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    if (factory)
        registry.factories[classID] = std::move(factory);
    else
        registry.factories.erase(classID);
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
