#pragma once
// Sets (or unsets) an environment variable for the life of the object and
// puts the old value back afterwards. The environment is process-wide: use
// it only while no other thread reads it.

#include <optional>
#include <string>

namespace vyrtest {

class ScopedEnvironment {
  public:
    // An empty optional unsets the variable.
    ScopedEnvironment(std::string name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace vyrtest
