#include "platform/oxuscripting/script_events.h"

#include "platform/oxuscripting/script_context.h"
#include "platform/oxuscripting/script_utils.h"

namespace oxuscripting::events {

bool QueueEvent(const ScriptObjectRef& target, std::string_view eventClassName,
                std::string_view eventType, const EventInitializer& initializer) {
    if (!target) return false;
    const std::shared_ptr<ScriptContext> context = target->GetContextHdl().lock();
    if (!context) return false;
    boost::intrusive_ptr<ScriptEventObject> event(dynamic_cast<ScriptEventObject*>(
        utils::CreateScriptObject(context->GetHdl(), eventClassName).get()));
    if (!event) return false;
    if (initializer) initializer(*event);
    context->Queue(target, std::move(event), eventType);
    return true;
}

}  // namespace oxuscripting::events
