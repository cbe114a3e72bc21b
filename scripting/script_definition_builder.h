#pragma once
// The build step every script class of the library shares: make the
// definition with its name and description, bind it to the class, let the
// class fill it, add the host's components for the class, hand it to the
// framework and mark the initiator done. Runs when the framework first needs
// a definition (on that thread, under the framework's lock).

#include <memory>
#include <typeinfo>

#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_object_definition.h"

namespace Vyr::Scripting {

template <class ScriptClass, class Fill>
void BuildScriptDefinition(oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator,
                           const char* name, const char* description, Fill fill) {
    auto definition = std::make_shared<oxuscripting::ScriptObjectDefinition>(name, description);
    definition->BindToClass<ScriptClass>();
    fill(*definition);
    auto& definitions = oxuscripting::ScriptDefinitions::Get();
    for (const auto& component :
         definitions.GetScriptComponentGroupDefinitions(typeid(ScriptClass).name()))
        definition->AddComponent(component);
    definitions.AddObjectDefinition(definition);
    initiator.MarkDone();
}

}  // namespace Vyr::Scripting
