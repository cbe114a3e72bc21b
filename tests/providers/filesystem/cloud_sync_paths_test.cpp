/*
 * Checks which sync folders are found below a home folder and how they enter the map of services.
 * Tests create folders, and at times a settings file, in a temporary home, then call
 * GetCloudSyncPaths and compare the map. The fixture redirects the environment first, so the
 * folders of the person running the tests play no part.
 */
#include "providers/filesystem/cloud_sync_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::Dir;
using oxucore::string::UTF8to16;
using oxucore::utility::ImmutableString;
using Vyr::CloudSyncPathMap;
using Vyr::CloudSyncPathStruct;

// The member order matters: homeVariable_ is initialised from home_, and being declared later it
// is destroyed first, so HOME stops pointing at the folder before the folder object goes.
class CloudSyncPathsTest : public ::testing::Test {
  protected:
    // The name in an entry is the folder's own and not the service's: the entry under "Dropbox
    // (Business)" is called Work Box when that is its folder.
    CloudSyncPathStruct Entry(const std::string& relative, const std::u16string& name) const {
        return {name, Dir(UTF8to16(home_ / relative))};
    }

    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(CloudSyncPathsTest, NoClientFolderAddsNothing) {
    CloudSyncPathMap paths;
    Vyr::GetCloudSyncPaths(paths);
    EXPECT_TRUE(paths.empty());
}

TEST_F(CloudSyncPathsTest, EveryServiceWithAFolderHasAnEntry) {
    // "Work Box" says nothing about its service, so it can be found through info.json alone. The
    // suffix after "OneDrive - " is what marks that folder as the business one.
    for (const char* folder : {"Nimbara Files", "Dropbox", "Google Drive", "iCloud Drive",
                               "OneDrive", "OneDrive - Acme", "Work Box"})
        home_.MakeDir(folder);
    // The settings file holds absolute paths, so they are built from the temporary home at run
    // time.
    home_.WriteFile(".dropbox/info.json", "{\"personal\": {\"path\": \"" + (home_ / "Dropbox") +
                                              "\"}, \"business\": {\"path\": \"" +
                                              (home_ / "Work Box") + "\"}}");
    CloudSyncPathMap paths;
    Vyr::GetCloudSyncPaths(paths);
    const CloudSyncPathMap expected = {
        {"Nimbara Files", Entry("Nimbara Files", u"Nimbara Files")},
        {"Dropbox", Entry("Dropbox", u"Dropbox")},
        {"Dropbox (Business)", Entry("Work Box", u"Work Box")},
        {"Google Drive", Entry("Google Drive", u"Google Drive")},
        {"iCloud Drive", Entry("iCloud Drive", u"iCloud Drive")},
        {"One Drive", Entry("OneDrive", u"OneDrive")},
        {"One Drive (Business)", Entry("OneDrive - Acme", u"OneDrive - Acme")},
    };
    EXPECT_EQ(paths, expected);
}

// Entries are kept by service and not by folder, so two services that name one folder do not merge
// into one entry.
TEST_F(CloudSyncPathsTest, SameFolderForTwoServicesGivesTwoEntries) {
    home_.MakeDir("Dropbox");
    home_.WriteFile(".dropbox/info.json", "{\"personal\": {\"path\": \"" + (home_ / "Dropbox") +
                                              "\"}, \"business\": {\"path\": \"" +
                                              (home_ / "Dropbox") + "\"}}");
    CloudSyncPathMap paths;
    Vyr::GetCloudSyncPaths(paths);
    EXPECT_EQ(paths, (CloudSyncPathMap{{"Dropbox", Entry("Dropbox", u"Dropbox")},
                                       {"Dropbox (Business)", Entry("Dropbox", u"Dropbox")}}));
}

TEST_F(CloudSyncPathsTest, EntryAlreadyUnderAKeyIsKept) {
    // The folder exists, so the service would be added if its key were free. The earlier entry
    // must win, and a key that belongs to no service must stay untouched.
    home_.MakeDir("Dropbox");
    const CloudSyncPathStruct earlier{u"Earlier", Dir(u"/elsewhere")};
    CloudSyncPathMap paths = {{"Dropbox", earlier}, {"Unrelated", earlier}};
    Vyr::GetCloudSyncPaths(paths);
    EXPECT_EQ(paths, (CloudSyncPathMap{{"Dropbox", earlier}, {"Unrelated", earlier}}));
}

TEST_F(CloudSyncPathsTest, UnknownKeyAddsNothing) {
    home_.MakeDir("Dropbox");
    CloudSyncPathMap paths;
    // Neither an unlisted key nor a default-constructed one may fall back to a folder that exists;
    // that is why the Dropbox folder was made.
    Vyr::AddCloudSyncPath("Box", paths);
    Vyr::AddCloudSyncPath(ImmutableString(), paths);
    EXPECT_TRUE(paths.empty());
}

TEST_F(CloudSyncPathsTest, ServiceOrderIsFixedAndMapOrderFollowsTheKeysText) {
    std::vector<std::string> keys;
    for (const ImmutableString& key : Vyr::CloudSyncServiceKeys()) keys.push_back(key.str());
    // This order is part of the contract and neither alphabetical nor that of the map.
    EXPECT_EQ(keys, (std::vector<std::string>{"Nimbara Files", "Dropbox", "Dropbox (Business)",
                                              "Google Drive", "iCloud Drive", "One Drive",
                                              "One Drive (Business)"}));
    // The folders are made in an order that matches neither list, so the result cannot depend on
    // it.
    for (const char* folder : {"iCloud Drive", "Dropbox", "Nimbara Files", "Google Drive"})
        home_.MakeDir(folder);
    CloudSyncPathMap paths;
    Vyr::GetCloudSyncPaths(paths);
    std::vector<std::string> order;
    for (const auto& [key, entry] : paths) order.push_back(key.str());
    // Keys are compared by their characters, and capitals come before small letters, which puts
    // "iCloud Drive" last. "Nimbara Files" leads the service list but is third here.
    EXPECT_EQ(order, (std::vector<std::string>{"Dropbox", "Google Drive", "Nimbara Files",
                                               "iCloud Drive"}));
}

}  // namespace
