#pragma once
// How the scripting interface settles its promises: always resolved, with an
// array of script objects (empty for every failure); never rejected.

#include <vector>

#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/script_object.h"

namespace Vyr::Scripting {

// Converts `objects` into the framework's transfer form and resolves
// `promise` with it (type "Array" of object references). Any thread.
void ResolvePromiseWithArray(const oxuscripting::NativePromiseRef& promise,
                             const std::vector<oxuscripting::ScriptObjectRef>& objects);

}  // namespace Vyr::Scripting
