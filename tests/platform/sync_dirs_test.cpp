#include "platform/oxucore/sync_dirs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace {

using namespace oxucore::filesupport::syncdirs;
using oxucore::string::UTF16to8;

class SyncDirsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("HOME");
        savedHome_ = home ? home : "";
        ::setenv("HOME", home_.path().c_str(), 1);
    }
    void TearDown() override { ::setenv("HOME", savedHome_.c_str(), 1); }

    vyrtest::TempDir home_;
    std::string savedHome_;
};

TEST_F(SyncDirsTest, FoldersUnderTheHomeFolder) {
    EXPECT_EQ(UTF16to8(DropboxSyncDir(true).FullPath()), home_ / "Dropbox");
    EXPECT_FALSE(DropboxSyncDir(true).Exists());
    home_.MakeDir("Dropbox");
    EXPECT_TRUE(DropboxSyncDir(true).Exists());
    EXPECT_EQ(DropboxSyncDir(true).GetName(), u"Dropbox");
    EXPECT_TRUE(DropboxSyncDir(false).FullPath().empty());
    EXPECT_EQ(UTF16to8(OneDriveSyncDir(true).FullPath()), home_ / "OneDrive");
    EXPECT_TRUE(OneDriveSyncDir(false).FullPath().empty());
    EXPECT_EQ(UTF16to8(GoogleDriveSyncDir().FullPath()), home_ / "Google Drive");
    EXPECT_EQ(UTF16to8(NimbaraSyncDir(true).FullPath()), home_ / "Nimbara Files");
    EXPECT_TRUE(ICloudSyncDir().FullPath().empty());
}

TEST_F(SyncDirsTest, DropboxInfoFileNamesBothAccounts) {
    home_.WriteFile(".dropbox/info.json",
                    R"J({"personal": {"path": "/data/Dropbox (Personal)"},
                         "business": {"path": "/data/Dropbox (Acme)"}})J");
    EXPECT_EQ(UTF16to8(DropboxSyncDir(true).FullPath()), "/data/Dropbox (Personal)");
    EXPECT_EQ(UTF16to8(DropboxSyncDir(false).FullPath()), "/data/Dropbox (Acme)");
}

TEST(DropboxInfoTest, MalformedInfoNamesNothing) {
    for (const char* text : {"", "{", "[]", R"({"personal": "x"})", R"({"personal": {"path": 3}})",
                             R"({"business": {"path": "/b"}})"})
        EXPECT_EQ(DropboxFolderFromInfo(text, true), "") << text;
    EXPECT_EQ(DropboxFolderFromInfo(std::string(100000, '['), true), "");
}

}  // namespace
