/*
 * Pins down which paths a folder provider claims, what rows and icons it gives for them, and how
 * it answers the two favourites menu commands. The score and listing tests work on real temporary
 * folders and call the provider directly; a single test swaps in a scripted file system for a path
 * that cannot be created. The menu tests start a registry in which a scripted provider claims the
 * "favorites:" root, so a command handled by the provider under test can be checked through
 * ProviderHost::GetFavorites.
 */
#include "providers/filesystem/mac_provider_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/menu_command_ids.h"
#include "framework/provider_constants.h"
#include "framework/provider_content_request.h"
#include "framework/provider_host.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/file_utils.h"
#include "platform/oxuui/os_menu.h"
#include "platform/testing/service_hooks.h"
#include "providers/standard_provider_set.h"
#include "tests/support/catalogue_tree.h"
#include "tests/support/provider_score.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/registry_test.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::MacProviderDirectory;
using Vyr::ProviderHost;
using vyrtest::Score;

struct ScoreCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold nothing but
    // letters, digits and underscores.
    const char* name;
    std::string path;
    // In these tests 30 means the provider claims the path and 0 means it declines.
    int score;
    bool inFolder = true;  // path is relative to the test's folder
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name; without
// it a failing case would be shown as raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class MacProviderDirectoryScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MacProviderDirectoryScoreTest, ClaimsOnlyOrdinaryVisibleFolders) {
    vyrtest::TempDir folder;
    for (const char* name :
         {"Clips.app/Contents", "myapp", "app", "Thing.bundle", ".secret", "Backups.backupdb"})
        folder.MakeDir(name);
    // The folder "nothing-here" is deliberately not among those made above, which is what the
    // "missing" case depends on.
    const auto& c = GetParam();
    // Cases with inFolder false reach the provider exactly as written, so "//", "relative/path"
    // and the empty string are not turned into ordinary absolute paths by the join.
    const std::string path = c.inFolder ? folder / c.path : c.path;
    MacProviderDirectory provider;
    EXPECT_EQ(Score(provider, path), c.score) << path;
}

// Several cases work as pairs that isolate one rule. "Clips.app" scores 0 but "myapp" and "app"
// score 30, so the dot matters and not just the last letters. "Backups.backupdb" scores 30 in the
// test's folder but 0 directly under "/". "MYAPP" must score 0 even on a disk that ignores case,
// since the folder made is "myapp". Trailing slashes change neither result: "myapp//" stays at 30
// and "Clips.app/" at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MacProviderDirectoryScoreTest,
    ::testing::Values(
        ScoreCase{"ordinary_folder", "myapp", 30}, ScoreCase{"application", "Clips.app", 0},
        ScoreCase{"named_app_without_the_dot", "app", 30}, ScoreCase{"bundle", "Thing.bundle", 0},
        ScoreCase{"hidden_folder", ".secret", 0},
        ScoreCase{"RegressionTrailingSlashIsTheSameFolder", "myapp/", 30},
        ScoreCase{"trailing_slashes", "myapp//", 30},
        ScoreCase{"application_with_a_trailing_slash", "Clips.app/", 0},
        ScoreCase{"RegressionFolderTypedInAnotherCase", "MYAPP", 0},
        ScoreCase{"double_slash", "//", 0, false},
        ScoreCase{"backups_deeper_down_is_ordinary", "Backups.backupdb", 30},
        ScoreCase{"root_backups", "/Backups.backupdb", 0, false},
        ScoreCase{"missing", "nothing-here", 0}, ScoreCase{"root", "/", 30, false},
        ScoreCase{"virtual_root", "favorites:", 0, false},
        ScoreCase{"relative", "relative/path", 0, false}, ScoreCase{"empty", "", 0, false}),
    [](const auto& info) { return info.param.name; });

// The disk as it is, with a Time Machine folder at the root of the file
// system, which no test may make.
class RootBackupsFileSystem : public oxucore::filesupport::IFileSystem {
  public:
    // Takes hold of the file system current at construction, so the object must be built before it
    // is installed. Built afterwards, it would wrap itself and each forwarded call would recurse
    // without end.
    RootBackupsFileSystem() : disk_(oxucore::filesupport::FileSystem()) {}

    // The match is on the exact text: "/Backups.backupdb/" with a trailing slash still goes to the
    // real disk.
    int Status(const std::string& path, oxucore::filesupport::FileStatus& status) override {
        if (path != "/Backups.backupdb") return disk_->Status(path, status);
        // Clears the caller's struct first, so that no field keeps a value from an earlier call
        // when just the type is set.
        status = {};
        status.type = oxucore::filesupport::EntryType::kDirectory;
        return 0;
    }
    int List(const std::string& folder, std::vector<oxucore::filesupport::DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        return disk_->List(folder, entries, cancel);
    }
    int OpenForReading(const std::string& path, int& fd) override {
        return disk_->OpenForReading(path, fd);
    }
    int CheckReadAccess(const std::string& path) override { return disk_->CheckReadAccess(path); }
    int CheckSearchAccess(const std::string& folder) override {
        return disk_->CheckSearchAccess(folder);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return disk_->Rename(from, to);
    }
    int RemoveFile(const std::string& path) override { return disk_->RemoveFile(path); }
    int RemoveDirectory(const std::string& path) override { return disk_->RemoveDirectory(path); }
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        return disk_->ResolveLinks(path, resolved);
    }
    // Not scripted, like the calls above that simply forward: asking here about the backups folder
    // gives the real disk's answer. The pretence holds for code that looks through Status, so a
    // provider that checked by another call would need that one scripted too.
    int LinkStatus(const std::string& path, oxucore::filesupport::FileStatus& status,
                   bool& isLink) override {
        return disk_->LinkStatus(path, status, isLink);
    }

  private:
    // Shared ownership keeps the wrapped file system alive for as long as this one forwards to it.
    std::shared_ptr<oxucore::filesupport::IFileSystem> disk_;
};

// The "root_backups" score case may get its 0 merely because the folder is absent. Here the folder
// appears to exist, so a score of 0 has to come from the rule about its place and name.
TEST(MacProviderDirectoryTest, AnExistingBackupsFolderAtTheRootIsNotClaimed) {
    // The replacement holds for all code in the process, not just this provider, until
    // ResetFileSystem is called.
    oxucore::filesupport::SetFileSystem(std::make_shared<RootBackupsFileSystem>());
    MacProviderDirectory provider;
    // Recorded to prove that the scripted folder is visible through the ordinary helper; without
    // this check a score of 0 would show nothing.
    const bool exists = oxucore::utility::FileUtils::DirectoryExists(u"/Backups.backupdb");
    const int score = Score(provider, "/Backups.backupdb");
    // Restored before anything is asserted: a failed ASSERT_TRUE returns from the test at once and
    // would otherwise leave the scripted disk in place for later tests.
    oxucore::filesupport::ResetFileSystem();
    ASSERT_TRUE(exists) << "the scripted disk holds the folder";
    EXPECT_EQ(score, 0);
}

// A link is judged by what it leads to: "link-to-folder" scores 30 like the folder itself, while
// "dangling" leads nowhere and scores 0.
TEST(MacProviderDirectoryTest, FilesLinksAndFifosAreNotClaimedButLinkedFoldersAre) {
    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    EXPECT_EQ(Score(provider, tree / "clip.mov"), 0);
    EXPECT_EQ(Score(provider, tree / "pipe"), 0);
    EXPECT_EQ(Score(provider, tree / "dangling"), 0);
    EXPECT_EQ(Score(provider, tree / "link-to-folder"), 30);
    EXPECT_EQ(Score(provider, tree / "folder"), 30);
}

TEST(MacProviderDirectoryTest, DescribesItsColumnsAndItself) {
    MacProviderDirectory provider;
    const auto fields = provider.GetFieldList();
    EXPECT_EQ(fields.size(), 86u);
    EXPECT_TRUE(fields.count("Name") && fields.count("84") && fields.count("Bundle"));
    EXPECT_EQ(provider.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    const auto labels = provider.GetFieldLabelList();
    // The labels must match the field list in number, so a column added to one needs its entry in
    // the other and a new count in both checks.
    EXPECT_EQ(labels.size(), 86u);
    EXPECT_EQ(labels.at("61"),
              "$$$/Stravo/Provider/MacDirectory/Column/VeriticalScroll=Vertical Scroll");
    // The field is called "Path" but its label key ends in "FilePath", so label keys cannot be
    // derived from field names.
    EXPECT_EQ(labels.at("Path"), "$$$/Stravo/Provider/MacDirectory/Column/FilePath=File Path");
    EXPECT_EQ(provider.GetIdentification(), Vyr::kProviderDirectoryID);
    EXPECT_EQ(provider.GetUIString(), "File Directory");
    EXPECT_TRUE(provider.IsDefaultDirectoryAssetProvider());
    EXPECT_TRUE(provider.ShouldCheckFilter());
    EXPECT_TRUE(provider.IsSelectable());
    // The asked height comes back unchanged, 77 for 77 and 5000 for 5000, which shows no upper
    // limit within that range.
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(77), 77u);
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(5000), 5000u);
    // The cast starts from the base class because it must work for code that holds just a
    // Provider. The pointer form gives null on failure, where a reference cast would throw.
    const Vyr::Provider& base = provider;
    EXPECT_NE(dynamic_cast<const Vyr::MenuProviderInterface*>(&base), nullptr);
}

TEST(MacProviderDirectoryTest, ListsRowsKeyedByEntryNameWithoutARequest) {
    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    const auto rows = provider.GetContent(tree.path(), any_value_t(), {"Name", "Path"}, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, row] : rows) keys.push_back(key);
    // Compared as sequences, so VisibleNames must be in the order in which the map yields its
    // keys. Keys are bare entry names; the full path is found in the "Path" cell.
    EXPECT_EQ(keys, tree.VisibleNames());
    EXPECT_EQ(rows.at("clip.mov").at("Path").get<std::string>(), tree / "clip.mov");
    EXPECT_EQ(rows.at("clip.mov").at("Name").get<std::string>(), "clip.mov");
}

TEST(MacProviderDirectoryTest, RegressionATrailingSlashListsTheSameRows) {
    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    const auto plain = provider.GetContent(tree.path(), any_value_t(), {"Name", "Path"}, nullptr);
    // Guards the comparison below: two empty listings would be equal and prove nothing.
    ASSERT_FALSE(plain.empty());
    // Whole rows are compared, so the "Path" cells must not pick up the extra slashes either: a
    // listing of the folder typed with "//" still gives the path with a single separator before
    // "clip.mov".
    for (const std::string& typed : {tree.path() + "/", tree.path() + "//"})
        EXPECT_EQ(provider.GetContent(typed, any_value_t(), {"Name", "Path"}, nullptr), plain)
            << typed;
}

TEST(MacProviderDirectoryTest, AnAbortedRequestListsNothingAndDrawsNothing) {
    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    auto request = Vyr::ProviderContentRequest::Create();
    // Aborted before either call, so this covers a request that is already dead on arrival, not
    // one stopped halfway. The paths are valid, which leaves the abort as the reason for the empty
    // results.
    request->Abort();
    EXPECT_TRUE(provider.GetContent(tree.path(), any_value_t(), {"Name"}, request.Get()).empty());
    EXPECT_EQ(provider.GetThumbnail(tree.path(), "clip.mov", any_value_t(), 32, 32, request.Get()),
              nullptr);
}

TEST(MacProviderDirectoryTest, ThumbnailIsTheEntrysFileIcon) {
    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    // The last name is not valid UTF-8, so the entry has to be found by its bytes and not by a
    // converted display name.
    for (const char* name : {"clip.mov", "folder", vyrtest::CatalogueTree::kInvalidUtf8Name}) {
        // The icon is square and fits the smaller side: a box 32 wide and 64 high gives 32 by 32.
        Kpix** pix = provider.GetThumbnail(tree.path(), name, any_value_t(), 32, 64, nullptr);
        ASSERT_NE(pix, nullptr) << name;
        const KpixRect bounds = kpixGetBounds(pix);
        EXPECT_EQ(bounds.right - bounds.left, 32) << name;
        EXPECT_EQ(bounds.bottom - bounds.top, 32) << name;
        // The caller owns the returned pix and must dispose of it.
        kpixDispose(pix);
    }
    EXPECT_EQ(provider.GetThumbnail(tree.path(), "missing", any_value_t(), 32, 32, nullptr),
              nullptr);
}

TEST(MacProviderDirectoryTest, MonitorsTheFoldersItIsAskedToWatch) {
    // The recorder is not passed to the provider, yet it has to see the provider's calls, so it
    // must be alive while they are made.
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    MacProviderDirectory provider;
    provider.MonitorPath(u"/media/clips", any_value_t());
    provider.StopMonitoringPath(u"/media/clips", any_value_t());
    const std::vector<vyrtest::MonitorCall> expected = {
        vyrtest::MonitorCall::Monitor(u"/media/clips"),
        vyrtest::MonitorCall::Stop(u"/media/clips")};
    EXPECT_EQ(monitor.Calls(), expected);
}

TEST(MacProviderDirectoryTest, IsTheFirstStandardProvider) {
    const auto& first = Vyr::StandardProviders().front();
    EXPECT_EQ(first.name, "MacProviderDirectory");
    // Stops the test here, since the next line calls the factory.
    ASSERT_TRUE(first.make);
    const auto provider = first.make();
    // The name checked above is plain text and could be paired with the wrong factory, so the type
    // of the object made is checked as well.
    EXPECT_NE(dynamic_cast<MacProviderDirectory*>(provider.get()), nullptr);
    EXPECT_FALSE(first.fullSetOnly);
}

// The provider here is built directly and not taken from the registry; what connects the two is
// ProviderHost, whose favourites the commands change.
class MacProviderDirectoryMenuTest : public vyrtest::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // Registered before Start so that the running registry has a provider claiming
        // "favorites:" with a score of 100.
        AddProvider("com.vornic.Stravo.Favorites").provider->scores = {{"favorites:", 100}};
        Start();
        menu = new oxuui::utility::OS_Menu;
    }

    std::vector<UTF16String> Paths(const std::vector<std::string>& names) const {
        std::vector<UTF16String> paths;
        for (const auto& name : names) paths.push_back(UTF8to16(tree / name));
        return paths;
    }

    vyrtest::CatalogueTree tree;
    MacProviderDirectory provider;
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu;
    // Stays empty even when paths are selected, so the menu calls must cope without one state for
    // each path.
    const std::vector<any_value_t> noStates;
};

TEST_F(MacProviderDirectoryMenuTest, AnEmptySelectionGetsNoItem) {
    provider.PostProcessContextMenu(menu, {}, {});
    EXPECT_EQ(menu->GetItemCount(), 0u);
}

TEST_F(MacProviderDirectoryMenuTest, OnlyFilesOrBundlesGiveADisabledItemThatChangesNothing) {
    // The bundles are made in a folder of their own, apart from the catalogue tree.
    vyrtest::TempDir extra;
    auto files = Paths({"clip.mov", "pipe", "link-to-file"});
    for (const char* bundle : {"Tool.app", "Thing.bundle"})
        files.push_back(UTF8to16(extra.MakeDir(bundle)));
    provider.PostProcessContextMenu(menu, files, noStates);
    ASSERT_EQ(menu->GetItemCount(), 1u);
    EXPECT_EQ(menu->GetItemAt(0)->GetCommandID(), Vyr::kMenuCommandAddToFavorites);
    EXPECT_EQ(menu->GetItemAt(0)->GetLabel(), u"Add to Favorites");
    EXPECT_FALSE(menu->GetItemAt(0)->IsEnabled());
    // True means that the command belongs to this provider, not that anything changed: the
    // favourites are still empty afterwards.
    EXPECT_TRUE(provider.OnMenuItemID(Vyr::kMenuCommandAddToFavorites, files, noStates));
    EXPECT_TRUE(ProviderHost::GetFavorites().empty());
    oxucore::messaging::DeliverAll();
}

TEST_F(MacProviderDirectoryMenuTest, AddsOnlyTheFoldersItWouldServeInSelectionOrder) {
    vyrtest::TempDir extra;
    extra.MakeDir("Tool.app");
    // Of these six, two qualify: "folder" and "link-to-folder". The file, the bundle, the hidden
    // folder and the name in the wrong case are dropped silently, by the same rules as in the
    // score tests.
    const auto selection = std::vector<UTF16String>{
        UTF8to16(tree / "clip.mov"), UTF8to16(tree / "folder"), UTF8to16(extra / "Tool.app"),
        UTF8to16(tree / ".hidden-folder"), UTF8to16(tree / "link-to-folder"),
        // No such folder: the one on disk is "folder".
        UTF8to16(tree / "FOLDER")};
    provider.PostProcessContextMenu(menu, selection, noStates);
    ASSERT_EQ(menu->GetItemCount(), 1u);
    // Unsuitable paths in the selection do not disable the item as long as there are folders to
    // add.
    EXPECT_TRUE(menu->GetItemAt(0)->IsEnabled());
    EXPECT_TRUE(provider.OnMenuItemID(Vyr::kMenuCommandAddToFavorites, selection, noStates));
    const std::vector<UTF16String> expected = {UTF8to16(tree / "folder"),
                                               UTF8to16(tree / "link-to-folder")};
    EXPECT_EQ(ProviderHost::GetFavorites(), expected);
    // Delivers the notices still queued by the change, so that none is left over when the fixture
    // is taken down.
    oxucore::messaging::DeliverAll();
}

TEST_F(MacProviderDirectoryMenuTest, RemoveCommandRemovesTheSelectionFromTheFavorites) {
    // Two favourites are set up and one is selected, so the survivor shows that the command
    // removes the selection and not the whole list.
    ProviderHost::ModifyFavorites(Paths({"folder", "link-to-folder"}), Vyr::kFavoriteOperation_Add);
    EXPECT_TRUE(
        provider.OnMenuItemID(Vyr::kMenuCommandRemoveFromFavorites, Paths({"folder"}), noStates));
    EXPECT_EQ(ProviderHost::GetFavorites(), Paths({"link-to-folder"}));
    oxucore::messaging::DeliverAll();
}

TEST_F(MacProviderDirectoryMenuTest, OtherCommandsAreNotItsOwn) {
    bool enabled = true;
    EXPECT_FALSE(
        provider.OnMenuItemID(Vyr::kMenuCommandHostDisabledInPlaces, Paths({"folder"}), noStates));
    // This provider carries out the removal command, as the test above shows, but leaves the
    // question of its enabled state to others: it returns false and does not touch the flag.
    EXPECT_FALSE(provider.OnMenuItemIDStatus(Vyr::kMenuCommandRemoveFromFavorites,
                                             Paths({"folder"}), noStates, enabled));
    EXPECT_TRUE(enabled) << "left alone";
    // With nothing selected the add command is still recognised, hence true, but the flag is set
    // to false.
    EXPECT_TRUE(
        provider.OnMenuItemIDStatus(Vyr::kMenuCommandAddToFavorites, {}, noStates, enabled));
    EXPECT_FALSE(enabled);
}

}  // namespace
