#include "platform/oxuscripting/script_engine.h"

#include <string>

#include "platform/oxuscripting/anon_object.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_error.h"

namespace oxuscripting {

namespace {

// Shares ownership of the definition, which a reset may drop meanwhile.
std::shared_ptr<const MemberDefinition> FindMember(std::string_view className,
                                                   std::string_view name, MemberKind kind) {
    const auto definition = ScriptDefinitions::Get().FindObjectDefinition(className);
    const MemberDefinition* member = definition ? definition->FindMember(name) : nullptr;
    if (!member || member->kind != kind)
        throw ScriptError(std::string(className) + " has no " +
                          (kind == MemberKind::kMethod     ? "method "
                           : kind == MemberKind::kProperty ? "property "
                                                           : "constant ") +
                          std::string(name));
    return std::shared_ptr<const MemberDefinition>(definition, member);
}

void RequireObject(const ScriptObjectRef& object) {
    if (!object) throw ScriptError("use of a null object");
}

}  // namespace

any_value_t GetScriptProperty(const ScriptObjectRef& object, std::string_view name) {
    RequireObject(object);
    if (const auto* anonymous = dynamic_cast<const AnonObject*>(object.get()))
        return anonymous->GetProperty(name);
    if (const auto* event = dynamic_cast<const ScriptEventObject*>(object.get());
        event && name == "type")
        return any_value_t(event->GetEventType());
    return FindMember(object->GetScriptClassName(), name, MemberKind::kProperty)->getter(*object);
}

any_value_t CallScriptMethod(const ScriptObjectRef& object, std::string_view name,
                             const array_t& arguments) {
    RequireObject(object);
    return FindMember(object->GetScriptClassName(), name, MemberKind::kMethod)
        ->invoke(*object, arguments);
}

any_value_t GetScriptConstant(std::string_view className, std::string_view name) {
    return FindMember(className, name, MemberKind::kConstant)->value;
}

}  // namespace oxuscripting
