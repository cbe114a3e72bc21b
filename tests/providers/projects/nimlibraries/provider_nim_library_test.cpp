#include "providers/projects/nimlibraries/provider_nim_library.h"

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>
#include <optional>
#include <string>
#include <thread>

#include "framework/directory_contents.h"
#include "framework/theme_thumbnails.h"
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/nimlibraries/nim_libraries_support.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/quormedia/directory_changed_message.h"
#include "providers/projects/nimlibraries/nim_library_state.h"
#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "tests/support/fake_provider.h"
#include "tests/support/idle_request.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using vyrtest::MonitorCall;

class ProviderNimLibraryTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        NimLibrariesLocal::SetCacheRoot(cache_.path());
        QwixManager::SetCloudLibraries({
            {"lib1",
             "Brand",
             {{"e1", "Lower Third", cache_ / "lib1/packages/LowerThird.kngraphic"},
              {"e2", "Not Synced", ""},
              {"e3", "Title", cache_ / "lib1/packages/Title.kngraphic"}}},
            {"lib2", "Other", {}},
        });
        changes_.emplace(QM::kStation_DirectoryChange);
        provider_.emplace();
    }
    int Score(const std::string& path, const any_value_t& state) const {
        Vyr::DirectoryContents contents(UTF8to16(path));
        return provider_->CanProvideFor(path, state, contents, {});
    }
    // Delivers every queued message; answers the paths of the
    // directory-changed messages among them.
    std::vector<UTF16String> ChangedPaths() {
        oxucore::messaging::DeliverAll();
        std::vector<UTF16String> paths;
        for (const auto* message : changes_->All<QM::DirectoryChangedMessage>())
            paths.push_back(message->GetPath());
        changes_->Clear();
        return paths;
    }
    UTF16String Folder(const std::string& library) const { return UTF8to16(cache_ / library); }

    vyrtest::TempDir cache_;
    // Made after the platform reset, which forgets every listener.
    std::optional<vyrtest::MessageRecorder> changes_;
    std::optional<Vyr::ProviderNimLibrary> provider_;
};

TEST_F(ProviderNimLibraryTest, ClaimsByStateAlone) {
    const Provider::ContentMap libraries =
        Vyr::ProviderNimLibraries().GetContent("nimlibraries:", {}, {}, nullptr);
    const any_value_t listState = libraries.at("nimlibraries:lib1").at("State");
    const any_value_t ownState =
        provider_->GetContent("", listState, {}, nullptr).begin()->second.at("State");
    const struct {
        const char* label;
        std::string path;
        any_value_t state;
        int score;
    } cases[] = {
        {"a row of the library list", "nimlibraries:lib1", listState, 100},
        {"whatever the path", "/anywhere", listState, 100},
        {"a row of its own", "/x/LowerThird.kngraphic", ownState, 100},
        {"no state", "nimlibraries:lib1", any_value_t(), 0},
        {"another value", "nimlibraries:lib1", any_value_t(std::string("lib1")), 0},
        // A null handle holds no library: nothing to read through it.
        {"null state handle", "nimlibraries:lib1", any_value_t(Vyr::NimLibraryStateRef()), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Score(c.path, c.state), c.score) << c.label;
    EXPECT_TRUE(
        provider_->GetContent("", any_value_t(Vyr::NimLibraryStateRef()), {}, nullptr).empty());
}

TEST_F(ProviderNimLibraryTest, ListsSyncedElementsAfterClearingTheLibrary) {
    const any_value_t state = Vyr::MakeNimLibraryStateValue("lib1");
    const Provider::ContentMap rows =
        provider_->GetContent("nimlibraries:lib1", state, {"Name", "Path", "ExtraPath"}, nullptr);
    EXPECT_EQ(QwixManager::ClearedLibraries(), std::vector<std::string>{"lib1"});
    const struct {
        std::string package, name, storage;
    } expected[] = {
        {cache_ / "lib1/packages/LowerThird.kngraphic", "Lower Third", "LowerThird.kngraphic"},
        {cache_ / "lib1/packages/Title.kngraphic", "Title", "Title.kngraphic"}};
    ASSERT_EQ(rows.size(), std::size(expected)) << "the element without a package has no row";
    for (const auto& e : expected) {
        const Provider::Value_t& row = rows.at(e.package);
        EXPECT_EQ(row.at("Name"), any_value_t(e.name));
        EXPECT_EQ(row.at("Path"), any_value_t(e.package));
        EXPECT_EQ(row.at("ExtraPath"),
                  any_value_t(cache_ / ("lib1/" + e.storage + "/schema.json")));
        const Vyr::NimLibraryState* own = Vyr::GetNimLibraryState(row.at("State"));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->libraryId, "lib1");
        EXPECT_NE(row.at("State"), state) << "a new state per row";
    }
    for (const auto& [key, row] : provider_->GetContent("", state, {"Other"}, nullptr))
        EXPECT_EQ(row.size(), 1u) << "only the state when no field is wanted: " << key;
    EXPECT_TRUE(provider_->GetContent("", any_value_t(), {"Name"}, nullptr).empty());
}

TEST_F(ProviderNimLibraryTest, WatchingTheSamePathTwiceReportsItOnce) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    provider_->MonitorPath(u"nimlibraries:lib1", {});
    provider_->MonitorPath(u"nimlibraries:lib1", {});
    EXPECT_EQ(monitor.Calls(), (std::vector<MonitorCall>{MonitorCall::Monitor(Folder("lib1")),
                                                         MonitorCall::Monitor(Folder("lib1"))}));
    NimLibrariesSupport::NotifyItemChanged("lib1/e1");
    EXPECT_EQ(ChangedPaths(), std::vector<UTF16String>{u"nimlibraries:lib1"});
}

TEST_F(ProviderNimLibraryTest, AnyItemChangeReportsEveryWatchedLibraryInOrder) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    provider_->MonitorPath(u"nimlibraries:lib2", {});
    provider_->MonitorPath(u"nimlibraries:lib1", {});
    NimLibrariesSupport::NotifyItemChanged("lib2/x");
    EXPECT_EQ(ChangedPaths(),
              (std::vector<UTF16String>{u"nimlibraries:lib1", u"nimlibraries:lib2"}));
    provider_->StopMonitoringPath(u"nimlibraries:lib1", {});
    oxucore::messaging::PostMessageToUIThread(NimLibrariesSupport::kStation_NimLibraries,
                                              QM::DirectoryChangedMessage(u"other"), true);
    EXPECT_TRUE(ChangedPaths().empty()) << "other messages are ignored";
    NimLibrariesSupport::NotifyItemChanged("lib1/e1");
    EXPECT_EQ(ChangedPaths(), std::vector<UTF16String>{u"nimlibraries:lib2"});
}

TEST_F(ProviderNimLibraryTest, StoppingAPathNeverWatchedStillStopsItsFolder) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    provider_->StopMonitoringPath(u"nimlibraries:lib2", {});
    // Too short to name a library, or naming one outside the cache: nothing
    // to watch.
    provider_->MonitorPath(u"nimlib", {});
    provider_->MonitorPath(u"nimlibraries:..", {});
    EXPECT_EQ(monitor.Calls(), std::vector<MonitorCall>{MonitorCall::Stop(Folder("lib2"))});
    NimLibrariesSupport::NotifyItemChanged("");
    EXPECT_EQ(ChangedPaths(), (std::vector<UTF16String>{u"nimlib", u"nimlibraries:.."}));
}

TEST_F(ProviderNimLibraryTest, ConcurrencyWatchingWhileNoticesArrive) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    constexpr int kRounds = 200;
    std::vector<std::thread> hosts;
    for (int t = 0; t < 3; ++t)
        hosts.emplace_back([this, t] {
            const UTF16String mine = u"nimlibraries:lib" + UTF8to16(std::to_string(t));
            const UTF16String passing = mine + u"-passing";
            provider_->MonitorPath(mine, {});
            for (int i = 0; i < kRounds; ++i) {
                provider_->MonitorPath(passing, {});
                provider_->StopMonitoringPath(passing, {});
            }
        });
    for (int i = 0; i < kRounds; ++i) {
        NimLibrariesSupport::NotifyItemChanged("x");
        oxucore::messaging::DeliverAll();
    }
    for (auto& host : hosts) host.join();
    changes_->Clear();
    NimLibrariesSupport::NotifyItemChanged("x");
    EXPECT_EQ(ChangedPaths(), (std::vector<UTF16String>{u"nimlibraries:lib0", u"nimlibraries:lib1",
                                                        u"nimlibraries:lib2"}));
    EXPECT_EQ(monitor.Calls().size(), 3u + 3u * 2u * kRounds);
}

TEST_F(ProviderNimLibraryTest, ASelectionEmptiesTheMenu) {
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu(new oxuui::utility::OS_Menu);
    menu->AppendItem(u"Reveal", 31001);
    menu->AppendItem(u"Open", 31003);
    provider_->PostProcessContextMenu(menu, {}, {});
    EXPECT_EQ(menu->GetItemCount(), 2u);
    provider_->PostProcessContextMenu(menu, {u"/a.kngraphic"}, {any_value_t()});
    EXPECT_EQ(menu->GetItemCount(), 0u);
    bool enabled = true;
    EXPECT_FALSE(provider_->OnMenuItemIDStatus(31017, {u"/a"}, {any_value_t()}, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(provider_->OnMenuItemID(31017, {u"/a"}, {any_value_t()}));
}

class ProviderNimLibraryThumbnailTest : public ProviderNimLibraryTest {
  protected:
    void SetUp() override {
        ProviderNimLibraryTest::SetUp();
        Vyr::InitializeThumbnailImageProvider();
    }
    void TearDown() override {
        Vyr::ShutdownThumbnailImageProvider();
        ProviderNimLibraryTest::TearDown();
    }
    vyrtest::KpixLeakCheck leaks_;
};

TEST_F(ProviderNimLibraryThumbnailTest, TheCachedPictureIsAnsweredAtItsOwnSize) {
    vyrtest::WriteBytes(cache_.MakeDir("lib1/Title.kngraphic") + "/thumbnail.png",
                        vyrtest::MakePNG(7, 5, [](int, int) { return vyrtest::kRed; }));
    vyrtest::KpixBuffer pix(provider_->GetThumbnail(
        "nimlibraries:lib1", cache_ / "lib1/packages/Title.kngraphic", {}, 64, 64, nullptr));
    ASSERT_NE(pix, nullptr);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 7);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 5);
    EXPECT_EQ(vyrtest::PixelAt(pix.get(), 1, 1), vyrtest::kRed);
}

TEST_F(ProviderNimLibraryThumbnailTest, WithoutAPictureTheSmartBinImageIsDrawn) {
    cache_.WriteFile("lib1/Broken.kngraphic/thumbnail.png", "not a png");
    vyrtest::KpixBuffer smartBin(Vyr::RenderSVGToThumbnail(u"SmartBin", 48, 48));
    ASSERT_NE(smartBin, nullptr);
    for (const auto& [container, key] :
         {std::pair<std::string, std::string>{"nimlibraries:lib1", "/x/Missing.kngraphic"},
          {"nimlibraries:lib1", "/x/Broken.kngraphic"},
          {"nimlibraries:lib1", "/x/"},
          {"short", "/x/Title.kngraphic"}}) {
        vyrtest::KpixBuffer pix(provider_->GetThumbnail(container, key, {}, 48, 48, nullptr));
        ASSERT_NE(pix, nullptr) << key;
        EXPECT_EQ(vyrtest::WidthOf(pix.get()), vyrtest::WidthOf(smartBin.get())) << key;
        EXPECT_EQ(vyrtest::PixelAt(pix.get(), 24, 24), vyrtest::PixelAt(smartBin.get(), 24, 24));
    }
    const auto aborted = vyrtest::MakeAbortedRequest();
    EXPECT_EQ(provider_->GetThumbnail("nimlibraries:lib1", "/x/Title.kngraphic", {}, 48, 48,
                                      aborted.Get()),
              nullptr);
}

TEST_F(ProviderNimLibraryTest, DescriptionsAndFlags) {
    EXPECT_EQ(provider_->GetIdentification(), "com.vornic.Stravo.ProviderNimlibrary");
    EXPECT_EQ(provider_->GetUIString(), "Nimbara Library");
    EXPECT_EQ(provider_->GetFieldList(), (std::set<std::string>{"Name", "Path"}));
    EXPECT_EQ(provider_->GetFieldLabelList().at("Path"),
              "$$$/Stravo/Provider/MacVolume/Column/Path=Path");
    EXPECT_TRUE(provider_->IsSelectable());
    EXPECT_TRUE(provider_->IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(provider_->ShouldCheckFilter());
    EXPECT_TRUE(provider_->PathHasAccessPermission("/root/unreadable"));
    EXPECT_EQ(provider_->GetMaximumThumbnailHeight(33), 33u);
}

}  // namespace

namespace {

// The cloud-library badge rule is the library provider's own answer: a
// graphic template of a library gets the badges its schema file calls for
// from this provider, and none from a provider of another family.
TEST_F(ProviderNimLibraryTest, GraphicTemplatesGetTheirLibrarysBadgesFromTheLibraryProvider) {
    cache_.WriteFile("lib1/Title.kngraphic/schema.json",
                     R"({"capsuleName": {"en_US": "T"}, "authorApp": "stravo",)"
                     R"( "canUseKineLib": true, "usedFonts": ["No Such Font Anywhere 7f3a"]})");
    const UTF16String container = u"nimlibraries:lib1";
    const UTF16String key = UTF8to16(cache_ / "lib1/packages/Title.kngraphic");
    std::vector<UTF8String> badges;
    provider_->GetThumbnailBadges(container, key, badges);
    EXPECT_EQ(badges, std::vector<UTF8String>{"MissingFont_17x15"});

    std::vector<UTF8String> otherFamily;
    vyrtest::FakeProvider().GetThumbnailBadges(container, key, otherFamily);
    EXPECT_TRUE(otherFamily.empty());
}

}  // namespace
