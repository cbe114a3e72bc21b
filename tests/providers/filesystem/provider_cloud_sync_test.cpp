/*
 * Checks a provider that lists the local folders of cloud sync clients as rows under the virtual
 * root "cloudsync:". The fixture points HOME at an empty temporary folder, so each test decides
 * which client folders exist by creating them there. Listings, scores, menu answers and icons are
 * then asked of one provider object directly, with no registry involved.
 */
#include "providers/filesystem/provider_cloud_sync.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/directory_contents.h"
#include "framework/menu_command_ids.h"
#include "platform/framewick/kpix.h"
#include "tests/support/idle_request.h"
#include "tests/support/provider_score.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;

class ProviderCloudSyncTest : public ::testing::Test {
  protected:
    // Builds the full row expected for a folder under the home folder. Maps are compared whole, so
    // the empty "ExtraPath" cell counts too, although it has no column label.
    Provider::Value_t Row(const std::string& relative, const std::u16string& name) const {
        return {
            {"Name", UTF16String(name)}, {"Path", home_ / relative}, {"ExtraPath", any_value_t()}};
    }

    // Declaration order matters here: the HOME override reads home_.path(), so home_ must be
    // constructed first, and provider_ comes last so that it is created with both variables
    // already in place. Destruction runs in reverse, so the folder outlasts the overrides.
    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
    Vyr::ProviderCloudSync provider_;
};

TEST_F(ProviderCloudSyncTest, NoClientFolderListsNothing) {
    EXPECT_TRUE(provider_.GetContent("cloudsync:", {}, {"Name", "Path"}, nullptr).empty());
}

TEST_F(ProviderCloudSyncTest, ExistingFoldersAreListedWithAllFieldsWhateverWasAsked) {
    home_.MakeDir("Dropbox");
    home_.MakeDir("OneDrive");
    // Rows are keyed by the folder's full path, not by its display name.
    const Provider::ContentMap expected = {{home_ / "Dropbox", Row("Dropbox", u"Dropbox")},
                                           {home_ / "OneDrive", Row("OneDrive", u"OneDrive")}};
    EXPECT_EQ(provider_.GetContent("cloudsync:", {}, {"Path"}, nullptr), expected);
    home_.MakeDir("Google Drive");  // seen by the next listing
    // The same provider object finds the new folder, so it must look at the disk again for each
    // listing. The empty field set also shows that rows do not depend on what was asked.
    EXPECT_EQ(provider_.GetContent("cloudsync:", {}, {}, nullptr).size(), 3u);
}

TEST_F(ProviderCloudSyncTest, TwoServicesWithOneFolderGiveOneRow) {
    home_.MakeDir("Dropbox");
    // The client's settings file names the same folder for both accounts, and it is also the usual
    // place in the home folder. All of these must end up under one key, the path.
    home_.WriteFile(".dropbox/info.json", "{\"personal\": {\"path\": \"" + (home_ / "Dropbox") +
                                              "\"}, \"business\": {\"path\": \"" +
                                              (home_ / "Dropbox") + "\"}}");
    EXPECT_EQ(provider_.GetContent("cloudsync:", {}, {}, nullptr),
              (Provider::ContentMap{{home_ / "Dropbox", Row("Dropbox", u"Dropbox")}}));
}

TEST_F(ProviderCloudSyncTest, OnlyTheExactRootIsClaimedAndListed) {
    // With a folder present, an empty listing below is due to the path and not to a lack of
    // folders.
    home_.MakeDir("Dropbox");
    for (const char* path : {"cloudsync:x", "CloudSync:", "", "/"}) {
        EXPECT_EQ(vyrtest::Score(provider_, path), 0) << path;
        EXPECT_TRUE(provider_.GetContent(path, {}, {}, nullptr).empty()) << path;
    }
    EXPECT_EQ(vyrtest::Score(provider_, "cloudsync:"), 100);
}

TEST_F(ProviderCloudSyncTest, DescriptionsAndFlags) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderCloudSync");
    EXPECT_EQ(provider_.GetUIString(), "CloudSync");
    EXPECT_EQ(provider_.GetFieldLabelList(),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/CloudSync/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/CloudSync/Column/Path=Path"}}));
    // The answer is yes even for a path that an ordinary user could not read.
    EXPECT_TRUE(provider_.PathHasAccessPermission("/root/unreadable"));
    EXPECT_FALSE(provider_.ShouldMonitorPath(u"cloudsync:"));
    EXPECT_TRUE(provider_.IsDefaultDirectoryAssetProvider());
    EXPECT_NE(dynamic_cast<Vyr::MenuProviderInterface*>(static_cast<Provider*>(&provider_)),
              nullptr);
}

TEST_F(ProviderCloudSyncTest, MenuHandlesOnlyTheStatusOfTwoHostCommands) {
    const struct {
        unsigned id;
        bool handled;
        bool enabled;
    } cases[] = {
        {Vyr::kMenuCommandHostDisabledInPlaces, true, false},
        {Vyr::kMenuCommandHostEnabledInFavorites, true, false},
        {Vyr::kMenuCommandHostDroppedFromFavorites, false, true},
        {Vyr::kMenuCommandRemoveFromFavorites, false, true},
    };
    for (const auto& c : cases) {
        // Starts as true, so a handled command shows by turning it false, while for the other two
        // true means left alone.
        bool enabled = true;
        EXPECT_EQ(provider_.OnMenuItemIDStatus(c.id, {}, {}, enabled), c.handled) << c.id;
        EXPECT_EQ(enabled, c.enabled) << c.id;
        EXPECT_FALSE(provider_.OnMenuItemID(c.id, {u"/x"}, {{}})) << c.id;
    }
    auto menu = boost::intrusive_ptr<oxuui::utility::OS_Menu>(new oxuui::utility::OS_Menu);
    // The host's item is put there first to show that the provider neither removes it nor adds one
    // of its own.
    menu->AppendItem(u"Host", Vyr::kMenuCommandHostDroppedFromFavorites);
    provider_.PostProcessContextMenu(menu, {u"/x"}, {{}});
    EXPECT_EQ(menu->GetItemCount(), 1u);
}

TEST_F(ProviderCloudSyncTest, ThumbnailIsNoWiderThanHighAndOnlyInsideTheRoot) {
    const std::string folder = home_.MakeDir("Dropbox");
    // The width is capped by the height: 200 by 32 gives an icon 32 wide.
    Kpix** icon = provider_.GetThumbnail("cloudsync:", folder, {}, 200, 32, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(vyrtest::WidthOf(icon), 32);
    kpixDispose(icon);
    EXPECT_EQ(provider_.GetThumbnail("/elsewhere", folder, {}, 32, 32, nullptr), nullptr);
    // The folder and size are valid, so the abort alone explains the null. The temporary request
    // lives until the end of the full expression, which keeps the raw pointer valid during the
    // call.
    EXPECT_EQ(provider_.GetThumbnail("cloudsync:", folder, {}, 32, 32,
                                     vyrtest::MakeAbortedRequest().Get()),
              nullptr);
}

}  // namespace
