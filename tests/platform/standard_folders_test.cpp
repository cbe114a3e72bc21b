/*
 * Checks how folder paths are read from the text of a user-dirs file, then how the full lookup
 * combines HOME, XDG_CONFIG_HOME and the folders on disk. The first tests pass text and home
 * folder as arguments and touch no disk. The fixture's tests point the environment at temporary
 * folders, so the machine's own settings play no part.
 */
#include "platform/oxucore/standard_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::StandardFolder;
using oxucore::filesupport::StandardFolderFromUserDirs;

// One line for each rule: a comment, a plain path, the home folder itself, escaped quotes, spaces
// around the parts with a closing slash, a value without quotes, and a variable whose name merely
// begins with $HOME. The last two count as malformed.
const std::string kUserDirs =
    "# This file is written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
    "XDG_DOWNLOAD_DIR=\"$HOME/\"\n"
    "XDG_VIDEOS_DIR=\"/data/My \\\"Films\\\"\"\n"
    "  XDG_MUSIC_DIR = \"$HOME/Musik/\"  \n"
    "XDG_PICTURES_DIR=$HOME/Unquoted\n"
    "XDG_DOCUMENTS_DIR=\"$HOMEDOCS\"\n";

TEST(StandardFoldersTest, UserDirsTextGivesEachFolder) {
    const struct {
        StandardFolder folder;
        std::string path;
    } cases[] = {
        {StandardFolder::kDesktop, "/home/ana/Schreibtisch"},
        // "$HOME/" turns the folder off: the home folder itself comes back.
        {StandardFolder::kDownloads, "/home/ana"},
        {StandardFolder::kMovies, "/data/My \"Films\""},
        {StandardFolder::kMusic, "/home/ana/Musik"},
        // Malformed assignments are ignored: the usual name stays.
        {StandardFolder::kPictures, "/home/ana/Pictures"},
        {StandardFolder::kDocuments, "/home/ana/Documents"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandardFolderFromUserDirs(kUserDirs, "/home/ana", c.folder), c.path);
}

TEST(StandardFoldersTest, NoUserDirsTextGivesTheUsualNames) {
    EXPECT_EQ(StandardFolderFromUserDirs("", "/h", StandardFolder::kMovies), "/h/Videos");
    EXPECT_EQ(StandardFolderFromUserDirs("", "/h", StandardFolder::kDownloads), "/h/Downloads");
    // With two assignments for one folder the later one wins.
    EXPECT_EQ(StandardFolderFromUserDirs("XDG_VIDEOS_DIR=\"$HOME/A\"\nXDG_VIDEOS_DIR=\"$HOME/B\"",
                                         "/h", StandardFolder::kMovies),
              "/h/B");
}

// Puts HOME on an empty temporary folder and unsets XDG_CONFIG_HOME, so the file is looked for in
// .config below that home. The order of the members matters: home_ must exist before homeVariable_
// takes its path, and it is destroyed after the variable is restored.
class StandardFolderLookupTest : public ::testing::Test {
  protected:
    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(StandardFolderLookupTest, ExistingFoldersAreFoundMissingOnesAreEmpty) {
    home_.WriteFile(".config/user-dirs.dirs",
                    "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n"
                    "XDG_MUSIC_DIR=\"$HOME/\"\n");
    home_.MakeDir("Filme");
    // The file does not mention the desktop, so the usual name applies.
    home_.MakeDir("Desktop");
    home_.WriteFile("Pictures");  // a file, not a folder
    home_.MakeDir("Music");       // turned off in the file all the same
    EXPECT_EQ(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kMovies),
              oxucore::string::UTF8to16(home_ / "Filme"));
    EXPECT_EQ(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kDesktop),
              oxucore::string::UTF8to16(home_ / "Desktop"));
    EXPECT_TRUE(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kPictures).empty());
    // The assignment "$HOME/" yields the home folder itself, which the lookup reports as no folder
    // although Music exists.
    EXPECT_TRUE(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kMusic).empty());
    EXPECT_TRUE(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kDocuments).empty());
}

TEST_F(StandardFolderLookupTest, ConfigHomeVariableChoosesTheFile) {
    vyrtest::TempDir config;
    config.WriteFile("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
    // Both target folders are created below, so the answer depends on which file was read and not
    // on which folder is there.
    home_.WriteFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n");
    home_.MakeDir("Papiere");
    home_.MakeDir("Wrong");
    // The variable names the folder that directly holds user-dirs.dirs, with no .config in
    // between. $HOME inside the file still means home_.
    vyrtest::ScopedEnvironment configVariable("XDG_CONFIG_HOME", config.path());
    EXPECT_EQ(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kDocuments),
              oxucore::string::UTF8to16(home_ / "Papiere"));
}

TEST_F(StandardFolderLookupTest, FifoInPlaceOfTheUserDirsFileDoesNotHang) {
    home_.MakeDir(".config");
    // No writer ever opens this FIFO, so a plain blocking open would never return. The lookup has
    // to go on as if there were no file and use the usual name.
    ASSERT_EQ(::mkfifo((home_ / ".config/user-dirs.dirs").c_str(), 0600), 0);
    home_.MakeDir("Videos");
    EXPECT_EQ(oxucore::filesupport::GetStandardFolderPath(StandardFolder::kMovies),
              oxucore::string::UTF8to16(home_ / "Videos"));
}

TEST_F(StandardFolderLookupTest, HomeVariableIsTheHomeFolder) {
    EXPECT_EQ(oxucore::filesupport::GetUserHomeFolder(), home_.path());
    // A closing slash in HOME is dropped, so joined paths do not get two.
    vyrtest::ScopedEnvironment slash("HOME", home_.path() + "/");
    EXPECT_EQ(oxucore::filesupport::GetUserHomeFolder(), home_.path());
}

}  // namespace
