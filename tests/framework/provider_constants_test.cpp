/*
 * Compares the provider constants with literal text, in their UTF-16 form and in their narrow SDK
 * form. A table ties both forms of a constant to one expected text and a single loop checks them,
 * so the two cannot drift apart unnoticed. Two further tests pin the length of one root key and
 * the identification of the directory provider.
 */
#include "framework/provider_constants.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct ConstantCase {
    const char* name;
    // Bound by reference, so building the table does not read the constants; their values are read
    // when the test runs, after static initialisation is over.
    const UTF16String& wide;
    const char* const& narrow;
    const char* text;
};

const ConstantCase kConstants[] = {
    {"Name", Vyr::kNameField, Vyr::kSDKNameField, "Name"},
    {"Path", Vyr::kPathField, Vyr::kSDKPathField, "Path"},
    {"ExtraPath", Vyr::kExtraPathField, Vyr::kSDKExtraPathField, "ExtraPath"},
    {"Directory", Vyr::kDirectoryFlagField, Vyr::kSDKDirectoryFlagField, "Directory"},
    {"CreationDate", Vyr::kCreationDateField, Vyr::kSDKCreationDateField, "CreationDate"},
    {"Bundle", Vyr::kBundleField, Vyr::kSDKBundleField, "Bundle"},
    {"State", Vyr::kStateField, Vyr::kSDKStateField, "State"},
    {"Volumes", Vyr::kVolumeListPath, Vyr::kSDKVolumeListPath, "volumes:"},
    {"UbServers", Vyr::kUbServerListPath, Vyr::kSDKUbServerListPath, "ubservers:"},
    {"NetworkVolumes", Vyr::kNetworkVolumeListPath, Vyr::kSDKNetworkVolumeListPath,
     "networkvolumes:"},
    {"Favorites", Vyr::kFavoritesListPath, Vyr::kSDKFavoritesListPath, "favorites:"},
    {"CloudSync", Vyr::kCloudSyncListPath, Vyr::kSDKCloudSyncListPath, "cloudsync:"},
    {"LocalCapsules", Vyr::kLocalCapsulesPath, Vyr::kSDKLocalCapsulesPath, "localcapsules:"},
    {"NimLibraries", Vyr::kNimLibrariesPath, Vyr::kSDKNimLibrariesPath, "nimlibraries:"},
    {"GoogleDrive", Vyr::kGoogleDrivePath, Vyr::kSDKGoogleDrivePath, "googledrive:"},
};

TEST(ProviderConstantsTest, WideAndNarrowFormsHoldTheSameText) {
    for (const auto& c : kConstants) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.narrow, c.text);
        EXPECT_EQ(c.wide, oxucore::string::ASCIIToUTF16(c.text));
    }
}

TEST(ProviderConstantsTest, CloudLibraryRootKeyIsThirteenCodeUnits) {
    // Twelve letters of "nimlibraries" and the colon make 13; a terminator is not counted.
    EXPECT_EQ(Vyr::kNimLibrariesPath.size(), 13u);
}

TEST(ProviderConstantsTest, DirectoryProviderIdentification) {
    EXPECT_EQ(Vyr::kProviderDirectoryID, "com.vornic.Stravo.MacProviderDirectory");
}

}  // namespace
