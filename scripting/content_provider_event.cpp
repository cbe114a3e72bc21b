/*
 * Declares the provider's event class to the scripting framework and queues events of that class
 * on a provider object. ReceiveMessage calls one of the Raise functions, which wraps the provider
 * in a counted reference and passes it on with an event-type string. The framework is told the
 * class by name and supplies the event object itself, so the name used when queueing has to be the
 * one registered here.
 */
#include "scripting/content_provider_event.h"

#include <cassert>

#include "platform/oxuscripting/script_events.h"
#include "scripting/content_provider.h"
#include "scripting/script_definition_builder.h"
#include "scripting/script_definition_constants.h"

namespace Vyr::Scripting {

const UTF8String EVENT_CONTENTPROVIDER_VOLUME_CHANGED = "ContentProvider.VolumeChanged";
const UTF8String EVENT_CONTENTPROVIDER_NETWORKVOLUME_CHANGED =
    "ContentProvider.NetworkVolumeChanged";
const UTF8String EVENT_CONTENTPROVIDER_FAVORITE_CHANGED = "ContentProvider.FavoriteChanged";

namespace {

constexpr uint32_t kEventObjectFlag = 0x200;

const oxuscripting::factory::ScriptObjectDefinitionRegistrar gContentProviderEventRegistrar(
    RegisterContentProviderEventDefinition);

}  // namespace

ContentProviderEvent::ContentProviderEvent() = default;
ContentProviderEvent::~ContentProviderEvent() = default;

void ContentProviderEvent::InitializeScriptDefinition(
    oxuscripting::ScriptObjectDefinition& definition) {
    definition.AddOrModifyNamespace(kScriptNamespace, kScriptNamespaceFlag);
    definition.AddConstant("EVENT_CONTENTPROVIDER_VOLUME_CHANGED",
                           EVENT_CONTENTPROVIDER_VOLUME_CHANGED,
                           "Send when volume list is updated.", kScriptConstantFlag);
    definition.AddConstant("EVENT_CONTENTPROVIDER_NETWORKVOLUME_CHANGED",
                           EVENT_CONTENTPROVIDER_NETWORKVOLUME_CHANGED,
                           "Send when the network volume list is updated.", kScriptConstantFlag);
    definition.AddConstant("EVENT_CONTENTPROVIDER_FAVORITE_CHANGED",
                           EVENT_CONTENTPROVIDER_FAVORITE_CHANGED,
                           "Send when the favorites list is updated.", kScriptConstantFlag);
}

void RegisterContentProviderEventDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator) {
    // The object flag is added here and not in InitializeScriptDefinition, so calling that method
    // alone gives a definition without it.
    BuildScriptDefinition<ContentProviderEvent>(
        initiator, "ContentProviderEvent", "A media content provider Event",
        [](oxuscripting::ScriptObjectDefinition& definition) {
            definition.AddObjectFlag(kEventObjectFlag);
            ContentProviderEvent::InitializeScriptDefinition(definition);
        });
}

void RaiseContentProviderEvent(const oxuscripting::ScriptObjectRef& target,
                               const UTF8String& eventType) {
    // The callback receives the event the framework made. The assert checks its class in debug
    // builds only; with NDEBUG it vanishes, and the cast to void keeps the parameter from being
    // reported as unused.
    oxuscripting::events::QueueEvent(target, "ContentProviderEvent", eventType,
                                     [](oxuscripting::ScriptEventObject& event) {
                                         // Nothing to fill: the event carries its type only.
                                         assert(dynamic_cast<ContentProviderEvent*>(&event));
                                         (void)event;
                                     });
}

// The temporary reference raises the count and drops it again, so without another holder the
// provider would be destroyed on its release. ReceiveMessage meets this by holding its own
// reference during the call.
void RaiseVolumeChanged(ContentProvider& provider) {
    RaiseContentProviderEvent(oxuscripting::ScriptObjectRef(&provider),
                              EVENT_CONTENTPROVIDER_VOLUME_CHANGED);
}

void RaiseFavoriteChanged(ContentProvider& provider) {
    RaiseContentProviderEvent(oxuscripting::ScriptObjectRef(&provider),
                              EVENT_CONTENTPROVIDER_FAVORITE_CHANGED);
}

}  // namespace Vyr::Scripting
