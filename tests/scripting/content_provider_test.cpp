// ContentProvider as a script uses it: its definition, listings that answer
// with promises and run on the registry's executor, provider lists, favourite
// changes, its station, and what it does with bad arguments and when the
// library is not running.

#include "scripting/content_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/oxuscripting/anon_object.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_error.h"
#include "providers/cards/xdcam/provider_xdcam.h"
#include "providers/filesystem/mac_provider_volume.h"
#include "providers/filesystem/provider_favorites.h"
#include "providers/filesystem/provider_google_drive.h"
#include "providers/projects/livelink/provider_bin.h"
#include "providers/projects/livelink/provider_kine_project.h"
#include "providers/projects/livelink/provider_stravo_project.h"
#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "providers/projects/templates/provider_local_capsules_directory.h"
#include "scripting/scripting_requests.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/scripting_test.h"

namespace {

using oxuscripting::NativePromiseRef;
using oxuscripting::ScriptObjectRef;
using Vyr::ProviderHost;
using Vyr::Scripting::ContentProvider;

// The reference form of dynamic_cast throws std::bad_cast for an object of another class, so a
// mix-up fails the test instead of yielding a null pointer. The result borrows from the shared
// reference and is valid while some reference keeps the object alive.
ContentProvider& AsContentProvider(const ScriptObjectRef& object) {
    return dynamic_cast<ContentProvider&>(*object);
}

// A provider whose registry answers can all be chosen.
class OptionsProvider : public vyrtest::ScriptedProvider {
  public:
    using ScriptedProvider::ScriptedProvider;
    // The defaults describe a provider that scripts may choose. A test changes these after
    // registration, so the answers are read from the fields at the time of the call.
    bool selectable = true;
    bool restricted = false;
    bool IsSelectable() const override { return selectable; }
    bool IsRestrictedToMediaOnlyViews() const override { return restricted; }
};

// A favourites provider whose changes fail.
class FailingFavorites : public vyrtest::ScriptedProvider {
  public:
    using ScriptedProvider::ScriptedProvider;
    // Both changes throw, so a test can check that the script gets false and a trace line instead
    // of the exception. Nothing else of the scripted provider is altered.
    void AddProviderManagedPaths(const std::vector<UTF16String>&) override {
        throw std::runtime_error("add failed");
    }
    void RemoveProviderManagedPaths(const std::vector<UTF16String>&) override {
        throw std::runtime_error("remove failed");
    }
};

// Registers a provider built with new and hands the same pointer back in its concrete type. The
// caller can therefore go on setting fields of a derived class, such as `selectable`, after the
// host has taken the wrapper.
template <class P>
P* Register(P* provider, int score) {
    provider->score = score;
    ProviderHost::RegisterProvider(std::make_unique<Vyr::ProviderWrapper>(provider));
    return provider;
}

class ContentProviderTest : public vyrtest::ScriptingTest {};

// The definition is looked up by class name without starting the library or making an object, so
// it has to be available from registration alone.
TEST_F(ContentProviderTest, DefinitionOffersNineMethodsInTheLibraryNamespace) {
    const auto definition =
        oxuscripting::ScriptDefinitions::Get().FindObjectDefinition("ContentProvider");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->GetDescription(), "A media content provider object");
    EXPECT_EQ(definition->GetNamespace(), "Orvanta.Hulkin");
    EXPECT_EQ(definition->GetNamespaceFlags(), 0x10000u);
    EXPECT_EQ(definition->GetObjectFlags(), 0x400u);
    // The table is compared by position, so its order is the order in which the definition lists
    // its members. A method that is added, moved or reworded there needs the same change here.
    const struct {
        const char* name;
        std::vector<std::string> parameters;
        const char* result;
        const char* description;
        uint32_t flags;
    } expected[] = {
        {"volumes", {}, "object", "Returns list of all local volumes/drives.", 0x80000},
        {"networkVolumes", {}, "object", "Returns list of all network volumes.", 0x80000},
        {"getDirectoryContents",
         {"path:string"},
         "object",
         "Returns contents in the given path using the best provider.",
         0x80000},
        {"getProviderDirectoryContents",
         {"providerId:string", "path:string"},
         "object",
         "Returns contents in the given path using the given provider id.",
         0x80000},
        {"addFavorites",
         {"paths:Array"},
         "boolean",
         "add the given path(s) to the favorite list.",
         0x80000},
        {"removeFavorites",
         {"paths:Array"},
         "boolean",
         "remove the given path(s) from the favorite list.",
         0x80000},
        {"favorites", {}, "object", "Returns list of all user favorite directories.", 0x80000},
        {"getProviders",
         {"path:string"},
         "Array",
         "Returns list of all supported providers for the given path.",
         0x100000},
        {"getAllProviders", {}, "Array", "Returns list of all supported providers.", 0x100000},
    };
    const auto& members = definition->GetMembers();
    // This must stop the test on a mismatch: the loop uses the member index on the table too and
    // would read past its end if the definition had more members.
    ASSERT_EQ(members.size(), std::size(expected));
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].kind, oxuscripting::MemberKind::kMethod);
        EXPECT_EQ(members[i].name, expected[i].name);
        std::vector<std::string> parameters;
        // Joining name and type lets one vector comparison cover the number, order, names and
        // types of the parameters. A parameter `path` of type `string` becomes "path:string".
        for (const auto& p : members[i].parameters) parameters.push_back(p.name + ":" + p.typeName);
        EXPECT_EQ(parameters, expected[i].parameters) << expected[i].name;
        EXPECT_EQ(members[i].typeName, expected[i].result) << expected[i].name;
        EXPECT_EQ(members[i].description, expected[i].description);
        EXPECT_EQ(members[i].flags, expected[i].flags) << expected[i].name;
    }
}

TEST_F(ContentProviderTest, EmptyPathResolvesAtOnceAndSetsNoListeningUp) {
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // RunRequests is not called in this test, so the empty array read below must come from the
    // call itself and not from a reply.
    const NativePromiseRef promise = CallForPromise(provider, "getDirectoryContents", {Str(u"")});
    EXPECT_TRUE(Objects(promise).empty());
    // A null station name shows that the empty path is answered before the object starts to listen
    // for replies.
    EXPECT_TRUE(AsContentProvider(provider).GetStationName().IsNull());
    // One empty argument is enough for the immediate answer: the first pair has no provider id,
    // the second has an id but no path.
    for (const auto& [id, path] : {std::pair{u"", u"/m"}, std::pair{u"x", u""}}) {
        const NativePromiseRef other =
            CallForPromise(provider, "getProviderDirectoryContents", {Str(id), Str(path)});
        EXPECT_TRUE(Objects(other).empty());
    }
    EXPECT_TRUE(AsContentProvider(provider).GetStationName().IsNull());
    // No listing was handed to the executor either, so nothing can arrive later for these
    // promises.
    EXPECT_EQ(executor->Pending(), 0u);
}

TEST_F(ContentProviderTest, ListingGoesToTheBestClaimantWithTheNormalisedPathAndFiveFields) {
    // The weaker claimant is registered first, so picking the other one can be explained by its
    // score, 100 against 30, and not by registration order.
    auto low = AddProvider("com.vornic.Stravo.Low", 30);
    auto best = AddProvider("com.vornic.Stravo.Best", 100);
    best.provider->content = {{"/m/x/y/a.mov",
                               {{"Name", any_value_t(std::string("a.mov"))},
                                {"Path", any_value_t(std::string("/m/x/y/a.mov"))}}}};
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // The path exercises three rules at once: the doubled slash collapses, the "." segment goes
    // and the trailing slash is dropped, which turns "/m//x/./y/" into "/m/x/y".
    const NativePromiseRef promise =
        CallForPromise(provider, "getDirectoryContents", {Str(u"/m//x/./y/")});
    EXPECT_FALSE(promise->IsSettled()) << "settles with the reply";
    RunRequests();
    EXPECT_EQ(DisplayNames(promise), std::vector<std::string>{"a.mov"});
    EXPECT_EQ(promise->ResolveCount(), 1u);
    // The weaker provider may have other calls on record, so the check rules out GetContent alone
    // and not an empty call list.
    for (const auto& call : low.provider->Calls()) EXPECT_NE(call.operation, "GetContent");
    const auto calls = best.provider->Calls();
    const auto listing = std::find_if(calls.begin(), calls.end(),
                                      [](const auto& c) { return c.operation == "GetContent"; });
    // The iterator is dereferenced next, so a missing listing has to end the test here.
    ASSERT_NE(listing, calls.end());
    EXPECT_EQ(listing->path, "/m/x/y");
    // Comparing sets ignores the order of the fields but still rejects a missing or additional
    // one. The row above fills just Name and Path, so asking for a field does not oblige a
    // provider to supply it.
    EXPECT_EQ(listing->fields,
              (std::set<std::string>{"Bundle", "CreationDate", "Directory", "Name", "Path"}));
    // The one reference left is the local variable of this test. A count of 2 would mean that the
    // request or the provider object still holds the promise after settling it.
    EXPECT_EQ(promise.use_count(), 1) << "the request let its promise go";
}

TEST_F(ContentProviderTest, UnclaimedPathAndRootWithSlashGoToTheFirstProvider) {
    // With a score of 0 this provider claims neither path. It is registered before Start, which
    // puts it ahead of the standard providers and makes it the fallback.
    auto first = AddProvider("com.vornic.Stravo.First", 0);
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef unclaimed =
        CallForPromise(provider, "getDirectoryContents", {Str(u"/no/such/place")});
    // Not one of the three roots: listed through the provider list, not the
    // default-content request, and so by the first provider; the reply's path
    // is the normalised one, the root itself, so the sample media come first.
    const NativePromiseRef root =
        CallForPromise(provider, "getDirectoryContents", {Str(u"favorites:/")});
    // Both listings are still queued at this point and run together, in the order in which the
    // script asked for them.
    RunRequests();
    EXPECT_TRUE(Objects(unclaimed).empty());
    EXPECT_EQ(DisplayNames(root), std::vector<std::string>{"Sample Media"});
    std::vector<std::string> listed;
    for (const auto& call : first.provider->Calls())
        if (call.operation == "GetContent") listed.push_back(call.path);
    // A vector is compared, so the order counts as well. The second entry shows that "favorites:/"
    // lost its slash before it reached the provider.
    EXPECT_EQ(listed, (std::vector<std::string>{"/no/such/place", "favorites:"}));
}

TEST_F(ContentProviderTest, ProviderDirectoryContentsAsksTheProviderNamedExactly) {
    // This provider would win any choice by score. It is here to show that a listing by id does
    // not look at scores.
    AddProvider("com.vornic.Stravo.Claimant", 100);
    auto named = AddProvider("com.vornic.Stravo.Named", 0);
    named.provider->content = {{"/m/a.wav",
                                {{"Name", any_value_t(std::string("a.wav"))},
                                 {"Path", any_value_t(std::string("/m/a.wav"))}}}};
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef exact = CallForPromise(provider, "getProviderDirectoryContents",
                                                  {Str(u"com.vornic.Stravo.Named"), Str(u"/m")});
    // The id is compared with its case: "com.vornic.stravo.named" differs from the registered id
    // in two letters and finds no provider.
    const NativePromiseRef otherCase = CallForPromise(
        provider, "getProviderDirectoryContents", {Str(u"com.vornic.stravo.named"), Str(u"/m")});
    // Checked before the requests run, because an unknown id is answered within the call while the
    // listing by the exact id is still waiting.
    EXPECT_TRUE(Objects(otherCase).empty()) << "resolved at once";
    RunRequests();
    EXPECT_EQ(DisplayNames(exact), std::vector<std::string>{"a.wav"})
        << "asked although it does not claim the path";
}

TEST_F(ContentProviderTest, StationIsRegisteredOnceAtTheFirstListing) {
    AddProvider("com.vornic.Stravo.Any", 100);
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // These three calls come before the first listing on purpose: each must do its work without
    // registering a station.
    Call(provider, "getAllProviders");
    Call(provider, "getProviders", {Str(u"/m")});
    Call(provider, "addFavorites", {Strings({u"/m"})});
    // Delivers whatever the favourite change has posted, so the check that follows is made with
    // the message queue drained.
    oxucore::messaging::DeliverAll();
    EXPECT_TRUE(AsContentProvider(provider).GetStationName().IsNull())
        << "provider lists and favourites set no listening up";
    CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
    const auto station = AsContentProvider(provider).GetStationName();
    // Must hold before going on, since two null names would also compare equal in the later check
    // that the station stays the same.
    ASSERT_FALSE(station.IsNull());
    EXPECT_TRUE(oxucore::messaging::IsStationRegistered(station));
    // A listing of a root takes another route than a listing of a folder, yet it has to reuse the
    // station that the folder listing registered.
    CallForPromise(provider, "volumes");
    EXPECT_EQ(AsContentProvider(provider).GetStationName(), station);
    // Runs the two listings that are still queued, so they are answered while the object and its
    // station exist.
    RunRequests();
}

TEST_F(ContentProviderTest, FavoritesAreAddedNormalisedAndRemovedAsGiven) {
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // Adding cleans up the whole path: "/a//b/" is stored as "/a/b" and "/c/./d" as "/c/d".
    EXPECT_EQ(Call(provider, "addFavorites", {Strings({u"/a//b/", u"/c/./d"})}), any_value_t(true));
    EXPECT_EQ(ProviderHost::GetFavorites(), (std::vector<UTF16String>{u"/a/b", u"/c/d"}));
    // The answer is true although nothing is removed. It says that the change ran without an
    // exception, not that an entry was found.
    EXPECT_EQ(Call(provider, "removeFavorites", {Strings({u"/a//b/"})}), any_value_t(true));
    EXPECT_EQ(ProviderHost::GetFavorites().size(), 2u) << "the script's text is not normalised";
    // A trailing separator is tolerated on removal, so "/a/b/" matches the stored "/a/b". A
    // doubled separator inside the path, as in the attempt before, is not.
    Call(provider, "removeFavorites", {Strings({u"/a/b/"})});
    EXPECT_EQ(ProviderHost::GetFavorites(), std::vector<UTF16String>{u"/c/d"});
    oxucore::messaging::DeliverAll();
}

// Regression: a favourite added with a trailing separator answered true but
// was never listed, and the plain path did not remove it.
TEST_F(ContentProviderTest, RegressionFavoritesListAndRemoveByEitherSpelling) {
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // Each row gives the spelling added, the one expected in the list and the one used for
    // removal. Two trailing separators go as one does, and the root stays "/", since stripping it
    // would leave an empty path.
    const struct {
        UTF16String added;
        UTF16String stored;
        UTF16String removedBy;
    } cases[] = {
        {u"/a/f1/", u"/a/f1", u"/a/f1"},
        {u"/a/f2", u"/a/f2", u"/a/f2/"},
        {u"/a/f3//", u"/a/f3", u"/a/f3//"},
        {u"/", u"/", u"/"},
    };
    for (const auto& c : cases) {
        const std::string label = oxucore::string::UTF16to8(c.added);
        EXPECT_EQ(Call(provider, "addFavorites", {Strings({c.added})}), any_value_t(true));
        // Comparing the whole list also shows that nothing is left from the case before.
        EXPECT_EQ(ProviderHost::GetFavorites(), std::vector<UTF16String>{c.stored}) << label;
        EXPECT_EQ(Call(provider, "removeFavorites", {Strings({c.removedBy})}), any_value_t(true));
        // The empty list is the starting point that the next case relies on, as the cases share
        // one library run.
        EXPECT_TRUE(ProviderHost::GetFavorites().empty()) << label;
    }
    oxucore::messaging::DeliverAll();
}

TEST_F(ContentProviderTest, FailingFavoritesAnswerFalseWithATraceLine) {
    // Claiming "favorites:" with 100 makes this provider the one that favourite changes are sent
    // to. It is set before Start, so it is in place for the first call.
    Register(new FailingFavorites("com.vornic.Stravo.Failing"), 0)->scores["favorites:"] = 100;
    Start();
    // Level 1 switches the trace category on and -1 further down switches it off. The level has to
    // be raised before the calls, or the lines looked for below would not be written.
    oxucore::debug::SetTraceLevel("ContentProvider", 1);
    oxucore::debug::TraceCapture capture;
    const ScriptObjectRef provider = MakeContentProvider();
    // The exception from the provider stops inside the method: the script sees false and no
    // ScriptError.
    EXPECT_EQ(Call(provider, "addFavorites", {Strings({u"/a"})}), any_value_t(false));
    EXPECT_EQ(Call(provider, "removeFavorites", {Strings({u"/a"})}), any_value_t(false));
    EXPECT_TRUE(capture.Contains("ContentProvider", "Exception in AddFavorites\n"));
    EXPECT_TRUE(capture.Contains("ContentProvider", "Exception in RemoveFavorites\n"));
    oxucore::debug::SetTraceLevel("ContentProvider", -1);
    // The capture still holds the two lines from before. Without clearing it, the final check
    // would find their "Exception" and fail.
    capture.Clear();
    Call(provider, "addFavorites", {Strings({u"/a"})});
    EXPECT_FALSE(capture.Contains("ContentProvider", "Exception")) << "the category is off";
}

TEST_F(ContentProviderTest, ProviderListsLeaveOutWhatScriptsMayNotChoose) {
    // Each rejected row departs from the kept ones in one respect, so a wrong answer points to one
    // rule. The row with the library id has the same flags as a kept row and is left out by its id
    // alone. A kept provider stands at both ends, which shows that filtering goes on after a
    // rejection and keeps the order.
    const struct {
        std::string id;
        bool selectable, projectBased, restricted, cloud;
    } providers[] = {
        {"com.vornic.Stravo.Kept", true, false, false, false},
        {"com.vornic.Stravo.NotSelectable", false, false, false, false},
        {"com.vornic.Stravo.Project", true, true, false, false},
        {"com.vornic.Stravo.Restricted", true, false, true, false},
        {std::string(Vyr::ProviderNimLibrary::kIdentification), true, false, false, false},
        {"com.vornic.Stravo.Cloud", true, false, false, true},
        {"com.vornic.Stravo.AlsoKept", true, false, false, false},
    };
    for (const auto& p : providers) {
        auto* provider = Register(new OptionsProvider(p.id), 0);
        // All of them claim the path equally at 100, so a score cannot be the reason why one is
        // missing or comes earlier.
        provider->scores["/scripted"] = 100;
        provider->selectable = p.selectable;
        provider->projectBased = p.projectBased;
        provider->restricted = p.restricted;
        provider->cloudStorage = p.cloud;
        // The name is built from the id, so the check further down can tell whether an entry pairs
        // the name and id of the same provider.
        provider->uiString = std::string("Name of ") + p.id;
    }
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const any_value_t answer = Call(provider, "getProviders", {Str(u"/scripted")});
    ASSERT_TRUE(answer.is<array_t>());
    std::vector<std::string> ids;
    for (const any_value_t& item : answer.get<array_t>()) {
        const auto info = item.get<ScriptObjectRef>();
        const auto& anonymous = dynamic_cast<const oxuscripting::AnonObject&>(*info);
        // Comparing the full list of property names makes an additional property fail as well as a
        // missing one.
        EXPECT_EQ(anonymous.GetPropertyNames(), (std::vector<std::string>{"displayName", "id"}));
        // The value's stored type is part of the check: the id is a narrow string, whereas the
        // path arguments of these calls are passed as UTF-16.
        EXPECT_TRUE(anonymous.GetProperty("id").is<std::string>());
        EXPECT_EQ(Text(info, "displayName"), "Name of " + Text(info, "id"));
        ids.push_back(Text(info, "id"));
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"com.vornic.Stravo.Kept", "com.vornic.Stravo.AlsoKept"}));

    const any_value_t all = Call(provider, "getAllProviders");
    std::vector<std::string> allIds;
    for (const any_value_t& item : all.get<array_t>())
        allIds.push_back(Text(item.get<ScriptObjectRef>(), "id"));
    // Guards the two index accesses below. It is a lower bound because the standard providers
    // follow the ones registered here.
    ASSERT_GE(allIds.size(), 2u);
    // Providers registered before Start come ahead of the standard set, so the two kept ones take
    // the first places in their order of registration.
    EXPECT_EQ(allIds[0], "com.vornic.Stravo.Kept");
    EXPECT_EQ(allIds[1], "com.vornic.Stravo.AlsoKept");
    // Of the standard set: project-based, not selectable, the single cloud
    // library and cloud storage.
    const std::set<std::string> leftOut = {
        std::string(Vyr::ProviderStravoProject::kIdentification),
        std::string(Vyr::ProviderKineProject::kIdentification),
        std::string(Vyr::ProviderBin::kIdentification),
        std::string(Vyr::MacProviderVolume::kIdentification),
        std::string(Vyr::ProviderFavorites::kIdentification),
        std::string(Vyr::ProviderLocalCapsulesDirectory::kIdentification),
        std::string(Vyr::ProviderNimLibraries::kIdentification),
        std::string(Vyr::ProviderNimLibrary::kIdentification),
        std::string(Vyr::ProviderGoogleDrive::kIdentification),
        "com.vornic.Stravo.Cloud",
    };
    // Checks each answered id against the set, so a provider that is absent for another reason
    // does no harm here.
    for (const std::string& id : allIds) EXPECT_FALSE(leftOut.count(id)) << id;
    // The counterpart to the exclusions: without it, a list that dropped the whole standard set
    // would pass too.
    EXPECT_NE(std::find(allIds.begin(), allIds.end(), Vyr::ProviderXDCAM::kIdentification),
              allIds.end());
}

TEST_F(ContentProviderTest, RegressionFailingScoreGivesEmptyListingsNotAScriptError) {
    // The exception is raised while providers are being compared, before a listing exists. That is
    // why the promise below is already settled without RunRequests.
    AddProvider("com.vornic.Stravo.Throwing", 100).provider->throwWhenScoring = true;
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef promise = CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
    EXPECT_TRUE(Objects(promise).empty());
    // The same failure reaches getProviders, which answers directly: it gives an empty array and
    // raises nothing in the script.
    EXPECT_EQ(Call(provider, "getProviders", {Str(u"/m")}), any_value_t(array_t{}));
}

TEST_F(ContentProviderTest, RegressionListingWithoutRunningLibraryResolvesInsteadOfHanging) {
    // Registered but never started: the registry's executors do not exist.
    AddProvider("com.vornic.Stravo.Any", 100);
    const ScriptObjectRef provider = MakeContentProvider();
    // A folder and a root are requested in different ways, so each needs its own check that it
    // resolves when there is no executor to run on.
    for (const char16_t* path : {u"/m", u"volumes:"}) {
        const NativePromiseRef promise =
            CallForPromise(provider, "getDirectoryContents", {Str(path)});
        EXPECT_TRUE(Objects(promise).empty()) << oxucore::string::UTF16to8(path);
    }
    // The third route, by provider id. The id is registered and would be found, so the empty
    // answer comes from the library not running.
    const NativePromiseRef named = CallForPromise(provider, "getProviderDirectoryContents",
                                                  {Str(u"com.vornic.Stravo.Any"), Str(u"/m")});
    EXPECT_TRUE(Objects(named).empty());
}

TEST_F(ContentProviderTest, ShutdownDropsQueuedListingsAndTheirPromisesCleanly) {
    AddProvider("com.vornic.Stravo.Any", 100);
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef listing = CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
    const NativePromiseRef root = CallForPromise(provider, "favorites");
    // Proves that work was really queued when the library shuts down. The bound is loose, as the
    // number of queue entries behind two listings is of no interest here.
    EXPECT_GE(executor->Pending(), 1u);
    // The executor has not been run, so the shutdown meets listings that are waiting and not ones
    // in progress.
    ProviderHost::Shutdown();
    oxucore::messaging::DeliverAll();
    // Regression: the dropped listings released their promises unresolved,
    // so the script waited for ever.
    for (const NativePromiseRef& promise : {listing, root}) {
        EXPECT_TRUE(Objects(promise).empty());
        EXPECT_EQ(promise->ResolveCount(), 1u);
        // The braced list holds a copy of each promise, so the count is 2: the local variable and
        // that copy. The loop variable is a reference and adds none.
        EXPECT_EQ(promise.use_count(), 2) << "only the script's references are left";
    }
}

TEST_F(ContentProviderTest, RepliesForADestroyedObjectReachNobody) {
    AddProvider("com.vornic.Stravo.Any", 100);
    Start();
    ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef promise = CallForPromise(provider, "getDirectoryContents", {Str(u"/m")});
    // Copied before the object goes away, as the name is needed afterwards to ask whether the
    // station still exists.
    const auto station = AsContentProvider(provider).GetStationName();
    // This drops the last reference, so the object is destroyed and its station unregistered while
    // the listing is still in the queue.
    provider.reset();
    EXPECT_FALSE(oxucore::messaging::IsStationRegistered(station));
    // Now the listing runs and its reply is meant for a station that no longer exists. The promise
    // has to be settled without the object's help.
    RunRequests();
    // Regression: the script that let go of the object while its listing ran
    // (new ContentProvider().volumes().then(...)) waited for ever.
    EXPECT_TRUE(Objects(promise).empty());
    EXPECT_EQ(promise->ResolveCount(), 1u);
    EXPECT_EQ(promise.use_count(), 1);
}

TEST_F(ContentProviderTest, EveryDroppedOrDeliveredListingSettlesExactlyOnce) {
    AddProvider("com.vornic.Stravo.Any", 100);
    Start();
    ScriptObjectRef kept = MakeContentProvider();
    ScriptObjectRef dropped = MakeContentProvider();
    // Two objects with two listings each cover the folder, root and by-id routes, with one object
    // destroyed before the requests run and the other after.
    const NativePromiseRef promises[] = {
        CallForPromise(kept, "getDirectoryContents", {Str(u"/m")}),
        CallForPromise(kept, "volumes"),
        CallForPromise(dropped, "volumes"),
        CallForPromise(dropped, "getProviderDirectoryContents",
                       {Str(u"com.vornic.Stravo.Any"), Str(u"/m")}),
    };
    dropped.reset();
    RunRequests();
    // Destroying the object after its replies have arrived must not settle its promises a second
    // time, which the count below would show as 2.
    kept.reset();
    for (const NativePromiseRef& promise : promises) {
        // The listed objects are not compared, because volumes depend on the machine. What matters
        // is that the promise can be read and was resolved once.
        Objects(promise);
        EXPECT_EQ(promise->ResolveCount(), 1u);
    }
}

// Regression: a project provider asked for a plain folder waits on the live
// link; with the peer holding its answers, neither the listing nor the
// library's shut-down ended, and the script waited for ever.
TEST_F(ContentProviderTest, ConcurrencyAListingWaitingOnTheLiveLinkResolvesAtShutdown) {
    const auto liveLink = tethra::GetLiveLinkService();
    // Set before the listing is made, so that the live link withholds the answer from its first
    // request on.
    liveLink->HoldAnswers();
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    const NativePromiseRef promise = CallForPromise(
        provider, "getProviderDirectoryContents",
        {Str(oxucore::string::UTF8to16(Vyr::ProviderStravoProject::kIdentification)), Str(u"/m")});
    // The listing blocks on the live link, so it needs a thread of its own. Run on the test's
    // thread, it would keep Shutdown from being reached.
    auto worker = std::async(std::launch::async, [&] { return executor->RunAll(); });
    // Waits until the provider has got as far as asking for the server. Without this the shutdown
    // could meet a listing that is still queued, which is a different case.
    ASSERT_TRUE(
        vyrtest::AwaitLiveLinkRequest(*liveLink, tethra::LiveLinkService::Step::kCreateServer));
    EXPECT_FALSE(promise->IsSettled());
    ProviderHost::Shutdown();
    // Ready means that RunAll has returned, so the blocked listing was let go by the shutdown. The
    // ten seconds are an upper limit and not a delay.
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    oxucore::messaging::DeliverAll();
    EXPECT_TRUE(Objects(promise).empty());
    EXPECT_EQ(promise->ResolveCount(), 1u);
    // The answers are released after the checks, so they cannot be what settled the promise.
    liveLink->ReleaseAnswers();
}

TEST_F(ContentProviderTest, BadArgumentsRaiseScriptErrorsAndChangeNothing) {
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // The rows cover a missing argument, a number, a narrow string and an array in place of a
    // UTF-16 path, a missing or null argument of two, a text where an array is needed, arrays with
    // an element that is no text, and an unknown method.
    const struct {
        const char* method;
        array_t arguments;
    } cases[] = {
        {"getDirectoryContents", {}},
        {"getDirectoryContents", {any_value_t(42.0)}},
        {"getDirectoryContents", {any_value_t(std::string("/m"))}},
        {"getDirectoryContents", {Strings({u"/m"})}},
        {"getProviderDirectoryContents", {Str(u"id")}},
        {"getProviderDirectoryContents", {any_value_t(), Str(u"/m")}},
        {"addFavorites", {Str(u"/m")}},
        {"addFavorites", {any_value_t(array_t{Str(u"/m"), any_value_t(1.0)})}},
        {"removeFavorites", {any_value_t(array_t{any_value_t()})}},
        {"getProviders", {any_value_t(true)}},
        {"noSuchMethod", {}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Call(provider, c.method, c.arguments), oxuscripting::ScriptError) << c.method;
    // No call may leave a partial effect. The array of "/m" and 1.0 begins with a usable path, yet
    // the list stays empty, so one bad element rejects the whole call before anything is added.
    EXPECT_TRUE(AsContentProvider(provider).GetStationName().IsNull());
    EXPECT_TRUE(ProviderHost::GetFavorites().empty());
    EXPECT_EQ(executor->Pending(), 0u);
}

TEST_F(ContentProviderTest, OddPathsFromScriptsResolveWithoutHarm) {
    Start();
    const ScriptObjectRef provider = MakeContentProvider();
    // The explicit length 6 keeps the characters after the embedded null, which a plain literal
    // would cut off. 0xD800 is half of a surrogate pair and has no valid UTF-8 form. The last two
    // stress length: 200000 letters, and 5001 slashes in a row.
    const UTF16String odd[] = {
        u"relative/path",
        u"..",
        u"/../..",
        UTF16String(u"/m/\0/x", 6),
        UTF16String(u"/") + char16_t(0xD800),
        u"volumes:x",
        u"//",
        u"\\\\server\\share",
        UTF16String(200000, u'a'),
        UTF16String(u"/") + UTF16String(5000, u'/'),
    };
    std::vector<NativePromiseRef> promises;
    for (const UTF16String& path : odd) {
        promises.push_back(CallForPromise(provider, "getDirectoryContents", {Str(path)}));
        // Asking the directory provider by id makes sure that it is offered the path too,
        // whichever provider the call before has chosen.
        promises.push_back(
            CallForPromise(provider, "getProviderDirectoryContents",
                           {Str(oxucore::string::UTF8to16(Vyr::kProviderDirectoryID)), Str(path)}));
        Call(provider, "getProviders", {Str(path)});
        // The answers are ignored on purpose, since a path may be stored in another spelling than
        // the one used to remove it. The calls just must not throw.
        Call(provider, "addFavorites", {Strings({path})});
        Call(provider, "removeFavorites", {Strings({path})});
    }
    RunRequests();
    // Reads each promise without comparing its rows: the result is open, but there has to be one.
    for (const NativePromiseRef& promise : promises) Objects(promise);
}

TEST_F(ContentProviderTest, RequestAnswersItsInterfacesAndNullForOthers) {
    using Vyr::Scripting::ScriptingContentRequest;
    // The request is made directly with a fresh promise, so this needs neither a provider object
    // nor a running library.
    const auto request = ScriptingContentRequest::Create(
        boost::make_shared<oxuscripting::NativePromise>(context->GetHdl()));
    for (const auto& id :
         {ScriptingContentRequest::kInterfaceID, Vyr::ProviderContentRequest::kInterfaceID,
          Vyr::HighPriorityProviderRequest::kInterfaceID, Vyr::ProviderRequest::kInterfaceID}) {
        void* out = nullptr;
        EXPECT_EQ(request->QueryInterface(id, &out), 0);
        // All four ids must give the very address of the request, so a caller may treat the
        // untyped pointer as any of these interfaces.
        EXPECT_EQ(out, request.Get());
    }
    // Starts out non-null, so the null at the end proves that a refused query overwrites the
    // caller's pointer.
    void* out = request.Get();
    // The code has its top bit set and is therefore negative as an int32_t. The cast keeps the
    // comparison between values of the same signed type.
    EXPECT_EQ(
        request->QueryInterface(
            oxucore::classref::InterfaceID::FromHex("00000000000000000000000000000001"), &out),
        int32_t(0xA00A0001));
    EXPECT_EQ(out, nullptr);
}

}  // namespace
