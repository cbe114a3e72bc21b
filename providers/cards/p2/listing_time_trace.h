#pragma once
// The timing trace of a card listing: "GetContents took <ms> ms for path:
// <path>\n" at level 7 of the provider's trace category.
//
// Whether the category is enabled is asked of the trace facility at each
// call, so any thread may trace at once. Nothing is formatted while the
// category is off.

#include <chrono>
#include <string>
#include <string_view>

namespace Vyr::P2Utils {

inline constexpr int kListingTimeTraceLevel = 7;

// Traces, under `category`, the time since `start` for the listing of `path`.
void TraceListingTime(std::string_view category, std::chrono::steady_clock::time_point start,
                      const std::string& path);

}  // namespace Vyr::P2Utils
