/*
 * Checks where the cloud storage clients' folders are looked for, against a temporary home
 * directory that stands in for the user's. The fixture points HOME at that directory, so the
 * functions under test and the expected paths built by InHome share one root. Each test first puts
 * folders or client settings files there and then asks for a folder. An empty Dir is the expected
 * answer where no folder is known, while a usual folder name can come back although nothing exists
 * on disk.
 */
#include "platform/oxucore/sync_dirs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

namespace syncdirs = oxucore::filesupport::syncdirs;
using oxucore::filesupport::Dir;

class SyncDirsTest : public ::testing::Test {
  protected:
    Dir InHome(const std::string& relative) const {
        return Dir(oxucore::string::UTF8to16(home_ / relative));
    }

    // Must stay the first member: homeVariable_ reads home_.path() in its initializer, and members
    // are initialized in declaration order.
    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    // Unset, so that a value from the machine running the tests cannot lead the OneDrive lookup
    // away from .config under the temporary home.
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(SyncDirsTest, EmptyHomeGivesTheUsualFoldersNoneExisting) {
    EXPECT_EQ(syncdirs::NimbaraSyncDir(true), InHome("Nimbara Files"));
    EXPECT_EQ(syncdirs::NimbaraSyncDir(false), Dir());
    EXPECT_EQ(syncdirs::DropboxSyncDir(true), InHome("Dropbox"));
    EXPECT_EQ(syncdirs::DropboxSyncDir(false), Dir());
    EXPECT_EQ(syncdirs::GoogleDriveSyncDir(), InHome("Google Drive"));
    EXPECT_EQ(syncdirs::ICloudSyncDir(), InHome("iCloud Drive"));
    EXPECT_EQ(syncdirs::OneDriveSyncDir(true), InHome("OneDrive"));
    EXPECT_EQ(syncdirs::OneDriveSyncDir(false), Dir());
    EXPECT_FALSE(syncdirs::DropboxSyncDir(true).Exists());
}

TEST_F(SyncDirsTest, DropboxInfoFileNamesBothAccounts) {
    home_.WriteFile(".dropbox/info.json",
                    "{\"personal\": {\"path\": \"/data/Box\", \"host\": 1},"
                    " \"business\": {\"path\": \"/data/Box (Acme)\"}}");
    EXPECT_EQ(syncdirs::DropboxSyncDir(true), Dir(u"/data/Box"));
    EXPECT_EQ(syncdirs::DropboxSyncDir(false), Dir(u"/data/Box (Acme)"));
}

TEST_F(SyncDirsTest, DropboxInfoFileWithoutAnAccountHasNoFolderForIt) {
    home_.WriteFile(".dropbox/info.json", R"({"business": {"path": "/data/Acme"}})");
    // With an info file present, a missing account gives an empty Dir and not the default Dropbox
    // folder.
    EXPECT_EQ(syncdirs::DropboxSyncDir(true), Dir());
    EXPECT_EQ(syncdirs::DropboxSyncDir(false), Dir(u"/data/Acme"));
}

TEST_F(SyncDirsTest, MalformedDropboxInfoFileIsIgnored) {
    for (const char* text : {"{", "[1,2]", R"({"personal": {"path": 7}})", "\x01\xff"}) {
        home_.WriteFile(".dropbox/info.json", text);
        // Only the third text is a readable object: it names the account but has no usable path,
        // hence an empty Dir. The others, a lone brace included, fail the prefix test and fall
        // back to the usual folder.
        const Dir expected = std::string(text).starts_with("{\"") ? Dir() : InHome("Dropbox");
        EXPECT_EQ(syncdirs::DropboxSyncDir(true), expected) << text;
    }
}

TEST_F(SyncDirsTest, SecondFolderNameIsTakenOnlyWhenItAloneExists) {
    home_.MakeDir("GoogleDrive");
    home_.MakeDir("iCloudDrive");
    home_.MakeDir("iCloud Drive");
    EXPECT_EQ(syncdirs::GoogleDriveSyncDir(), InHome("GoogleDrive"));
    EXPECT_EQ(syncdirs::ICloudSyncDir(), InHome("iCloud Drive"));
}

TEST_F(SyncDirsTest, OneDriveSettingsNameThePersonalFolder) {
    home_.WriteFile(".config/onedrive/config",
                    "# sync_dir = \"~/Old\"\n"
                    "sync_dir = \"~/Cloud/OneDrive\"\n"
                    "skip_file = \"~*\"\n");
    EXPECT_EQ(syncdirs::OneDriveSyncDir(true), InHome("Cloud/OneDrive"));
    // A path that is neither absolute nor under ~ is passed over, so the default name returns.
    home_.WriteFile(".config/onedrive/config", "sync_dir = \"relative\"\n");
    EXPECT_EQ(syncdirs::OneDriveSyncDir(true), InHome("OneDrive"));
}

TEST_F(SyncDirsTest, OneDriveBusinessIsTheFirstOrganisationFolder) {
    // Made in reverse order, so that creation order cannot yield Acme by chance. Aardvark would
    // sort before it but is a file, and the plain OneDrive folder carries no organisation.
    home_.MakeDir("OneDrive - Zeta");
    home_.MakeDir("OneDrive - Acme");
    home_.WriteFile("OneDrive - Aardvark");  // a file, not a folder
    home_.MakeDir("OneDrive");
    EXPECT_EQ(syncdirs::OneDriveSyncDir(false), InHome("OneDrive - Acme"));
}

TEST_F(SyncDirsTest, FolderInHomeHasItsNameAndExists) {
    home_.MakeDir("Dropbox");
    EXPECT_EQ(InHome("Dropbox").GetName(), u"Dropbox");
    EXPECT_TRUE(InHome("Dropbox").Exists());
}

}  // namespace
