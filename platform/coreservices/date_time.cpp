/*
 * Shifts a catalogue instant to Unix time and lets localtime_r break it down, writing to the
 * caller's struct only once every check has passed.
 */
#include "platform/coreservices/date_time.h"

#include <ctime>
#include <limits>

namespace CoreServices {

bool GregorianDateInDefaultTimeZone(const UTCDateTime& instant, GregorianDateTime* out) {
    if (instant.nanoseconds >= 1'000'000'000) return false;
    // Below this bound the subtraction that follows would overflow a signed integer.
    if (instant.seconds < std::numeric_limits<int64_t>::min() + kUnixEpochInUTCDateTime)
        return false;
    const int64_t unixSeconds = instant.seconds - kUnixEpochInUTCDateTime;
    const auto t = static_cast<time_t>(unixSeconds);
    struct tm local {};
    if (!localtime_r(&t, &local)) return false;
    // tm_year counts from 1900 and tm_mon from 0.
    out->year = static_cast<int64_t>(local.tm_year) + 1900;
    out->month = local.tm_mon + 1;
    out->day = local.tm_mday;
    out->hour = local.tm_hour;
    out->minute = local.tm_min;
    out->second = local.tm_sec;
    out->nanosecond = instant.nanoseconds;
    return true;
}

}  // namespace CoreServices
