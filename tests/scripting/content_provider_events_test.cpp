// The change events of ContentProvider: raised on every object that has
// listed something, once per notice, and on no other object.

#include "scripting/content_provider_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_engine.h"
#include "platform/quormedia/volume_utilities.h"
#include "tests/support/scripting_test.h"

namespace {

using oxuscripting::ScriptObjectRef;

class ContentProviderEventsTest : public vyrtest::ScriptingTest {
  protected:
    // (target, event type) of every queued event, oldest first.
    std::vector<std::pair<ScriptObjectRef, std::string>> TakeEvents() {
        // Empties the context's queue, so calling it before an action discards older events and
        // calling it afterwards gives just the new ones. On the way it checks that the "type"
        // property scripts read agrees with the event's C++ getter.
        std::vector<std::pair<ScriptObjectRef, std::string>> events;
        for (const auto& queued : context->TakeQueuedEvents()) {
            EXPECT_EQ(queued.event->GetScriptClassName(), "ContentProviderEvent");
            EXPECT_EQ(oxuscripting::GetScriptProperty(queued.event, "type"),
                      any_value_t(queued.event->GetEventType()));
            events.emplace_back(queued.target, queued.event->GetEventType());
        }
        return events;
    }

    ScriptObjectRef MakeListingProvider() {
        // Listing a folder is what makes an object listen for changes; creating one is not enough.
        // RunRequests lets the listing proceed before the object is handed back.
        ScriptObjectRef provider = MakeContentProvider();
        CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
        RunRequests();
        return provider;
    }
};

// The event class adds nothing but constants, so exactly three members are expected, in this
// order.
TEST_F(ContentProviderEventsTest, DefinitionOffersThreeEventTypeConstants) {
    const auto definition =
        oxuscripting::ScriptDefinitions::Get().FindObjectDefinition("ContentProviderEvent");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->GetDescription(), "A media content provider Event");
    EXPECT_EQ(definition->GetNamespace(), "Orvanta.Hulkin");
    EXPECT_EQ(definition->GetObjectFlags(), 0x200u);
    const std::pair<const char*, const char*> expected[] = {
        {"EVENT_CONTENTPROVIDER_VOLUME_CHANGED", "ContentProvider.VolumeChanged"},
        {"EVENT_CONTENTPROVIDER_NETWORKVOLUME_CHANGED", "ContentProvider.NetworkVolumeChanged"},
        {"EVENT_CONTENTPROVIDER_FAVORITE_CHANGED", "ContentProvider.FavoriteChanged"},
    };
    const auto& members = definition->GetMembers();
    ASSERT_EQ(members.size(), std::size(expected)) << "constants only, no properties";
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].kind, oxuscripting::MemberKind::kConstant);
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(members[i].flags, 1u);
        EXPECT_EQ(oxuscripting::GetScriptConstant("ContentProviderEvent", expected[i].first),
                  any_value_t(std::string(expected[i].second)));
    }
    EXPECT_EQ(members[2].description, "Send when the favorites list is updated.");
}

// The object that adds the favorite has never listed anything, so it gets no event itself. The
// change travels as a notice to the other object, which has.
TEST_F(ContentProviderEventsTest, AddingAFavoriteRaisesOneEventOnListeningObjectsOnly) {
    Start();
    const ScriptObjectRef listening = MakeListingProvider();
    const ScriptObjectRef fresh = MakeContentProvider();
    // Drops whatever the listing queued, so the count below covers the favorite alone.
    TakeEvents();
    EXPECT_EQ(Call(fresh, "addFavorites", {Strings({u"/m/a"})}), any_value_t(true));
    // The call only posts the notice; events appear once the UI queue has been delivered.
    oxucore::messaging::DeliverAll();
    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, listening);
    EXPECT_EQ(events[0].second, "ContentProvider.FavoriteChanged");
}

// One notice gives one event per listening object, in the order in which the objects began to
// listen.
TEST_F(ContentProviderEventsTest, VolumeNoticeRaisesOneEventOnEveryListeningObject) {
    Start();
    const ScriptObjectRef first = MakeListingProvider();
    const ScriptObjectRef second = MakeListingProvider();
    TakeEvents();
    oxucore::messaging::PostMessageToUIThread(QM::VolumeUtilities::GetVolumesChangedStationID(),
                                              QM::VolumeUtilities::VolumesChangedMessage(), false);
    oxucore::messaging::DeliverAll();
    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::pair(first, std::string("ContentProvider.VolumeChanged")));
    EXPECT_EQ(events[1], std::pair(second, std::string("ContentProvider.VolumeChanged")));
}

TEST_F(ContentProviderEventsTest, QueuedEventKeepsItsTargetAliveAndDestroyedObjectsHearNothing) {
    Start();
    ScriptObjectRef provider = MakeListingProvider();
    // Kept only to compare addresses later. It is never dereferenced, because it does not keep the
    // object alive.
    const auto* raw = provider.get();
    oxucore::messaging::PostMessageToUIThread(Vyr::ProviderHost::sProviderHostStation,
                                              Vyr::FavoritesChanged(), false);
    oxucore::messaging::DeliverAll();
    // Drops the test's own reference, so from here on the queued event is what keeps the provider
    // alive.
    provider.reset();
    auto events = context->TakeQueuedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].target.get(), raw) << "the event holds its target";
    // Releases the last reference and thereby destroys the provider. The second notice then finds
    // nobody listening, and the queue stays empty.
    events.clear();
    oxucore::messaging::PostMessageToUIThread(Vyr::ProviderHost::sProviderHostStation,
                                              Vyr::FavoritesChanged(), false);
    oxucore::messaging::DeliverAll();
    EXPECT_EQ(context->QueuedEventCount(), 0u);
}

// One thread creates and drops listening objects while this one delivers notices to them, so an
// object's last reference may be released during delivery. There is nothing to assert: the test
// passes if it runs to the end without a crash.
TEST_F(ContentProviderEventsTest,
       ConcurrencyRegressionObjectDroppedOnAScriptThreadDuringANoticeIsNotFreedTwice) {
    AddProvider("com.vornic.Stravo.Any", 100);
    Start();
    std::atomic<bool> done{false};
    std::thread script([&] {
        for (int i = 0; i < 300; ++i) {
            // The reference ends with each pass of the loop, so 300 objects come and go while
            // notices are being delivered.
            ScriptObjectRef provider = MakeContentProvider();
            CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
        }
        done = true;
    });
    // Keeps notices flowing for as long as the other thread runs. The flag is atomic because both
    // threads use it.
    while (!done) {
        oxucore::messaging::PostMessageToUIThread(Vyr::ProviderHost::sProviderHostStation,
                                                  Vyr::FavoritesChanged(), false);
        oxucore::messaging::DeliverAll();
        // Queued events hold their targets, so emptying the queue in every round lets objects be
        // destroyed on this thread too.
        context->TakeQueuedEvents();
    }
    script.join();
    // Notices and events left from the last round are cleared after the join, when no other thread
    // can add more.
    oxucore::messaging::DeliverAll();
    context->TakeQueuedEvents();
}

}  // namespace
