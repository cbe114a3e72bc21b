#include "scripting/promise_resolution.h"

#include "platform/oxuscripting/property_type.h"

namespace Vyr::Scripting {

void ResolvePromiseWithArray(const oxuscripting::NativePromiseRef& promise,
                             const std::vector<oxuscripting::ScriptObjectRef>& objects) {
    using ObjectArray = oxuscripting::PropertyType<std::vector<oxuscripting::ScriptObjectRef>>;
    promise->Resolve(ObjectArray::Validate(objects), ObjectArray::TypeInfo());
}

}  // namespace Vyr::Scripting
