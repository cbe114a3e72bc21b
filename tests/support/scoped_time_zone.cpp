/*
 * Changes TZ through ScopedEnvironment, calling tzset after both the change and the restoration so
 * the C library takes it up.
 */
#include "tests/support/scoped_time_zone.h"

#include <ctime>

namespace vyrtest {

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
    environment_.emplace("TZ", zone);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    environment_.reset();
    tzset();
}

}  // namespace vyrtest
