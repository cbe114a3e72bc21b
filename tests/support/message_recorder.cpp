/*
 * Stores a clone of each delivered message under a mutex, so a test can look at it after the
 * original is gone. Registration with the station spans the object's life.
 */
#include "tests/support/message_recorder.h"

namespace vyrtest {

MessageRecorder::MessageRecorder(oxucore::utility::ImmutableString station)
    : station_(std::move(station)) {
    oxucore::messaging::AddListener(station_, this);
}

MessageRecorder::~MessageRecorder() {
    oxucore::messaging::RemoveListener(station_, this);
}

size_t MessageRecorder::Count() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

std::vector<oxucore::messaging::MessageID> MessageRecorder::IDs() const {
    std::lock_guard lock(mutex_);
    std::vector<oxucore::messaging::MessageID> ids;
    for (const auto& message : messages_) ids.push_back(message->GetMessageID());
    return ids;
}

void MessageRecorder::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

void MessageRecorder::ReceiveMessage(const oxucore::messaging::Message& message) {
    // Cloned before the lock is taken, so the mutex is held just for the append.
    auto copy = message.Clone();
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(copy));
}

}  // namespace vyrtest
