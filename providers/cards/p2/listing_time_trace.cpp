#include "providers/cards/p2/listing_time_trace.h"

#include <sstream>

#include "platform/oxucore/trace.h"

namespace Vyr::P2Utils {

bool ListingTimeTrace::Enabled() {
    const std::uint64_t count = oxucore::debug::TraceChangeCount();
    if (changeCount_.load() != count) {
        enabled_.store(oxucore::debug::TraceEnabled(category_, kLevel));
        changeCount_.store(count);
    }
    return enabled_.load();
}

void ListingTimeTrace::Trace(std::chrono::steady_clock::time_point start, const std::string& path) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!Enabled()) return;
    std::ostringstream message;
    message << "GetContents took "
            << std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000.0
            << " ms for path: " << path << "\n";
    oxucore::debug::Trace(category_, kLevel, message.str());
}

}  // namespace Vyr::P2Utils
