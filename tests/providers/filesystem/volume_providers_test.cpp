/*
 * Runs the local and the network volume provider side by side, on the same paths and mount tables,
 * to show where they agree and where they part. Path claiming, listing, descriptions, change
 * monitoring and thumbnails are each checked on both. A second fixture covers the library items of
 * the local provider, which are the standard folders found in the user's home. Both fixtures
 * redirect process-wide state, the mount table path or environment variables, so that the
 * machine's own setup does not show through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/directory_contents.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"
#include "providers/filesystem/mac_provider_network_volume.h"
#include "providers/filesystem/mac_provider_volume.h"
#include "tests/support/idle_request.h"
#include "tests/support/provider_score.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using vyrtest::MonitorCall;
using vyrtest::Score;

class VolumeProvidersTest : public ::testing::Test {
  protected:
    void UseTable(const std::string& text) {
        oxucore::filesupport::SetMountTablePath(dir_.WriteFile("mountinfo", text));
    }
    // Undoes the redirection from UseTable, which would otherwise last into the next test.
    void TearDown() override { oxucore::filesupport::ResetMountTablePath(); }

    vyrtest::TempDir dir_;
    // Both providers are constructed before a test body calls UseTable, so the tests rely on the
    // mount table being read when content is requested and not at construction.
    Vyr::MacProviderVolume local_;
    Vyr::MacProviderNetworkVolume network_;
};

// Unlike a prefix match, the claim needs the whole path to equal the key, in the same case:
// "volumes:" scores 100, while "volumes:x" and "Volumes:" score 0.
TEST_F(VolumeProvidersTest, EachClaimsExactlyItsRootKey) {
    const struct {
        const char* path;
        int local;
        int network;
    } cases[] = {
        {"volumes:", 100, 0}, {"networkvolumes:", 0, 100}, {"volumes:x", 0, 0},
        {"Volumes:", 0, 0},   {"networkvolumes:/a", 0, 0}, {"", 0, 0},
        {"/", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Score(local_, c.path), c.local) << c.path;
        EXPECT_EQ(Score(network_, c.path), c.network) << c.path;
    }
}

TEST_F(VolumeProvidersTest, EachListsItsKindOfVolumeWhateverThePath) {
    UseTable(
        "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
        "50 32 0:50 / /mnt/nas rw - nfs4 nas:/media rw\n"
        "51 32 0:24 / /proc rw - proc proc rw\n");
    const Provider::ContentMap localRows = {{"/", {{"Name", std::string("File System")}}}};
    const Provider::ContentMap networkRows = {{"/mnt/nas", {{"Name", std::string("nas")}}}};
    // Neither provider claims "/mnt", and each is also given the other's key, yet the rows stay
    // the same. The score alone decides whose path it is; GetContent does not look at the path
    // again.
    for (const char* path : {"volumes:", "networkvolumes:", "/mnt"}) {
        EXPECT_EQ(local_.GetContent(path, {}, {"Name"}, nullptr), localRows) << path;
        EXPECT_EQ(network_.GetContent(path, {}, {"Name"}, nullptr), networkRows) << path;
    }
}

TEST_F(VolumeProvidersTest, DescriptionsAndFlags) {
    EXPECT_EQ(local_.GetIdentification(), "com.vornic.Stravo.MacProviderVolume");
    EXPECT_EQ(network_.GetIdentification(), "com.vornic.Stravo.MacProviderNetworkVolume");
    EXPECT_EQ(local_.GetUIString(), "Volume");
    EXPECT_EQ(network_.GetUIString(), "Network Volume");
    const std::set<std::string> fields = {"Name", "Path"};
    const std::vector<std::string> defaults = {"Name", "Path"};
    // The casts give the initializer list a single element type, so both providers are checked
    // through the base interface with one set of expectations.
    for (const Provider* provider :
         {static_cast<Provider*>(&local_), static_cast<Provider*>(&network_)}) {
        EXPECT_EQ(provider->GetFieldList(), fields);
        EXPECT_EQ(provider->GetDefaultFieldList(), defaults);
        EXPECT_TRUE(provider->IsDefaultDirectoryAssetProvider());
        EXPECT_FALSE(provider->ShouldCheckFilter());
        EXPECT_FALSE(provider->IsSelectable());
        EXPECT_EQ(provider->GetMaximumThumbnailHeight(77), 77u);
    }
    const std::map<std::string, std::string> localLabels = {
        {"Name", "$$$/Stravo/Provider/MacVolume/Column/Name=Name"},
        {"Path", "$$$/Stravo/Provider/MacVolume/Column/Path=Path"}};
    const std::map<std::string, std::string> networkLabels = {
        {"Name", "$$$/Stravo/Provider/MacNetworkVolume/Column/Name=Name"},
        {"Path", "$$$/Stravo/Provider/MacNetworkVolume/Column/Path=Path"}};
    EXPECT_TRUE(network_.GetProviderLibraryItems().empty());
    EXPECT_EQ(local_.GetFieldLabelList(), localLabels);
    EXPECT_EQ(network_.GetFieldLabelList(), networkLabels);
}

TEST_F(VolumeProvidersTest, LocalProviderWatchesTheVolumeListNetworkProviderNothing) {
    // Created before the first call, so that it is in place for all of them. The two MonitorPath
    // calls on the local provider give the same MonitorVolumes record, which shows that the path
    // is ignored. The two network calls leave no record at all.
    vyrtest::RecordingDirectoryChangeMonitor recorder;
    local_.MonitorPath(u"volumes:", {});
    local_.MonitorPath(u"/any/path", {});
    local_.StopMonitoringPath(u"volumes:", {});
    network_.MonitorPath(u"networkvolumes:", {});
    network_.StopMonitoringPath(u"networkvolumes:", {});
    EXPECT_EQ(recorder.Calls(), (std::vector<MonitorCall>{MonitorCall::MonitorVolumes(),
                                                          MonitorCall::MonitorVolumes(),
                                                          MonitorCall::StopVolumes()}));
}

TEST_F(VolumeProvidersTest, VolumeThumbnailIsItsIconAndShareThumbnailNeverTouchesTheShare) {
    const std::string volume = dir_.MakeDir("Data");
    for (const std::string& item : {volume, std::string("/")}) {
        Kpix** icon = local_.GetThumbnail("volumes:", item, {}, 32, 32, nullptr);
        // Has to stop the test on null, because the width is read from the icon next. The caller
        // owns the returned icon and disposes of it.
        ASSERT_NE(icon, nullptr) << item;
        EXPECT_EQ(vyrtest::WidthOf(icon), 32) << item;
        kpixDispose(icon);
    }
    // Out of reach (or gone): the share is never touched for its icon.
    Kpix** shareIcon =
        network_.GetThumbnail("networkvolumes:", dir_ / "missing", {}, 64, 32, nullptr);
    ASSERT_NE(shareIcon, nullptr);
    // The request was 64 wide and 32 high, and the icon comes out 32 wide, so it is held to the
    // smaller side and not stretched to the requested width.
    EXPECT_EQ(vyrtest::WidthOf(shareIcon), 32);
    kpixDispose(shareIcon);
}

TEST_F(VolumeProvidersTest, AbortedRequestListsNothingAndDrawsNothing) {
    // This table holds a root volume that would normally be listed, so an empty result can only
    // come from the aborted request. The thumbnail below likewise asks for a folder that exists.
    UseTable("32 2 254:0 / / rw - ext4 /dev/vda rw\n");
    const auto request = vyrtest::MakeAbortedRequest();
    EXPECT_TRUE(local_.GetContent("volumes:", {}, {"Name"}, request.Get()).empty());
    EXPECT_EQ(local_.GetThumbnail("volumes:", dir_.MakeDir("Data"), {}, 32, 32, request.Get()),
              nullptr);
}

// Gives the provider a private home folder. Member order matters: home_ must exist before its path
// goes into HOME, and destruction in reverse order puts the environment back before the folder
// object goes. XDG_CONFIG_HOME is unset so that the configuration is looked up in .config under
// that home.
class StandardFolderItemsTest : public ::testing::Test {
  protected:
    // Name and Path are both UTF-16 here, whereas the volume rows hold a std::string. ExtraPath is
    // present but empty.
    Provider::Value_t Row(const std::string& relative, const std::u16string& name) const {
        return {{"Name", UTF16String(name)},
                {"Path", UTF8to16(home_ / relative)},
                {"ExtraPath", any_value_t()}};
    }

    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
    Vyr::MacProviderVolume provider_;
};

TEST_F(StandardFolderItemsTest, ExistingFoldersAreRowsOrderedByPath) {
    // Two folders are renamed through the user's configuration and the other four keep their
    // default names. "$HOME" is expanded and the space in "A Pictures" is kept: the videos folder
    // is found as "Filme", not "Videos".
    home_.WriteFile(".config/user-dirs.dirs",
                    "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n"
                    "XDG_PICTURES_DIR=\"$HOME/A Pictures\"\n");
    for (const char* folder : {"Desktop", "Documents", "Downloads", "Filme", "Music", "A Pictures"})
        home_.MakeDir(folder);
    const Provider::ContentMap expected = {
        {home_ / "A Pictures", Row("A Pictures", u"A Pictures")},
        {home_ / "Desktop", Row("Desktop", u"Desktop")},
        {home_ / "Documents", Row("Documents", u"Documents")},
        {home_ / "Downloads", Row("Downloads", u"Downloads")},
        {home_ / "Filme", Row("Filme", u"Filme")},
        {home_ / "Music", Row("Music", u"Music")},
    };
    EXPECT_EQ(provider_.GetProviderLibraryItems(), expected);
}

TEST_F(StandardFolderItemsTest, MissingStandardFolderGivesNoRowUnderAnEmptyKey) {
    // No user-dirs.dirs is written here, so the folder is found by its default name. The other
    // standard folders do not exist and must be dropped, not collected in one row whose path is
    // empty.
    home_.MakeDir("Videos");
    const Provider::ContentMap items = provider_.GetProviderLibraryItems();
    EXPECT_EQ(items, (Provider::ContentMap{{home_ / "Videos", Row("Videos", u"Videos")}}));
    EXPECT_FALSE(items.contains(""));
}

}  // namespace
