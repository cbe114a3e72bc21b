#pragma once
// oxuscripting::ScriptError: what the framework raises in the calling script
// when a member is called wrongly (unknown name, missing or mistyped
// argument) or a value cannot cross the script boundary.

#include <stdexcept>
#include <string>

namespace oxuscripting {

class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace oxuscripting
