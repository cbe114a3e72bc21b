#pragma once
// The default directory-change monitor (inotify): for the platform and its
// test hooks (platform/testing/) only, never installed.

#include <memory>

#include "platform/quormedia/directory_change_monitor.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace QM::internal {

std::shared_ptr<IDirectoryChangeMonitor> MakeDefaultMonitor();

}  // namespace QM::internal

#pragma GCC visibility pop
