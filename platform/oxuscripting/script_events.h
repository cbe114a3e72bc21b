#pragma once
// oxuscripting::events: raising script events from native code.

#include <functional>
#include <string_view>

#include "platform/oxuscripting/script_object.h"

namespace oxuscripting::events {

using EventInitializer = std::function<void(ScriptEventObject&)>;

// Makes an event of the event class `eventClassName` in the target's
// context, gives it `eventType`, lets `initializer` fill it and queues it for
// the target's script listeners (ScriptContext::TakeQueuedEvents). Answers
// false, queueing nothing, when the target's context is gone or the class is
// not an event class. Any thread; the initializer runs on the calling one.
bool QueueEvent(const ScriptObjectRef& target, std::string_view eventClassName,
                std::string_view eventType, const EventInitializer& initializer);

}  // namespace oxuscripting::events
