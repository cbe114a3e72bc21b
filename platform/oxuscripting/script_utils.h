#pragma once
// oxuscripting::utils: making script objects from native code.

#include <string_view>

#include "platform/oxuscripting/script_object.h"

namespace oxuscripting::utils {

// A new object of the class defined under `className`, in `context`; null
// when no definition of that name binds a class. Any thread.
ScriptObjectRef CreateScriptObject(const ScriptContextHdl& context, std::string_view className);

}  // namespace oxuscripting::utils
