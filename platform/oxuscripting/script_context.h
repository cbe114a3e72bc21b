#pragma once
// oxuscripting::ScriptContext: one script's world (the host makes one per
// script engine instance; tests make their own). It keeps the events queued
// for its objects' script listeners until the engine takes them.
//
// Objects and promises hold only its handle (a weak reference), so dropping
// the context never waits for them and no reference cycle keeps it alive.
// Queueing and taking are safe from any thread.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "platform/oxuscripting/script_object.h"

namespace oxuscripting {

struct QueuedEvent {
    ScriptObjectRef target;
    boost::intrusive_ptr<ScriptEventObject> event;
};

class ScriptContext : public std::enable_shared_from_this<ScriptContext> {
  public:
    static std::shared_ptr<ScriptContext> Create();

    ScriptContextHdl GetHdl() { return weak_from_this(); }

    // Gives `event` its type and queues it for `target`.
    void Queue(const ScriptObjectRef& target, boost::intrusive_ptr<ScriptEventObject> event,
               std::string_view eventType);
    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<QueuedEvent> TakeQueuedEvents();
    size_t QueuedEventCount() const;

  private:
    ScriptContext() = default;

    mutable std::mutex mutex_;
    std::vector<QueuedEvent> events_;
};

}  // namespace oxuscripting
