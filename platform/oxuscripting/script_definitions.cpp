#include "platform/oxuscripting/script_definitions.h"

#include <algorithm>

#include "platform/oxuscripting/definition_registrar.h"

namespace oxuscripting {

ScriptDefinitions& ScriptDefinitions::Get() {
    static ScriptDefinitions definitions;
    return definitions;
}

void ScriptDefinitions::AddObjectDefinition(
    std::shared_ptr<const ScriptObjectDefinition> definition) {
    std::lock_guard lock(mutex_);
    std::erase_if(definitions_,
                  [&](const auto& known) { return known->GetName() == definition->GetName(); });
    definitions_.push_back(std::move(definition));
}

std::shared_ptr<const ScriptObjectDefinition> ScriptDefinitions::FindObjectDefinition(
    std::string_view name) {
    std::lock_guard lock(mutex_);
    BuildPending();
    for (const auto& definition : definitions_)
        if (definition->GetName() == name) return definition;
    return nullptr;
}

void ScriptDefinitions::AddScriptComponentGroupDefinition(
    std::string_view typeName, const ScriptComponentDefinition& component) {
    std::lock_guard lock(mutex_);
    components_.emplace_back(std::string(typeName), component);
}

std::vector<ScriptComponentDefinition> ScriptDefinitions::GetScriptComponentGroupDefinitions(
    std::string_view typeName) const {
    std::lock_guard lock(mutex_);
    std::vector<ScriptComponentDefinition> found;
    for (const auto& [name, component] : components_)
        if (name == typeName) found.push_back(component);
    return found;
}

void ScriptDefinitions::RegisterInitiator(factory::ScriptObjectDefinitionInitiator* initiator) {
    std::lock_guard lock(mutex_);
    initiators_.push_back(initiator);
}

void ScriptDefinitions::UnregisterInitiator(factory::ScriptObjectDefinitionInitiator* initiator) {
    std::lock_guard lock(mutex_);
    std::erase(initiators_, initiator);
}

void ScriptDefinitions::BuildPending() {
    // A build step that looks a definition up comes back here: it finds what
    // is built so far rather than starting the builds again.
    if (building_) return;
    building_ = true;
    const auto initiators = initiators_;
    try {
        for (auto* initiator : initiators) initiator->Build();
    } catch (...) {
        building_ = false;
        throw;
    }
    building_ = false;
}

}  // namespace oxuscripting
