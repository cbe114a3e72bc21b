#pragma once
// tethra::platformutils: what the host knows about the compositing
// application on this machine.
//
// It is not made for Linux, so whether its latest version counts as installed
// is the debug setting kLatestKinetraInstalledKey ("true" for yes; default
// no). Any thread; reads the setting on every call.

namespace tethra::platformutils {

inline constexpr const char* kLatestKinetraInstalledKey = "tethra.LatestKinetraVersionInstalled";

bool IsLatestKinetraVersionInstalled();

}  // namespace tethra::platformutils
