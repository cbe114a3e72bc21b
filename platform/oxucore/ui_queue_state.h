#pragma once
// The UI queue's items and refusals: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include <boost/function.hpp>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::messaging::internal {

struct UIQueueItem {
    utility::ImmutableString station;
    std::unique_ptr<Message> message;  // null for a call
    boost::function<void()> call;
};

struct UIQueue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<UIQueueItem> items;
    int refusals = 0;
};

UIQueue& UIQueueState();

}  // namespace oxucore::messaging::internal

#pragma GCC visibility pop
