/*
 * Measures a listing's time and writes it as one trace message when the category is enabled.
 */
#include "providers/cards/p2/listing_time_trace.h"

#include <sstream>

#include "platform/oxucore/trace.h"

namespace Vyr::P2Utils {

void TraceListingTime(std::string_view category, std::chrono::steady_clock::time_point start,
                      const std::string& path) {
    // Taken before anything else, so the time spent asking for the trace level and formatting is
    // not counted.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!oxucore::debug::TraceEnabled(category, kListingTimeTraceLevel)) return;
    std::ostringstream message;
    // Dividing by a double keeps the fraction: 1500000 ns prints as 1.5.
    message << "GetContents took "
            << std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000.0
            << " ms for path: " << path << "\n";
    oxucore::debug::Trace(category, kListingTimeTraceLevel, message.str());
}

}  // namespace Vyr::P2Utils
