#include "platform/oxuscripting/script_object_definition.h"

namespace oxuscripting {

const MemberDefinition* ScriptObjectDefinition::FindMember(std::string_view name) const {
    for (const MemberDefinition& member : members_)
        if (member.name == name) return &member;
    return nullptr;
}

ScriptObjectRef ScriptObjectDefinition::CreateObject(const ScriptContextHdl& context) const {
    if (!make_) return nullptr;
    ScriptObjectRef object(make_());
    object->context_ = context;
    object->className_ = name_;
    return object;
}

}  // namespace oxuscripting
