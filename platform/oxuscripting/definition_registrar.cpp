#include "platform/oxuscripting/definition_registrar.h"

#include "platform/oxuscripting/script_definitions.h"

namespace oxuscripting::factory {

ScriptObjectDefinitionRegistrar::ScriptObjectDefinitionRegistrar(
    ScriptObjectDefinitionInitiator::BuildStep build)
    : initiator_(std::move(build)) {
    ScriptDefinitions::Get().RegisterInitiator(&initiator_);
}

ScriptObjectDefinitionRegistrar::~ScriptObjectDefinitionRegistrar() {
    ScriptDefinitions::Get().UnregisterInitiator(&initiator_);
}

}  // namespace oxuscripting::factory
