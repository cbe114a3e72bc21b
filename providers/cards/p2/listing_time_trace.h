#pragma once
// The timing trace of a card listing: "GetContents took <ms> ms for path:
// <path>\n" at level 7 of the provider's trace category.
//
// Whether the category is enabled is asked of the trace facility again only
// when its change count has moved; the answer and the count are kept in
// atomics, so any thread may trace at once (a stale answer for one call is
// harmless). Nothing is formatted while the category is off.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Vyr::P2Utils {

class ListingTimeTrace {
  public:
    static constexpr int kLevel = 7;

    // `category` must outlive the object (a literal).
    explicit ListingTimeTrace(std::string_view category) : category_(category) {}

    // Traces the time since `start` for the listing of `path`.
    void Trace(std::chrono::steady_clock::time_point start, const std::string& path);

  private:
    bool Enabled();

    const std::string_view category_;
    std::atomic<bool> enabled_{false};
    std::atomic<std::uint64_t> changeCount_{std::numeric_limits<std::uint64_t>::max()};
};

}  // namespace Vyr::P2Utils
