/*
 * Checks how vyr-browse reads its command line and turns the given path into the one it lists. The
 * parser tests hand over words and look at the resulting options, or at the message of the
 * UsageError for a mistake. The path test passes its own working directory, so the result does not
 * depend on where the tests run.
 */
#include "tools/vyr-browse/browse_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using vyrbrowse::BrowseOptions;
using vyrbrowse::ColumnChoice;
using vyrbrowse::UsageError;

namespace {

// The words are those after the program's name, which the parser does not expect.
BrowseOptions Parse(std::initializer_list<std::string_view> words) {
    std::vector<std::string_view> args(words);
    return vyrbrowse::ParseBrowseOptions(args);
}

// A text option that was not given is empty. That is why an option given with an empty value has
// to be an error, as the table of mistakes checks.
TEST(BrowseOptions, PathAloneTakesEveryDefault) {
    BrowseOptions options = Parse({"/tmp"});
    EXPECT_EQ(options.path, "/tmp");
    EXPECT_EQ(options.provider, "");
    EXPECT_EQ(options.columnChoice, ColumnChoice::kDefault);
    EXPECT_TRUE(options.columns.empty());
    EXPECT_FALSE(options.json);
    EXPECT_EQ(options.thumbnailDir, "");
    EXPECT_EQ(options.settingsFile, "");
    EXPECT_FALSE(options.help);
}

TEST(BrowseOptions, EveryOptionInBothSpellingsAndBeforeOrAfterThePath) {
    // A value may follow as the next word or after an equals sign. "volumes:" comes after
    // --thumbnails=/tmp/t, which already has its value, so it is taken as the path.
    BrowseOptions options =
        Parse({"--provider", "com.vornic.Stravo.X", "--json", "--thumbnails=/tmp/t",
               "volumes:", "--settings", "s.txt", "--columns=Name,Size"});
    EXPECT_EQ(options.path, "volumes:");
    EXPECT_EQ(options.provider, "com.vornic.Stravo.X");
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.thumbnailDir, "/tmp/t");
    EXPECT_EQ(options.settingsFile, "s.txt");
    EXPECT_EQ(options.columnChoice, ColumnChoice::kListed);
    EXPECT_EQ(options.columns, (std::vector<std::string>{"Name", "Size"}));
}

// The word "all" is a choice of its own, not a column name. In a list the first mention of a
// column fixes its place: B,A,B,C,A becomes B, A, C.
TEST(BrowseOptions, ColumnsAllAndListsKeepOrderWithoutRepeats) {
    EXPECT_EQ(Parse({"--columns", "all", "/x"}).columnChoice, ColumnChoice::kAll);
    BrowseOptions listed = Parse({"--columns", "B,A,B,C,A", "/x"});
    EXPECT_EQ(listed.columns, (std::vector<std::string>{"B", "A", "C"}));
}

// The first --json is still an option, and the one after the double dash is the path. A single
// dash is a path without that help.
TEST(BrowseOptions, DoubleDashLetsAPathBeginWithADash) {
    EXPECT_EQ(Parse({"--json", "--", "--json"}).path, "--json");
    EXPECT_EQ(Parse({"-"}).path, "-");
}

TEST(BrowseOptions, HelpNeedsNoPath) {
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h", "/x"}).help);
    EXPECT_NE(vyrbrowse::BrowseUsage().find("--columns"), std::string::npos);
}

TEST(BrowseOptions, MistakesThrowAUsageErrorThatSaysWhat) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;  // a part of the message
    };
    // Each row names only a part of its message, so the wording around it may change. The last row
    // gives one option in both spellings, which still counts as a repeat.
    const Case cases[] = {
        {{}, "no PATH"},
        {{""}, "PATH is empty"},
        {{"/a", "/b"}, "one PATH only"},
        {{"--colour", "/a"}, "unknown option \"--colour\""},
        {{"-x", "/a"}, "unknown option \"-x\""},
        {{"/a", "--columns"}, "--columns needs a value"},
        {{"/a", "--provider="}, "--provider: the value is empty"},
        {{"/a", "--columns", "Name,,Size"}, "empty column name"},
        {{"/a", "--columns", "Name,"}, "empty column name"},
        {{"/a", "--json=yes"}, "--json takes no value"},
        {{"/a", "--json", "--json"}, "--json is given more than once"},
        {{"/a", "--provider", "x", "--provider=y"}, "--provider is given more than once"},
    };
    for (const Case& c : cases) {
        try {
            vyrbrowse::ParseBrowseOptions(c.args);
            ADD_FAILURE() << "no error for case expecting: " << c.message;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Relative paths are joined to the base and tidied: ../up from /work/here gives /work/up, and
// sub/dir/ loses its last slash. Absolute paths keep theirs. A colon marks a virtual root only in
// the first part of the path, so dir/with:colon is an ordinary relative path.
TEST(ListingPath, RelativePathsBecomeAbsoluteAndVirtualRootsStayAsGiven) {
    struct Case {
        std::string_view path, expected;
    };
    const Case cases[] = {
        {"/abs/dir", "/abs/dir"},
        {"/abs/dir/", "/abs/dir/"},
        {"volumes:", "volumes:"},
        {"favorites:/x", "favorites:/x"},
        {".", "/work/here"},
        {"sub/dir/", "/work/here/sub/dir"},
        {"../up", "/work/up"},
        {"./a/./b", "/work/here/a/b"},
        {"dir/with:colon", "/work/here/dir/with:colon"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyrbrowse::ListingPath(c.path, "/work/here"), c.expected) << c.path;
}

}  // namespace
