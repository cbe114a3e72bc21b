/*
 * Takes ProviderHost through start-up, registration, queries and shutdown, with scripted providers
 * whose scores, failures and deletion the tests control. The usual order is to add providers, call
 * Start, then query, because the first lookup closes registration until the next Shutdown. A
 * second group checks the table of standard providers and the code that builds and registers such
 * a table. The last group covers how scores choose a provider and what the host answers when
 * nobody claims a path or a claim throws.
 */
#include "framework/provider_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "framework/registry_requests.h"
#include "platform/nimlibraries/nim_libraries_support.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "providers/standard_provider_set.h"
#include "tests/support/message_recorder.h"
#include "tests/support/registry_test.h"

namespace {

using Vyr::ProviderHost;
using Vyr::ProviderWrapper;
using vyrtest::MessageRecorder;

class ProviderHostTest : public vyrtest::RegistryTest {};

// Takes the expected count from the table itself, so the tests follow when a row is added: the
// whole table for the full set, or the rows without fullSetOnly for the minimal one.
size_t StandardProviderCount(bool minimal) {
    const Vyr::ProviderSet& table = Vyr::StandardProviders();
    return minimal ? size_t(std::count_if(table.begin(), table.end(),
                                          [](const auto& entry) { return !entry.fullSetOnly; }))
                   : table.size();
}

TEST_F(ProviderHostTest, SecondInitializeRegistersNothingMore) {
    Start();
    const size_t registered = ProviderHost::GetAllProviders().size();
    EXPECT_EQ(registered, StandardProviderCount(false));
    // Initialize on a running host has to leave the registry alone; registering the set again
    // would double the count.
    ProviderHost::Initialize();
    EXPECT_EQ(ProviderHost::GetAllProviders().size(), registered);
}

TEST_F(ProviderHostTest, ShutdownDeletesEveryProviderAndInitializeStartsOver) {
    bool destroyed = false;
    // The flag is a local of the test, so the deletion can be seen after the provider itself is
    // gone and may no longer be touched.
    AddProvider("com.vornic.Stravo.Early").provider->destroyed = &destroyed;
    Start();
    ProviderHost::Shutdown();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(ProviderHost::GetAllProviders().empty());
    EXPECT_FALSE(ProviderHost::GetProviderExecutor());
    EXPECT_FALSE(oxucore::messaging::IsStationRegistered(ProviderHost::sProviderHostStation));
    Start();
    // The second run holds the standard set alone. Early belonged to the first run and was deleted
    // with it, so there is no extra entry here.
    EXPECT_EQ(ProviderHost::GetAllProviders().size(), StandardProviderCount(false));
    EXPECT_TRUE(oxucore::messaging::IsStationRegistered(ProviderHost::sProviderHostStation));
}

TEST_F(ProviderHostTest, ShutdownWithoutInitializeDoesNothing) {
    // Registered by hand because Initialize has not run. A Shutdown that tore things down
    // regardless would remove this station and fail the check below.
    oxucore::messaging::RegisterStation(ProviderHost::sProviderHostStation, nullptr);
    bool destroyed = false;
    AddProvider("com.vornic.Stravo.Early").provider->destroyed = &destroyed;
    ProviderHost::Shutdown();
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(oxucore::messaging::IsStationRegistered(ProviderHost::sProviderHostStation));
    EXPECT_EQ(NimLibrariesSupport::ActiveCount(), 0);
    Start();
    ProviderHost::Shutdown();
    // The same provider does go once a real start-up has come before, so it is Initialize that
    // makes Shutdown act, not the presence of providers.
    EXPECT_TRUE(destroyed);
}

TEST_F(ProviderHostTest, StartUpAndShutDownPairTheCloudLibrarySupport) {
    Start();
    EXPECT_EQ(NimLibrariesSupport::ActiveCount(), 1);
    // The repeated call must not raise the support's count. With a count of 2, the one Shutdown
    // below would leave it at 1 and the support would stay active.
    ProviderHost::Initialize();
    EXPECT_EQ(NimLibrariesSupport::ActiveCount(), 1);
    ProviderHost::Shutdown();
    EXPECT_EQ(NimLibrariesSupport::ActiveCount(), 0);
}

TEST_F(ProviderHostTest, FailedStartUpRollsBackAndCanBeRetried) {
    bool destroyed = false;
    AddProvider("com.vornic.Stravo.Early").provider->destroyed = &destroyed;
    // Makes the support's next start throw inside Initialize. The exception has to reach the
    // caller, with the executor and the support count back where they were before the call.
    NimLibrariesSupport::FailNextInitialize();
    EXPECT_THROW(ProviderHost::Initialize(), std::runtime_error);
    EXPECT_FALSE(ProviderHost::GetProviderExecutor());
    EXPECT_EQ(NimLibrariesSupport::ActiveCount(), 0);
    // Providers registered before the start-up are the host's; they stay.
    EXPECT_FALSE(destroyed);
    Start();
    // The extra one is Early, which outlived the failed attempt. Standard providers left over from
    // that attempt would push the count higher still.
    EXPECT_EQ(ProviderHost::GetAllProviders().size(), StandardProviderCount(false) + 1);
    EXPECT_TRUE(ProviderHost::GetProviderExecutor());
    ProviderHost::Shutdown();
    EXPECT_TRUE(destroyed);
}

// On a running host the setter only confirms: it returns true if the value asked for is the one in
// force, and false otherwise without changing it. For example, a host started with the full set
// (before false) and asked for the minimal one (asked true) answers false and keeps the full set.
TEST_F(ProviderHostTest, MinimalSetIsChosenOnlyBeforeStartUp) {
    struct Case {
        bool before;  // value set before Initialize
        bool asked;   // asked for after Initialize
        bool answer;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, true, true},
                          Case{false, false, true}, Case{true, false, false}}) {
        ASSERT_TRUE(ProviderHost::SetToUseMinimalProviders(c.before));
        Start();
        EXPECT_EQ(ProviderHost::SetToUseMinimalProviders(c.asked), c.answer)
            << "before " << c.before << ", asked " << c.asked;
        EXPECT_EQ(ProviderHost::sSupportMinimalProviderSet, c.before);
        EXPECT_EQ(ProviderHost::GetAllProviders().size(), StandardProviderCount(c.before));
        // The host has to be down again before the next row, whose first call expects its value to
        // be accepted.
        ProviderHost::Shutdown();
    }
}

TEST_F(ProviderHostTest, ExecutorsExistOnlyWhileInitialised) {
    EXPECT_FALSE(ProviderHost::GetProviderExecutor());
    EXPECT_FALSE(ProviderHost::GetHighPriorityProviderExecutor());
    Start();
    ASSERT_TRUE(ProviderHost::GetProviderExecutor());
    ASSERT_TRUE(ProviderHost::GetHighPriorityProviderExecutor());
    // Two separate executors, so that work queued on one is not simply work queued on the other.
    EXPECT_NE(ProviderHost::GetProviderExecutor(), ProviderHost::GetHighPriorityProviderExecutor());
}

TEST_F(ProviderHostTest, ExecutorWidthsComeFromTheDebugSettings) {
    // Without the keys both get -1, which means the pool's width.
    Start();
    EXPECT_EQ(ProviderHost::GetProviderExecutor()->Width(), executor->Width());
    ProviderHost::Shutdown();
    // Both keys are written while the host is down, and the widths are then read from the
    // executors of the run that starts afterwards. Different values, 3 and 2, show if the two keys
    // are swapped.
    oxucore::debug::DebugDatabase::SetEntry("oxumediabrowser.threads.ContentLowPriority", "3");
    oxucore::debug::DebugDatabase::SetEntry("oxumediabrowser.threads.ContentHighPriority", "2");
    Start();
    EXPECT_EQ(ProviderHost::GetProviderExecutor()->Width(), 3);
    EXPECT_EQ(ProviderHost::GetHighPriorityProviderExecutor()->Width(), 2);
}

// Lookups close registration, since a provider added later would be missing from answers already
// given. Reading GetAllProviders is no lookup and keeps it open. Each row starts the host, does
// one thing, then offers a late provider and sees whether it was taken.
TEST_F(ProviderHostTest, RegistrationIsClosedByTheFirstQueryOrRequestOnly) {
    struct Case {
        const char* name;
        std::function<void()> before;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"nothing asked yet", [] {}, true},
        {"RegressionGetAllProvidersKeepsRegistrationOpen", [] { ProviderHost::GetAllProviders(); },
         true},
        {"provider list", [] { ProviderHost::GetProviderList(u"fake:anything", any_value_t()); },
         false},
        {"yes/no query", [] { ProviderHost::HasProvider(u"fake:anything", any_value_t(), false); },
         false},
        {"favourites", [] { ProviderHost::GetFavorites(); }, false},
        {"registry request",
         [this] {
             ProviderHost::RequestProviderList(u"fake:anything", any_value_t(), "Test.late");
             // Runs the queued request, so its lookup has happened before the late provider is
             // offered.
             RunRequests();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.before();
        const size_t registered = ProviderHost::GetAllProviders().size();
        bool destroyed = false;
        // A raw pointer, because the flag must be set before the wrapper takes the provider over.
        // After RegisterProvider it may already dangle: a refused provider is deleted on the spot,
        // which is why only the flag is read from there on.
        auto* late = new vyrtest::ScriptedProvider("com.vornic.Stravo.Late");
        late->destroyed = &destroyed;
        ProviderHost::RegisterProvider(std::make_unique<ProviderWrapper>(late));
        EXPECT_EQ(ProviderHost::GetAllProviders().size(), registered + (c.accepted ? 1 : 0));
        if (c.accepted) {
            // An accepted provider goes to the end of the registry, behind the standard set.
            EXPECT_EQ(ProviderHost::GetAllProviders().back()->GetIdentification(),
                      u"com.vornic.Stravo.Late");
        }
        EXPECT_EQ(destroyed, !c.accepted);
        // Ends the life of an accepted provider, so the flag is true on both paths now. It also
        // opens registration again for the next row, which would otherwise inherit the closed
        // state.
        ProviderHost::Shutdown();
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(ProviderHostTest, NullRegistrationIsIgnored) {
    ProviderHost::RegisterProvider(nullptr);
    EXPECT_TRUE(ProviderHost::GetAllProviders().empty());
}

// The identification each standard provider gives itself: its class name
// under the maker's prefix, the two cloud-library providers writing theirs
// with a lower-case l.
std::string IdentificationOf(std::string_view className) {
    std::string name(className);
    // "Provider" takes indexes 0 to 7 and "Nim" 8 to 10, so index 11 is the capital L.
    // ProviderNimLibraries, for example, would become ProviderNimlibraries. The prefix test stops
    // before the ending, so that it matches singular and plural names alike.
    if (name.starts_with("ProviderNimLibrar")) name[11] = 'l';
    return "com.vornic.Stravo." + name;
}

// A row whose factory builds another class than the one it names, or a class
// whose GetIdentification strays from its constant, fails here.
TEST(StandardProviderSetTest, EveryRowBuildsTheProviderItNames) {
    const Vyr::ProviderSet& table = Vyr::StandardProviders();
    ASSERT_FALSE(table.empty());
    for (const auto& entry : table) {
        SCOPED_TRACE(std::string(entry.name));
        ASSERT_TRUE(entry.make);
        // Built straight from the factory without the host, so the instance is owned here and
        // deleted at the end of each round.
        const std::unique_ptr<Vyr::Provider> provider = entry.make();
        ASSERT_TRUE(provider);
        EXPECT_EQ(provider->GetIdentification(), entry.identification);
        EXPECT_EQ(entry.identification, IdentificationOf(entry.name));
    }
}

TEST(StandardProviderSetTest, NoTwoRowsShareANameOrAnIdentification) {
    std::set<std::string_view> names;
    std::set<std::string_view> identifications;
    for (const auto& entry : Vyr::StandardProviders()) {
        // insert() reports false in second when the value is already there, which names the
        // repeated row in the failure text.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(identifications.insert(entry.identification).second) << entry.identification;
    }
}

TEST(StandardProviderSetTest, ConstructionRanksOrderEveryRowOnceAndTheFullSetComesLast) {
    const Vyr::ProviderSet& table = Vyr::StandardProviders();
    std::vector<int> ranks;
    bool fullSetSeen = false;
    for (const auto& entry : table) {
        ranks.push_back(entry.constructionRank);
        // Fails for a minimal row that follows a full-set row. The flag is raised after the check,
        // so the first full-set row itself passes.
        EXPECT_TRUE(entry.fullSetOnly || !fullSetSeen)
            << entry.name << ": the minimal set is the table's head";
        fullSetSeen |= entry.fullSetOnly;
    }
    std::sort(ranks.begin(), ranks.end());
    // After sorting, the ranks must read 1, 2, 3 and so on. Both a repeat and a gap break this:
    // ranks 1, 2, 2, 4 fail at index 2, where 3 is expected.
    for (size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(ranks[i], int(i) + 1);
}

TEST_F(ProviderHostTest, StandardSetRegistersInTableOrderAfterTheHostsOwn) {
    for (bool minimal : {true, false}) {
        SCOPED_TRACE(minimal ? "minimal" : "full");
        ASSERT_TRUE(ProviderHost::SetToUseMinimalProviders(minimal));
        // Added anew in each round, because the Shutdown at the end of the previous round deleted
        // the earlier one.
        auto early = AddProvider("com.vornic.Stravo.Early");
        Start();
        const auto& registry = ProviderHost::GetAllProviders();
        ASSERT_FALSE(registry.empty());
        // Providers added before the start stand ahead of the standard set. Since equal scores are
        // settled by registration order, they also win ties against it.
        EXPECT_EQ(registry.front(), early.wrapper);
        std::vector<UTF16String> expected;
        for (const auto& entry : Vyr::StandardProviders())
            if (!minimal || !entry.fullSetOnly)
                expected.push_back(oxucore::string::UTF8to16(entry.identification));
        std::vector<UTF16String> actual;
        // Starts at 1 to skip Early; the rest must match the table row by row, in order as well as
        // in content.
        for (size_t i = 1; i < registry.size(); ++i)
            actual.push_back(registry[i]->GetIdentification());
        EXPECT_EQ(actual, expected);
        ProviderHost::Shutdown();
    }
}

// The machinery, on a table of its own: construction order, registration
// order, the minimal set, and a construction that throws.
std::vector<std::string>& Constructed() {
    static std::vector<std::string> names;
    return names;
}

// Gives each letter its own factory function. The letter is logged before the throw, so a failed X
// still shows in the log as attempted.
template <char Letter>
std::unique_ptr<Vyr::Provider> MakeLettered() {
    Constructed().push_back(std::string(1, Letter));
    if (Letter == 'X') throw std::runtime_error("cannot build X");
    return std::make_unique<vyrtest::ScriptedProvider>(std::string("com.vornic.Stravo.") + Letter);
}

TEST_F(ProviderHostTest, AProviderSetIsBuiltInRankOrderAndRegisteredInTableOrder) {
    // Rank and position differ on purpose. Ranks 3, 1, 2 for A, B, C mean that B is built first,
    // then C, then A, while registration follows the table: A, B, C. In the full set E (rank 4) is
    // built before D (rank 5) but registered after it.
    const Vyr::ProviderSet set = {{"A", "com.vornic.Stravo.A", 3, false, &MakeLettered<'A'>},
                                  {"B", "com.vornic.Stravo.B", 1, false, &MakeLettered<'B'>},
                                  {"C", "com.vornic.Stravo.C", 2, false, &MakeLettered<'C'>},
                                  {"D", "com.vornic.Stravo.D", 5, true, &MakeLettered<'D'>},
                                  {"E", "com.vornic.Stravo.E", 4, true, &MakeLettered<'E'>}};
    struct Case {
        bool minimal;
        std::vector<std::string> built;
        std::vector<UTF16String> registered;
    };
    for (const Case& c :
         {Case{true,
               {"B", "C", "A"},
               {u"com.vornic.Stravo.A", u"com.vornic.Stravo.B", u"com.vornic.Stravo.C"}},
          Case{false,
               {"B", "C", "A", "E", "D"},
               {u"com.vornic.Stravo.A", u"com.vornic.Stravo.B", u"com.vornic.Stravo.C",
                u"com.vornic.Stravo.D", u"com.vornic.Stravo.E"}}}) {
        SCOPED_TRACE(c.minimal ? "minimal" : "full");
        Constructed().clear();
        Vyr::RegisterProviderSet(set, c.minimal);
        EXPECT_EQ(Constructed(), c.built);
        std::vector<UTF16String> registered;
        for (auto* wrapper : ProviderHost::GetAllProviders())
            registered.push_back(wrapper->GetIdentification());
        EXPECT_EQ(registered, c.registered);
        // The set was registered without a running host, and Shutdown does nothing unless
        // Initialize went before. The pair is therefore needed to empty the registry; without it
        // the next case would find the three minimal providers still there.
        ProviderHost::Initialize();
        ProviderHost::Shutdown();
    }
}

TEST_F(ProviderHostTest, AProviderSetThatFailsToBuildRegistersNoneOfItsGroup) {
    const Vyr::ProviderSet set = {{"A", "com.vornic.Stravo.A", 1, false, &MakeLettered<'A'>},
                                  {"X", "com.vornic.Stravo.X", 2, false, &MakeLettered<'X'>}};
    Constructed().clear();
    EXPECT_THROW(Vyr::RegisterProviderSet(set, true), std::runtime_error);
    // X was reached after A had been built, so the empty registry below shows that registration
    // waits until the whole group exists. A caller can then try again without finding half a
    // group.
    EXPECT_EQ(Constructed(), (std::vector<std::string>{"A", "X"}));
    EXPECT_TRUE(ProviderHost::GetAllProviders().empty()) << "A was built, then deleted";
}

// Queries ---------------------------------------------------------------

class ProviderChoiceTest : public vyrtest::RegistryTest {
  protected:
    // Keeps the order of the list, so a comparison with the result checks the ranking and not just
    // the membership.
    std::vector<UTF16String> Identifications(const std::vector<ProviderWrapper*>& list) {
        std::vector<UTF16String> ids;
        for (auto* wrapper : list) ids.push_back(wrapper->GetIdentification());
        return ids;
    }
};

TEST_F(ProviderChoiceTest, EmptyPathAsksNoProvider) {
    auto a = AddProvider("com.vornic.Stravo.A", 100);
    Start();
    EXPECT_TRUE(ProviderHost::GetProviderList(u"", any_value_t()).empty());
    // An empty list alone could also mean that the provider was asked and declined; its call log
    // shows that it was not asked at all.
    EXPECT_TRUE(a.provider->Calls().empty());
}

// Card is registered last and comes first with 100; Directory is registered first and comes last
// with 30. None scores 0, which is no claim, and is left out. The seven equal scores of 40 must
// keep the order T1 to T7, which a sort that is not stable could upset.
TEST_F(ProviderChoiceTest, HighestScoreFirstAndTiesInRegistrationOrder) {
    AddProvider("com.vornic.Stravo.Directory", 30);
    AddProvider("com.vornic.Stravo.None", 0);
    for (const char* id : {"T1", "T2", "T3", "T4", "T5", "T6", "T7"})
        AddProvider(std::string("com.vornic.Stravo.") + id, 40);
    AddProvider("com.vornic.Stravo.Card", 100);
    Start();
    EXPECT_EQ(
        Identifications(ProviderHost::GetProviderList(u"fake:card", any_value_t())),
        (std::vector<UTF16String>{
            u"com.vornic.Stravo.Card", u"com.vornic.Stravo.T1", u"com.vornic.Stravo.T2",
            u"com.vornic.Stravo.T3", u"com.vornic.Stravo.T4", u"com.vornic.Stravo.T5",
            u"com.vornic.Stravo.T6", u"com.vornic.Stravo.T7", u"com.vornic.Stravo.Directory"}));
}

// A throwing score is answered differently by each call. HasProvider counts it as a claim and says
// true, HasProjectBasedProvider says false although the provider is project based, and
// GetProviderList passes the exception on. Callers of the list have to be ready for that.
TEST_F(ProviderChoiceTest, ThrowingScoreCountsForHasProviderOnly) {
    auto failing = AddProvider("com.vornic.Stravo.Failing");
    failing.provider->throwWhenScoring = true;
    failing.provider->projectBased = true;
    Start();
    EXPECT_TRUE(ProviderHost::HasProvider(u"fake:x", any_value_t(), false));
    EXPECT_FALSE(ProviderHost::HasProjectBasedProvider(u"fake:x", any_value_t()));
    EXPECT_THROW(ProviderHost::GetProviderList(u"fake:x", any_value_t()), std::runtime_error);
}

// The fault: a query that answers its fixed value for a failing claim left
// no trace of the failure, so a broken provider went unseen.
TEST_F(ProviderChoiceTest, AClaimThatFailsInAYesNoQueryLeavesATraceLine) {
    auto failing = AddProvider("com.vornic.Stravo.Failing");
    failing.provider->throwWhenScoring = true;
    failing.provider->projectBased = true;
    Start();
    struct Case {
        const char* query;
        std::function<void()> ask;
    };
    const std::vector<Case> cases = {
        {"Vyr::ProviderHost::HasProvider",
         [] { ProviderHost::HasProvider(u"fake:x", any_value_t(), false); }},
        {"Vyr::ProviderHost::HasProjectBasedProvider",
         [] { ProviderHost::HasProjectBasedProvider(u"fake:x", any_value_t()); }},
        {"Vyr::ProviderHost::HasCloudStorageProvider",
         [] { ProviderHost::HasCloudStorageProvider(u"fake:x"); }},
        {"Vyr::ProviderHost::IsUserLoggedInToCloudStorage",
         [] { ProviderHost::IsUserLoggedInToCloudStorage(u"fake:x"); }},
        {"Vyr::ProviderHost::LoginToCloudStorage",
         [] { ProviderHost::LoginToCloudStorage(u"fake:x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // A new capture for each query, so a line traced by an earlier one cannot satisfy this
        // check.
        oxucore::debug::TraceCapture trace;
        c.ask();
        // The query's own qualified name leads the line, followed by the exception's text, so the
        // trace tells which call swallowed the failure.
        EXPECT_TRUE(trace.Contains("Exception", std::string(c.query) + ": scoring failed"));
    }
}

TEST_F(ProviderChoiceTest, TheScoredWalkGivesTheListsOrderWithTheScoresItWasChosenOn) {
    AddProvider("com.vornic.Stravo.Directory", 30);
    AddProvider("com.vornic.Stravo.None", 0);
    AddProvider("com.vornic.Stravo.Loose", 40);
    AddProvider("com.vornic.Stravo.Card", 100);
    Start();
    std::vector<std::pair<int, ProviderWrapper*>> scored;
    // Fills the caller's vector with pairs of score and provider, so a caller can use the score
    // without asking the provider a second time.
    ProviderHost::CollectScoredProvidersForPath(scored, u"fake:card", any_value_t(), nullptr, false,
                                                {});
    std::vector<int> scores;
    std::vector<ProviderWrapper*> order;
    for (const auto& [score, wrapper] : scored) {
        scores.push_back(score);
        order.push_back(wrapper);
    }
    // The provider with 0 is absent and the rest come in falling order, although they were
    // registered as 30, 0, 40, 100.
    EXPECT_EQ(scores, (std::vector<int>{100, 40, 30}));
    EXPECT_EQ(order, ProviderHost::GetProviderList(u"fake:card", any_value_t()));
}

// The exclude flag bears on HasProvider alone. For fake:project the one claimant is project based,
// so excluding such providers turns the answer from true to false, while HasProjectBasedProvider
// stays true. For fake:both the plain provider still claims the path with 30, so HasProvider holds
// even with the exclusion.
TEST_F(ProviderChoiceTest, YesNoQueriesTable) {
    auto project = AddProvider("com.vornic.Stravo.Project");
    project.provider->projectBased = true;
    project.provider->scores = {{"fake:project", 100}, {"fake:both", 100}};
    auto plain = AddProvider("com.vornic.Stravo.Plain");
    plain.provider->scores = {{"fake:plain", 30}, {"fake:both", 30}};
    Start();
    struct Case {
        const char16_t* path;
        bool exclude;
        bool hasProvider;
        bool hasProjectBased;
    };
    for (const Case& c :
         {Case{u"fake:project", false, true, true}, Case{u"fake:project", true, false, true},
          Case{u"fake:plain", true, true, false}, Case{u"fake:both", true, true, true},
          Case{u"fake:nobody", false, false, false}}) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.path));
        EXPECT_EQ(ProviderHost::HasProvider(c.path, any_value_t(), c.exclude), c.hasProvider);
        EXPECT_EQ(ProviderHost::HasProjectBasedProvider(c.path, any_value_t()), c.hasProjectBased);
    }
}

TEST_F(ProviderChoiceTest, DefaultDirectoryAssetProviderByIdentification) {
    AddProvider("com.vornic.Stravo.Asset").provider->defaultDirectoryAsset = true;
    AddProvider("com.vornic.Stravo.Other");
    Start();
    EXPECT_TRUE(ProviderHost::IsDefaultDirectoryAssetProvider(u"com.vornic.Stravo.Asset"));
    EXPECT_FALSE(ProviderHost::IsDefaultDirectoryAssetProvider(u"com.vornic.Stravo.Other"));
    // An identification that no provider carries is answered with false, not with an exception.
    EXPECT_FALSE(ProviderHost::IsDefaultDirectoryAssetProvider(u"com.vornic.Stravo.Unknown"));
}

TEST_F(ProviderChoiceTest, CloudStorageQueries) {
    auto cloud = AddProvider("com.vornic.Stravo.Cloud");
    cloud.provider->cloudStorage = true;
    cloud.provider->loggedIn = false;
    cloud.provider->scores = {{"cloud:", 100}};
    auto failing = AddProvider("com.vornic.Stravo.Failing");
    // Scores 0 for the root, so it stays out of the choice until the last part of the test makes
    // it throw.
    failing.provider->scores = {{"cloud:", 0}};
    Start();
    EXPECT_TRUE(ProviderHost::HasCloudStorageProvider(u"cloud:"));
    EXPECT_FALSE(ProviderHost::IsUserLoggedInToCloudStorage(u"cloud:"));
    ProviderHost::LoginToCloudStorage(u"cloud:");
    EXPECT_EQ(cloud.provider->logins, 1);
    // Nobody claims it: not cloud storage, and nothing to log in to.
    EXPECT_FALSE(ProviderHost::HasCloudStorageProvider(u"fake:nobody"));
    // With no claimant the answer is true, so a caller that logs in only when this is false does
    // not try to.
    EXPECT_TRUE(ProviderHost::IsUserLoggedInToCloudStorage(u"fake:nobody"));
    ProviderHost::LoginToCloudStorage(u"fake:nobody");
    EXPECT_EQ(cloud.provider->logins, 1);
    // A provider failing while scoring gives the fixed answers.
    failing.provider->throwWhenScoring = true;
    cloud.provider->scores = {};
    EXPECT_FALSE(ProviderHost::HasCloudStorageProvider(u"cloud:"));
    EXPECT_TRUE(ProviderHost::IsUserLoggedInToCloudStorage(u"cloud:"));
    // The exception from scoring stays inside the host, as in the two queries above, and a caller
    // needs no handler of its own.
    EXPECT_NO_THROW(ProviderHost::LoginToCloudStorage(u"cloud:"));
}

// Reads and changes of the favourites both go to the provider that claims the favorites: root. The
// added pair /b, /a is read back as /a, /b. An operation value that is neither add nor remove,
// here 7, leaves the list as it was.
TEST_F(ProviderChoiceTest, FavoritesGoToTheFirstClaimantOfTheRoot) {
    auto favorites = AddProvider("com.vornic.Stravo.Favorites");
    favorites.provider->scores = {{"favorites:", 100}};
    Start();
    MessageRecorder notices(ProviderHost::sProviderHostStation);
    struct Step {
        std::vector<UTF16String> paths;
        Vyr::FavoriteOperation operation;
        std::vector<UTF16String> after;
    };
    const std::vector<Step> steps = {
        {{u"/b", u"/a"}, Vyr::kFavoriteOperation_Add, {u"/a", u"/b"}},
        {{u"/a"}, Vyr::kFavoriteOperation_Remove, {u"/b"}},
        {{u"/c"}, Vyr::FavoriteOperation(7), {u"/b"}},
    };
    for (const Step& step : steps) {
        ProviderHost::ModifyFavorites(step.paths, step.operation);
        EXPECT_EQ(ProviderHost::GetFavorites(), step.after);
    }
    oxucore::messaging::DeliverAll();
    // One notice for each call, three in all: the unknown operation changes nothing and is
    // announced all the same. A listener can therefore not take a notice as proof of a change.
    EXPECT_EQ(notices.CountOf<Vyr::FavoritesChanged>(), steps.size());
}

// Neither Start nor AddProvider is called, so the registry is empty and nobody claims the
// favourites root. The change is dropped without an error.
TEST_F(ProviderChoiceTest, FavoritesWithoutAFavoritesProviderChangeAndPostNothing) {
    MessageRecorder notices(ProviderHost::sProviderHostStation);
    ProviderHost::ModifyFavorites({u"/a"}, Vyr::kFavoriteOperation_Add);
    EXPECT_TRUE(ProviderHost::GetFavorites().empty());
    // Zero delivered messages covers every station, where the recorder below hears just the
    // host's.
    EXPECT_EQ(oxucore::messaging::DeliverAll(), 0u);
    EXPECT_EQ(notices.Count(), 0u);
}

TEST_F(ProviderChoiceTest, ForceUpdateIsPostedOnTheHostStation) {
    Start();
    MessageRecorder notices(ProviderHost::sProviderHostStation);
    Vyr::RequestForceUpdate();
    oxucore::messaging::DeliverAll();
    EXPECT_EQ(notices.CountOf<Vyr::RequestForceUpdateMessage>(), 1u);
}

}  // namespace
