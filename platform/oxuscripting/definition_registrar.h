#pragma once
// How a class's definition reaches the framework: a library keeps a static
// ScriptObjectDefinitionRegistrar for each of its script classes, made when
// the library is loaded and destroyed when it is unloaded. The registrar
// holds a definition initiator, whose build step makes the definition, adds
// it to the script definitions and marks the initiator done. The framework
// runs every build step not yet done before it next looks a definition up
// (script_definitions.h), so a class is defined before its first use.

#include <functional>

namespace oxuscripting::factory {

class ScriptObjectDefinitionInitiator {
  public:
    using BuildStep = std::function<void(ScriptObjectDefinitionInitiator&)>;

    explicit ScriptObjectDefinitionInitiator(BuildStep build) : build_(std::move(build)) {}

    // Runs the build step unless it is done. For the framework.
    void Build() {
        if (!done_) build_(*this);
    }
    bool IsDone() const { return done_; }
    void MarkDone() { done_ = true; }
    // Forgets that it was done, so that the next lookup builds again. For the
    // framework's reset.
    void MarkUndone() { done_ = false; }

  private:
    BuildStep build_;
    bool done_ = false;
};

class ScriptObjectDefinitionRegistrar {
  public:
    explicit ScriptObjectDefinitionRegistrar(ScriptObjectDefinitionInitiator::BuildStep build);
    ~ScriptObjectDefinitionRegistrar();
    ScriptObjectDefinitionRegistrar(const ScriptObjectDefinitionRegistrar&) = delete;
    ScriptObjectDefinitionRegistrar& operator=(const ScriptObjectDefinitionRegistrar&) = delete;

    const ScriptObjectDefinitionInitiator& GetInitiator() const { return initiator_; }

  private:
    ScriptObjectDefinitionInitiator initiator_;
};

}  // namespace oxuscripting::factory
