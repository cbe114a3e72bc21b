#pragma once
// The mount table's file: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <mutex>
#include <string>
#include <string_view>

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::filesupport::internal {

constexpr std::string_view kDefaultMountTablePath = "/proc/self/mountinfo";

extern std::mutex gMountTablePathMutex;
extern std::string gMountTablePath;

}  // namespace oxucore::filesupport::internal

#pragma GCC visibility pop
