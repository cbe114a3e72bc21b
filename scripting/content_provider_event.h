#pragma once
// Vyr::Scripting::ContentProviderEvent: the script event a ContentProvider
// object raises on itself when the volume list or the favourites changed. It
// carries nothing but its event type, which the framework sets.
//
// The Raise calls queue the event through the scripting framework on the
// thread that runs them (the UI thread, where the notices are delivered).

#include "framework/export.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/oxuscripting/script_object_definition.h"

namespace Vyr::Scripting {

class ContentProvider;

// The event types, offered to scripts as constants.
VYR_EXPORT extern const UTF8String EVENT_CONTENTPROVIDER_VOLUME_CHANGED;
VYR_EXPORT extern const UTF8String EVENT_CONTENTPROVIDER_NETWORKVOLUME_CHANGED;  // never raised
VYR_EXPORT extern const UTF8String EVENT_CONTENTPROVIDER_FAVORITE_CHANGED;

class VYR_EXPORT ContentProviderEvent : public oxuscripting::ScriptEventObject {
  public:
    ContentProviderEvent();
    ~ContentProviderEvent() override;

    // The namespace and the three event-type constants.
    static void InitializeScriptDefinition(oxuscripting::ScriptObjectDefinition& definition);
};

// The build step of ContentProviderEvent's definition initiator.
VYR_EXPORT void RegisterContentProviderEventDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator);

// Queues an event of `eventType` for the script listeners of `target`.
void RaiseContentProviderEvent(const oxuscripting::ScriptObjectRef& target,
                               const UTF8String& eventType);
// "ContentProvider.VolumeChanged" and "ContentProvider.FavoriteChanged" on
// `provider`, which must be held by a reference.
void RaiseVolumeChanged(ContentProvider& provider);
void RaiseFavoriteChanged(ContentProvider& provider);

}  // namespace Vyr::Scripting
