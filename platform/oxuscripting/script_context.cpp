#include "platform/oxuscripting/script_context.h"

#include <utility>

namespace oxuscripting {

std::shared_ptr<ScriptContext> ScriptContext::Create() {
    return std::shared_ptr<ScriptContext>(new ScriptContext());
}

void ScriptContext::Queue(const ScriptObjectRef& target,
                          boost::intrusive_ptr<ScriptEventObject> event,
                          std::string_view eventType) {
    event->eventType_ = std::string(eventType);
    std::lock_guard lock(mutex_);
    events_.push_back({target, std::move(event)});
}

std::vector<QueuedEvent> ScriptContext::TakeQueuedEvents() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

size_t ScriptContext::QueuedEventCount() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

}  // namespace oxuscripting
