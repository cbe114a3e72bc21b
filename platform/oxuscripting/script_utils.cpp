#include "platform/oxuscripting/script_utils.h"

#include "platform/oxuscripting/script_definitions.h"

namespace oxuscripting::utils {

ScriptObjectRef CreateScriptObject(const ScriptContextHdl& context, std::string_view className) {
    const auto definition = ScriptDefinitions::Get().FindObjectDefinition(className);
    return definition ? definition->CreateObject(context) : nullptr;
}

}  // namespace oxuscripting::utils
