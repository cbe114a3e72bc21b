#pragma once
// Makes `zone` (a TZ text such as "UTC" or "EST5") the default time zone for
// the life of the object and puts the earlier one back. Process-wide: use it
// only while no other thread reads the time zone.

#include <optional>
#include <string>

#include "tests/support/scoped_environment.h"

namespace vyrtest {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<ScopedEnvironment> environment_;
};

}  // namespace vyrtest
