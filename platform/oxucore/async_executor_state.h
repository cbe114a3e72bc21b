#pragma once
// The process-wide I/O-bound executor's slot: for the platform and its test
// hooks (platform/testing/) only, never installed.

#include <mutex>

#include <boost/shared_ptr.hpp>

#include "platform/oxucore/async_executor.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::threads::internal {

struct ProcessExecutor {
    std::mutex mutex;
    boost::shared_ptr<AsyncExecutor> executor;
};

ProcessExecutor& Process();

}  // namespace oxucore::threads::internal

#pragma GCC visibility pop
