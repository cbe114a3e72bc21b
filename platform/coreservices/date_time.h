#pragma once
// Calendar dates of catalogue instants in the default time zone (the TZ
// environment variable, else the system's zone). Any thread; never blocks.

#include <cstdint>

#include "platform/coreservices/catalog_info.h"

namespace CoreServices {

struct GregorianDateTime {
    int64_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    uint32_t nanosecond = 0;
};

// False when the instant lies outside what the calendar can show.
bool GregorianDateInDefaultTimeZone(const UTCDateTime& instant, GregorianDateTime* out);

}  // namespace CoreServices
