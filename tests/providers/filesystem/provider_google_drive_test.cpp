/*
 * Checks the Google Drive place provider from two sides: as a bare object asked for its score, its
 * rows and its descriptions, and through the ProviderHost registry, which picks a provider from a
 * UTF-16 path. The tests on the bare object need no platform setup. The registry tests share a
 * fixture that starts the host before each test and shuts it down afterwards, since the lookups go
 * through static calls on the host.
 */
#include "providers/filesystem/provider_google_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "providers/filesystem/mac_provider_network_volume.h"
#include "providers/filesystem/mac_provider_volume.h"
#include "providers/filesystem/provider_cloud_sync.h"
#include "providers/filesystem/provider_favorites.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"

namespace {

using Vyr::Provider;

TEST(ProviderGoogleDriveTest, ClaimsEveryPathUnderTheRootListsOnlyTheRoot) {
    Vyr::ProviderGoogleDrive provider;
    // ExtraPath is expected as a key with an empty value, and Name is expected too, although the
    // call below asks for "Path" alone. The root row therefore comes back whole, whatever fields
    // are requested.
    const Provider::ContentMap root = {{"googledrive:",
                                        {{"Name", UTF16String(u"Google Drive")},
                                         {"Path", std::string("googledrive:")},
                                         {"ExtraPath", any_value_t()}}}};
    // Score and listing are separate answers. "googledrive:/My Drive" scores 100 because it begins
    // with the root key, yet it lists nothing. The match is case-sensitive, starts at the first
    // character and includes the colon, so "googledrive" scores 0.
    const struct {
        const char* path;
        int score;
        bool listsRoot;
    } cases[] = {
        {"googledrive:", 100, true},
        {"googledrive:/My Drive", 100, false},
        {"Googledrive:", 0, false},
        {"/googledrive:", 0, false},
        {"", 0, false},
        {"googledrive", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyrtest::Score(provider, c.path), c.score) << c.path;
        EXPECT_EQ(provider.GetContent(c.path, {}, {"Path"}, nullptr),
                  c.listsRoot ? root : Provider::ContentMap{})
            << c.path;
    }
}

TEST(ProviderGoogleDriveTest, CloudStorageWithoutLoginColumnsOrThumbnails) {
    Vyr::ProviderGoogleDrive provider;
    EXPECT_EQ(provider.GetIdentification(), "com.vornic.Stravo.ProviderGoogleDrive");
    EXPECT_EQ(provider.GetUIString(), "Google Drive");
    EXPECT_TRUE(provider.GetFieldList().empty());
    EXPECT_TRUE(provider.GetFieldLabelList().empty());
    EXPECT_EQ(provider.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    EXPECT_TRUE(provider.IsCloudStorageProvider());
    EXPECT_FALSE(provider.IsUserLoggedIn());
    // Login is called between two identical checks to pin down that it leaves the state as it was.
    provider.Login();
    EXPECT_FALSE(provider.IsUserLoggedIn());
    EXPECT_TRUE(provider.PathHasAccessPermission("googledrive:/anything"));
    EXPECT_TRUE(provider.ShouldMonitorPath(u"googledrive:"));
    EXPECT_TRUE(provider.IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(provider.ShouldCheckFilter());
    EXPECT_FALSE(provider.IsSelectable());
    // The height limit echoes the requested 64, but that promises no image: the thumbnail call
    // below returns null at that same size.
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(64), 64u);
    EXPECT_EQ(provider.GetThumbnail("googledrive:", "googledrive:", {}, 64, 64, nullptr), nullptr);
}

}  // namespace

namespace {

class PlaceProvidersInRegistryTest : public vyrtest::PlatformTest {
  protected:
    // The platform base has to be up before the host starts. TearDown runs the same two steps in
    // reverse, so the host shuts down while the platform is still there.
    void SetUp() override {
        PlatformTest::SetUp();
        Vyr::ProviderHost::Initialize();
    }
    void TearDown() override {
        Vyr::ProviderHost::Shutdown();
        PlatformTest::TearDown();
    }
};

TEST_F(PlaceProvidersInRegistryTest, CloudStorageQueriesFindTheDriveForItsPaths) {
    for (const char16_t* path : {u"googledrive:", u"googledrive:/My Drive"}) {
        EXPECT_TRUE(Vyr::ProviderHost::HasCloudStorageProvider(path));
        EXPECT_FALSE(Vyr::ProviderHost::IsUserLoggedInToCloudStorage(path));
        Vyr::ProviderHost::LoginToCloudStorage(path);
        EXPECT_FALSE(Vyr::ProviderHost::IsUserLoggedInToCloudStorage(path));
    }
    EXPECT_FALSE(Vyr::ProviderHost::HasCloudStorageProvider(u"GoogleDrive:"));
}

TEST_F(PlaceProvidersInRegistryTest, PlaceProvidersAreRegisteredInTheirOrder) {
    const std::vector<UTF16String> places = {
        oxucore::string::UTF8to16(Vyr::MacProviderVolume::kIdentification),
        oxucore::string::UTF8to16(Vyr::MacProviderNetworkVolume::kIdentification),
        oxucore::string::UTF8to16(Vyr::ProviderFavorites::kIdentification),
        oxucore::string::UTF8to16(Vyr::ProviderCloudSync::kIdentification),
        oxucore::string::UTF8to16(Vyr::ProviderGoogleDrive::kIdentification)};
    // Collecting in registry order and dropping other providers makes the comparison check
    // relative order only. Unrelated providers may sit in between, but a place that is missing,
    // swapped or registered twice makes the lists differ.
    std::vector<UTF16String> registered;
    for (const Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
        if (std::find(places.begin(), places.end(), wrapper->GetIdentification()) != places.end())
            registered.push_back(wrapper->GetIdentification());
    EXPECT_EQ(registered, places);
}

}  // namespace
