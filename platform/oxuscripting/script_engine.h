#pragma once
// What the script engine does when a script uses an object: read a property,
// call a method, read a class's constant. The host's engine and the tests
// reach native members only through these calls.
//
// Each raises a ScriptError for a member the object's class does not define
// (or defines as another kind) and for arguments that do not match the
// member's parameters; what a member itself throws passes on, as the engine
// turns it into a script error too. They run on the calling thread.

#include <string_view>

#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

// For an anonymous object, its own property (empty when it has none); for an
// event, "type" answers the event type.
any_value_t GetScriptProperty(const ScriptObjectRef& object, std::string_view name);
any_value_t CallScriptMethod(const ScriptObjectRef& object, std::string_view name,
                             const array_t& arguments);
any_value_t GetScriptConstant(std::string_view className, std::string_view name);

}  // namespace oxuscripting
