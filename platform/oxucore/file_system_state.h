#pragma once
// The process-wide file-system backend: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <memory>
#include <mutex>

#include "platform/oxucore/file_system.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::filesupport::internal {

struct BackendState {
    std::mutex mutex;
    std::shared_ptr<IFileSystem> current = MakePosixFileSystem();
};

BackendState& Backend();
// Drops the folded names kept of the folders listed so far: what one backend
// listed says nothing about another.
void ForgetFoldedNames();

}  // namespace oxucore::filesupport::internal

#pragma GCC visibility pop
