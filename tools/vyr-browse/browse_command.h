#pragma once
// vyr-browse from its command line to its exit status: parse the options,
// load the settings, start the library, show the claimants of the path, list
// it with the chosen provider, write the thumbnails and print the result.
// Main thread; blocks until everything is done.

namespace vyrbrowse {

inline constexpr int kExitListed = 0;
// Nothing claims the path, the listing failed or was aborted, or a
// thumbnail file could not be written.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// `exiting`: the process ends once this returns (vyr-browse's own main), so
// the listing is left for the exit to take back instead of being destroyed.
int RunBrowse(int argc, const char* const* argv, bool exiting = false);

}  // namespace vyrbrowse
