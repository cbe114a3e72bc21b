#pragma once
// oxuscripting::AnonObject: an anonymous script object, a list of named
// properties made and filled by native code and read by scripts. Filling is
// for its maker, before it is handed to a script; reading is then safe from
// any thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

class AnonObject : public ScriptObjectBase {
  public:
    explicit AnonObject(ScriptContextHdl context) : ScriptObjectBase(std::move(context)) {}

    std::string GetScriptClassName() const override { return "Object"; }

    // Adds the property or replaces its value.
    void SetProperty(std::string_view name, const any_value_t& value) {
        properties_[std::string(name)] = value;
    }
    bool HasProperty(std::string_view name) const { return properties_.count(std::string(name)); }
    // Empty for a property it does not have.
    any_value_t GetProperty(std::string_view name) const {
        const auto found = properties_.find(std::string(name));
        return found == properties_.end() ? any_value_t() : found->second;
    }
    std::vector<std::string> GetPropertyNames() const {
        std::vector<std::string> names;
        for (const auto& [name, value] : properties_) names.push_back(name);
        return names;
    }

  private:
    std::map<std::string, any_value_t> properties_;
};

}  // namespace oxuscripting
