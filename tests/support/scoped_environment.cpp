/*
 * Saves the variable's old value, applies the new one and reapplies the old at the end; unset and
 * empty stay distinct.
 */
#include "tests/support/scoped_environment.h"

#include <cstdlib>

namespace vyrtest {

namespace {

void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, std::optional<std::string> value)
    : name_(std::move(name)) {
    // Copied before Apply, since setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    Apply(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    Apply(name_, old_);
}

}  // namespace vyrtest
