#pragma once
// oxuscripting::ScriptDefinitions: the framework's table of object
// definitions, one per script class name, and of the component groups that
// the host adds to classes (by the class's run-time type name).
//
// Every lookup first runs the build steps of the registered initiators that
// are not done (definition_registrar.h); build steps may call back into the
// table. All calls are safe from any thread (one recursive lock).

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oxuscripting/script_object_definition.h"

namespace oxuscripting {

namespace factory {
class ScriptObjectDefinitionInitiator;
}

class ScriptDefinitions {
  public:
    static ScriptDefinitions& Get();

    // Replaces a definition of the same name.
    void AddObjectDefinition(std::shared_ptr<const ScriptObjectDefinition> definition);
    // Null for a class name nobody defined.
    std::shared_ptr<const ScriptObjectDefinition> FindObjectDefinition(std::string_view name);

    // The host's side: components for the class whose run-time type name is
    // `typeName`, handed to its definition when it is built.
    void AddScriptComponentGroupDefinition(std::string_view typeName,
                                           const ScriptComponentDefinition& component);
    std::vector<ScriptComponentDefinition> GetScriptComponentGroupDefinitions(
        std::string_view typeName) const;

    void RegisterInitiator(factory::ScriptObjectDefinitionInitiator* initiator);
    void UnregisterInitiator(factory::ScriptObjectDefinitionInitiator* initiator);

    // Drops every definition and component; the registered initiators build
    // again at the next lookup. For tests: defined in the testing library
    // (platform/testing/), not in the shipped one.
    void Reset();

  private:
    ScriptDefinitions() = default;
    void BuildPending();

    mutable std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<const ScriptObjectDefinition>> definitions_;
    std::vector<std::pair<std::string, ScriptComponentDefinition>> components_;
    std::vector<factory::ScriptObjectDefinitionInitiator*> initiators_;
    bool building_ = false;
};

}  // namespace oxuscripting
