/*
 * Checks a provider that keeps a set of favourite paths and lists them as rows under the virtual
 * root "favorites:". The first tests call the provider directly: paths are added and removed in
 * batches, and listings, menus and icons are checked against them. One test lists from a worker
 * thread while the main thread changes the set. The last group goes through ProviderHost, where a
 * change also queues a notice that reaches listeners when messages are delivered.
 */
#include "providers/filesystem/provider_favorites.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/menu_command_ids.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_request.h"
#include "framework/provider_wrapper.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/idle_request.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using oxucore::string::UTF8to16;
using oxuui::utility::OS_Menu;
using Vyr::Provider;

// The name is given separately from the path because the two can differ in more than the folder
// part, as with a trailing slash or bytes that are not UTF-8.
Provider::Value_t Row(const std::string& path, const std::string& name) {
    return {{"Name", name}, {"Path", path}, {"ExtraPath", any_value_t()}};
}

class ProviderFavoritesTest : public ::testing::Test {
  protected:
    Provider::ContentMap List(const std::set<std::string>& fields = {"Name", "Path"}) const {
        return provider_.GetContent("favorites:", {}, fields, nullptr);
    }
    // Starts with two host items so that a test can tell which of them the provider takes out and
    // which it leaves. One empty state is passed for each path.
    boost::intrusive_ptr<OS_Menu> MenuFor(const std::vector<UTF16String>& paths) {
        auto menu = boost::intrusive_ptr<OS_Menu>(new OS_Menu);
        menu->AppendItem(u"Host command", Vyr::kMenuCommandHostDroppedFromFavorites);
        menu->AppendItem(u"Other", Vyr::kMenuCommandHostDisabledInPlaces);
        provider_.PostProcessContextMenu(menu, paths, std::vector<any_value_t>(paths.size()));
        return menu;
    }

    Vyr::ProviderFavorites provider_;
};

TEST_F(ProviderFavoritesTest, NoFavoritesListsNothingAndOnlyTheRootIsClaimed) {
    EXPECT_TRUE(List().empty());
    // With a favourite in place, the empty listings below are due to the path asked for. The
    // favourite "/media/clips" itself is not claimed either; this provider serves the list, not
    // the folders in it.
    provider_.AddProviderManagedPaths({u"/media/clips"});
    for (const char* path : {"favorites:x", "Favorites:", "", "/media/clips"}) {
        EXPECT_EQ(vyrtest::Score(provider_, path), 0) << path;
        EXPECT_TRUE(provider_.GetContent(path, {}, {}, nullptr).empty()) << path;
    }
    EXPECT_EQ(vyrtest::Score(provider_, "favorites:"), 100);
}

TEST_F(ProviderFavoritesTest, FavoritesAreRowsInPathOrderWithAllFieldsWhateverWasAsked) {
    // The exact duplicate of "/srv/b" vanishes, but "/srv/b/" stays as a separate favourite
    // because paths are compared as text. Both show the name "b", since the trailing slash is
    // ignored for display.
    provider_.AddProviderManagedPaths({u"/srv/b", u"/srv/a", u"/srv/b", u"/srv/b/"});
    const Provider::ContentMap expected = {{"/srv/a", Row("/srv/a", "a")},
                                           {"/srv/b", Row("/srv/b", "b")},
                                           {"/srv/b/", Row("/srv/b/", "b")}};
    // Asking for one field or for none gives the same full rows.
    EXPECT_EQ(List({"Path"}), expected);
    EXPECT_EQ(List({}), expected);
}

TEST_F(ProviderFavoritesTest, RemovingChangesOnlyWhatIsThere) {
    provider_.AddProviderManagedPaths({u"/a", u"/b"});
    // The root and a path that was not added are skipped without disturbing the removal of "/b" in
    // the same call.
    provider_.RemoveProviderManagedPaths({u"/b", u"favorites:", u"/never"});
    std::vector<UTF16String> favorites;
    provider_.GetProviderManagedPaths(favorites);
    EXPECT_EQ(favorites, std::vector<UTF16String>{u"/a"});
    EXPECT_EQ(List(), (Provider::ContentMap{{"/a", Row("/a", "a")}}));
}

TEST_F(ProviderFavoritesTest, MissingFolderIsStillListedAndNamesAreDisplayNames) {
    const std::string invalid = "/srv/bad\xff";  // not UTF-8: kept as bytes in key and path
    // The path goes in as UTF-16 and must come back with its original byte, so the conversion has
    // to keep the invalid byte 0xFF in a reversible form.
    provider_.AddProviderManagedPaths({u"/gone/folder", UTF8to16(invalid)});
    const Provider::ContentMap rows = List();
    ASSERT_EQ(rows.size(), 2u);
    // The folder does not exist on disk, and a row is still made from the path text.
    EXPECT_EQ(rows.at("/gone/folder"), Row("/gone/folder", "folder"));
    EXPECT_EQ(rows.at(invalid).at("Path"), any_value_t(invalid));
    // The display name does not keep the byte: 0xFF is shown as U+FFFD, whose UTF-8 form is EF BF
    // BD. A name therefore cannot be turned back into a path.
    EXPECT_EQ(rows.at(invalid).at("Name"), any_value_t(std::string("bad\xEF\xBF\xBD")));
}

TEST_F(ProviderFavoritesTest, ContextMenuAddsRemovalUnlessTheRootComesFirst) {
    // The first path decides: with "/a" before the root the removal item is added, with the root
    // before "/a" it is not. An empty selection gets none.
    const struct {
        std::vector<UTF16String> paths;
        bool removal;
    } cases[] = {
        {{}, false},     {{u"favorites:"}, false},       {{u"favorites:", u"/a"}, false},
        {{u"/a"}, true}, {{u"/a", u"favorites:"}, true},
    };
    for (const auto& c : cases) {
        const auto menu = MenuFor(c.paths);
        // This host item is taken out for each selection, including the empty one and those that
        // get no removal item.
        EXPECT_FALSE(menu->HasItemWithCommandID(Vyr::kMenuCommandHostDroppedFromFavorites));
        EXPECT_TRUE(menu->HasItemWithCommandID(Vyr::kMenuCommandHostDisabledInPlaces));
        ASSERT_EQ(menu->HasItemWithCommandID(Vyr::kMenuCommandRemoveFromFavorites), c.removal);
        // Without a removal item the last entry would be the host's, so the checks below do not
        // apply.
        if (!c.removal) continue;
        // The removal item is appended after the host's items, which makes it the last.
        const auto item = menu->GetItemAt(menu->GetItemCount() - 1);
        EXPECT_EQ(item->GetLabel(), u"Remove from Favorites");
        EXPECT_TRUE(item->IsEnabled());
    }
}

TEST_F(ProviderFavoritesTest, MenuCommandStatesAreTheHostsExceptOurRemoval) {
    const struct {
        unsigned id;
        bool handled;
        bool enabled;
    } cases[] = {
        {Vyr::kMenuCommandHostDisabledInPlaces, true, false},
        {Vyr::kMenuCommandHostEnabledInFavorites, true, true},
        {Vyr::kMenuCommandRemoveFromFavorites, true, true},
        {Vyr::kMenuCommandHostDroppedFromFavorites, false, false},
        {Vyr::kMenuCommandAddToFavorites, false, false},
    };
    for (const auto& c : cases) {
        // Both starting values are needed: a flag that ends as it began could be either written or
        // untouched. The host command enabled in favourites must turn false into true, while an
        // unhandled command must leave false as false and true as true.
        for (bool before : {false, true}) {
            bool enabled = before;
            EXPECT_EQ(provider_.OnMenuItemIDStatus(c.id, {}, {}, enabled), c.handled) << c.id;
            EXPECT_EQ(enabled, c.handled ? c.enabled : before) << c.id;
        }
    }
    EXPECT_FALSE(provider_.OnMenuItemID(Vyr::kMenuCommandHostDisabledInPlaces, {u"/a"}, {{}}));
}

TEST_F(ProviderFavoritesTest, DescriptionsAndFlags) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderFavorites");
    EXPECT_EQ(provider_.GetUIString(), "Favorites");
    EXPECT_EQ(provider_.GetFieldLabelList(),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/Favorites/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/Favorites/Column/Path=Path"}}));
    EXPECT_EQ(provider_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    EXPECT_TRUE(provider_.PathHasAccessPermission("/root/unreadable"));
    EXPECT_FALSE(provider_.ShouldMonitorPath(u"favorites:"));
    EXPECT_NE(dynamic_cast<Vyr::MenuProviderInterface*>(static_cast<Provider*>(&provider_)),
              nullptr);
}

TEST_F(ProviderFavoritesTest, ThumbnailIsNoWiderThanHighAndOnlyInsideTheRoot) {
    vyrtest::TempDir dir;
    const std::string folder = dir.MakeDir("clips");
    // The smaller side wins: 200 by 64 draws 64 wide, and 32 by 64 draws 32 wide.
    const struct {
        unsigned width, height;
        int16_t drawn;
    } cases[] = {{200, 64, 64}, {32, 64, 32}};
    for (const auto& c : cases) {
        Kpix** icon = provider_.GetThumbnail("favorites:", folder, {}, c.width, c.height, nullptr);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(vyrtest::WidthOf(icon), c.drawn);
        kpixDispose(icon);
    }
    // The folder is real and the size is fine; a root that is not this provider's own is enough to
    // get null.
    EXPECT_EQ(provider_.GetThumbnail("volumes:", folder, {}, 32, 32, nullptr), nullptr);
}

// The favourites change on the UI thread while a worker lists them: every
// listing must hold each batch of paths whole or not at all.
TEST(ProviderFavoritesConcurrencyTest, ListingNeverSeesAHalfAppliedChange) {
    Vyr::ProviderFavorites provider;
    constexpr int kBatches = 8;
    constexpr int kBatchSize = 16;
    std::vector<std::vector<UTF16String>> batches(kBatches);
    // Batch 3 holds "/fav/3/0" to "/fav/3/15", so the batch can be read back from the key.
    for (int b = 0; b < kBatches; ++b)
        for (int i = 0; i < kBatchSize; ++i)
            batches[b].push_back(UTF8to16("/fav/" + std::to_string(b) + "/" + std::to_string(i)));
    // Both threads use these two variables, so they must be atomic; the counter is read on the
    // main thread at the end.
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::thread worker([&] {
        while (!done) {
            std::map<std::string, int> perBatch;
            // The key is cut back to its batch: in "/fav/3/12" the search starts at index 5, just
            // past the second slash, and finds the next slash at 6, which leaves "/fav/3".
            for (const auto& [key, row] : provider.GetContent("favorites:", {}, {}, nullptr))
                ++perBatch[key.substr(0, key.find('/', 5))];
            // A batch that is wholly absent has no entry in the map and is not counted. One that
            // is present must have all 16 paths.
            for (const auto& [batch, count] : perBatch) torn += count != kBatchSize;
        }
    });
    for (int round = 0; round < 200; ++round) {
        provider.AddProviderManagedPaths(batches[round % kBatches]);
        // Every third round removes the batch added three rounds earlier, since adding 5 is the
        // same as subtracting 3 modulo 8: round 3 adds batch 3 and removes batch 0. The batch just
        // added is thus not the one removed.
        if (round % 3 == 0) provider.RemoveProviderManagedPaths(batches[(round + 5) % kBatches]);
    }
    // The flag must be set before the join, or the worker would loop for ever. The join must come
    // before the provider and the batches go out of scope, and before the thread object does,
    // since destroying a joinable thread ends the program.
    done = true;
    worker.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace

namespace {

// The registry's favourites calls and the removal command, through the
// standard provider set.
class FavoritesThroughRegistryTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Recording starts before the registry does, so a notice sent during Initialize would be
        // counted too. The exact counts in the tests depend on start-up sending no
        // FavoritesChanged.
        recorder_.emplace(Vyr::ProviderHost::sProviderHostStation);
        Vyr::ProviderHost::Initialize();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the registry stops while the recorder is still
        // listening, and the platform goes last.
        Vyr::ProviderHost::Shutdown();
        recorder_.reset();
        PlatformTest::TearDown();
    }
    Vyr::ProviderWrapper& Favorites() {
        for (Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
            if (wrapper->GetIdentification() ==
                oxucore::string::UTF8to16(Vyr::ProviderFavorites::kIdentification))
                return *wrapper;
        // There is no wrapper to refer to at this point; GoogleTest reports the exception as a
        // failure of the calling test.
        throw std::logic_error("no favourites provider registered");
    }
    // Notices wait in a queue, so they are delivered before counting. The count is a running total
    // since SetUp, which is why a second change is expected to give 2 and not 1.
    size_t FavoritesChangedCount() {
        oxucore::messaging::DeliverAll();
        return recorder_->CountOf<Vyr::FavoritesChanged>();
    }

    // Optional so that it can be created after the platform is set up and destroyed before it is
    // taken down.
    std::optional<vyrtest::MessageRecorder> recorder_;
};

TEST_F(FavoritesThroughRegistryTest, RemovalCommandRemovesTheWholeSelectionAndNotifies) {
    Vyr::ProviderHost::ModifyFavorites({u"/b", u"/a", u"/c"}, Vyr::kFavoriteOperation_Add);
    // Added as b, a, c and read back in path order.
    EXPECT_EQ(Vyr::ProviderHost::GetFavorites(), (std::vector<UTF16String>{u"/a", u"/b", u"/c"}));
    EXPECT_EQ(FavoritesChangedCount(), 1u);
    // The root in the middle of the selection is passed over, and the favourites on both sides of
    // it are removed. One command gives one notice, however many paths it removes.
    EXPECT_TRUE(Favorites().OnMenuItemID(Vyr::kMenuCommandRemoveFromFavorites,
                                         {u"/a", u"favorites:", u"/c"}, {{}, {}, {}}));
    EXPECT_EQ(Vyr::ProviderHost::GetFavorites(), std::vector<UTF16String>{u"/b"});
    EXPECT_EQ(FavoritesChangedCount(), 2u);
    // Through the wrapper, paths and keys are UTF-16, unlike the byte strings used with the
    // provider directly.
    const Vyr::ContentMap rows = Favorites().GetContent(u"favorites:", {}, {u"Name"}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->first, u"/b");
}

// A receiver of the notice reads the favourites at once: it must find the
// change applied and the favourites free to read.
TEST_F(FavoritesThroughRegistryTest, ChangeNoticeReceiverSeesTheWholeChange) {
    struct Reader : oxucore::messaging::Listener {
        // Reads the favourites back from inside the delivery, so it would hang or see stale data
        // if the change were still in progress.
        void ReceiveMessage(const oxucore::messaging::Message&) override {
            seen.push_back(Vyr::ProviderHost::GetFavorites());
        }
        std::vector<std::vector<UTF16String>> seen;
    } reader;
    // The listener is registered by address and lives on this test's stack, so it has to be
    // removed before the test ends.
    oxucore::messaging::AddListener(Vyr::ProviderHost::sProviderHostStation, &reader);
    Vyr::ProviderHost::ModifyFavorites({u"/x", u"/y"}, Vyr::kFavoriteOperation_Add);
    // This call also delivers the queued messages, so the reader has nothing to show before it.
    EXPECT_EQ(FavoritesChangedCount(), 1u);
    // Exactly one list is expected, with both paths in it: a notice for each path would give two
    // entries.
    EXPECT_EQ(reader.seen, (std::vector<std::vector<UTF16String>>{{u"/x", u"/y"}}));
    oxucore::messaging::RemoveListener(Vyr::ProviderHost::sProviderHostStation, &reader);
}

TEST_F(FavoritesThroughRegistryTest, NewStartBeginsWithNoFavorites) {
    Vyr::ProviderHost::ModifyFavorites({u"/a"}, Vyr::kFavoriteOperation_Add);
    Vyr::ProviderHost::Shutdown();
    Vyr::ProviderHost::Initialize();
    EXPECT_TRUE(Vyr::ProviderHost::GetFavorites().empty());
    // The recorder stays in place across the restart, so the single notice is the one for the
    // added path; dropping the favourites at shutdown sends none.
    EXPECT_EQ(FavoritesChangedCount(), 1u);
}

TEST(ProviderFavoritesAbortTest, AbortedRequestGetsNoThumbnail) {
    vyrtest::TempDir dir;
    const std::string folder = dir.MakeDir("clips");
    // Kept in a variable that owns the request, so the raw pointer passed below stays valid.
    // Folder, root and size would otherwise give an icon, which leaves the abort as the reason for
    // null.
    const auto request = vyrtest::MakeAbortedRequest();
    Vyr::ProviderFavorites provider;
    EXPECT_EQ(provider.GetThumbnail("favorites:", folder, {}, 32, 32, request.Get()), nullptr);
}

}  // namespace
