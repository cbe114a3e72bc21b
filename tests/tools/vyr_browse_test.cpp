// vyr-browse end to end: the built binary run on trees made in the test,
// checked by its exit status, its output and the files it writes.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

#include "framework/provider_constants.h"
#include "providers/cards/p2/provider_p2.h"
#include "providers/filesystem/mac_provider_network_volume.h"
#include "providers/filesystem/mac_provider_volume.h"
#include "providers/filesystem/provider_cloud_sync.h"
#include "providers/filesystem/provider_favorites.h"
#include "providers/filesystem/provider_google_drive.h"
#include "tests/support/catalogue_tree.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawn so
// that the binary runs in the test's own environment.
extern char** environ;

namespace {

const std::string& kDirectoryProvider = Vyr::kProviderDirectoryID;

// What one run left behind. The status stays -1 if the binary could not be started; a run ended by
// a signal gives 128 plus the signal's number, so an abort (signal 6) gives 134 and cannot pass
// for one of the tool's own exit codes.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file unchanged, including bytes that are not UTF-8. A file that cannot be opened
// gives an empty string, just as an empty file does.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the binary with `args` in `workingDirectory`, stdout and stderr
// caught in files.
Outcome Browse(const std::vector<std::string>& args, const std::string& workingDirectory = "/") {
    // The caught output lies in a folder of its own, so that it does not turn up as extra rows in
    // the tree being listed.
    vyrtest::TempDir outputs;
    const std::string out = outputs / "out", err = outputs / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With files in place of pipes the child can write any amount without blocking, and the parent
    // can simply wait for it and read afterwards.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The folder is changed in the child alone. A chdir in the test process would move the working
    // directory of the tests that run later.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    std::vector<char*> argv{const_cast<char*>(VYR_BROWSE_BINARY)};
    // The pointers borrow the strings of `args`, which live until the child has been waited for.
    // The null pushed after them marks the end of the list for the child.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    // posix_spawn returns an error number and 0 on success. After a failure there is no child to
    // wait for, and the status keeps its -1.
    if (posix_spawn(&pid, VYR_BROWSE_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// The newline that ends the output adds no empty line, so back() is the last line printed; blank
// lines in between are kept. Empty output gives an empty list, so callers check the status or the
// size before they index.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A small tree of plain names: two files and a folder.
struct PlainTree {
    PlainTree() {
        dir.WriteFile("alpha.txt", "aaaa");
        dir.WriteFile("beta clip.mov", std::string(1000, 'b'));
        dir.MakeDir("gamma");
    }
    vyrtest::TempDir dir;
    // In the order the listing gives its rows: tests compare row i with names[i]. An entry added
    // to the constructor must be added here at its sorted place, and the fixed "3 items" in the
    // table test must change with it.
    const std::vector<std::string> names{"alpha.txt", "beta clip.mov", "gamma"};
};

TEST(VyrBrowse, ListsAFolderAsAnAlignedTableWithItsClaimants) {
    PlainTree tree;
    Outcome run = Browse({tree.dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    // The path, the heading of the providers, one claimant, a blank line, the header, the rule and
    // three rows make nine. Stopping here if there are fewer keeps the fixed indexes below in
    // range.
    ASSERT_GE(lines.size(), 9u) << run.out;
    EXPECT_EQ(lines[0], "path: " + tree.dir.path());
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The tests below use the same idiom for messages and headings.
    EXPECT_EQ(lines[2].rfind(std::string("  *    30  ") + kDirectoryProvider, 0), 0u) << lines[2];

    // The header and the rule, then one line per entry in name order.
    auto header = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.rfind("Name ", 0) == 0; });
    ASSERT_NE(header, lines.end()) << run.out;
    const std::string& rule = *(header + 1);
    ASSERT_EQ(rule.find_first_not_of("- "), std::string::npos) << rule;
    // The second column starts at the second run of dashes. In a rule such as "-----  ----" the
    // gap is found at 5, and adding its two spaces gives 7.
    const size_t secondColumn = rule.find("  -") + 2;
    for (size_t i = 0; i < tree.names.size(); ++i) {
        const std::string& row = *(header + 2 + i);
        EXPECT_EQ(row.rfind(tree.names[i] + " ", 0), 0u) << row;
        ASSERT_GT(row.size(), secondColumn) << row;
        // The gap must end exactly where the column starts and text must follow at once; a name
        // padded too little or too much fails one of the two checks. Splitting the row at spaces
        // would not do, as "beta clip.mov" contains one.
        EXPECT_EQ(row.substr(secondColumn - 2, 2), "  ") << row;
        EXPECT_NE(row[secondColumn], ' ') << "misaligned: " << row;
    }
    EXPECT_EQ(lines.back(), "3 items");
}

TEST(VyrBrowse, JSONForEveryColumnParsesAndHoldsEveryEntry) {
    PlainTree tree;
    Outcome run = Browse({"--json", "--columns", "all", tree.dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["path"], tree.dir.path());
    EXPECT_EQ(doc["provider"], kDirectoryProvider);
    EXPECT_EQ(doc["providers"][0]["score"], 30);
    // A lower bound, so that a column added to the catalogue does not break the test.
    EXPECT_GE(doc["columns"].size(), 86u) << "every catalogue column";
    ASSERT_EQ(doc["items"].size(), tree.names.size());
    for (size_t i = 0; i < tree.names.size(); ++i) {
        const nlohmann::json& item = doc["items"][i];
        EXPECT_EQ(item["key"], tree.names[i]);
        // An item has a field for each column, null where it holds no value, so the two counts
        // must agree.
        EXPECT_EQ(item["fields"].size(), doc["columns"].size());
        EXPECT_EQ(item["fields"]["Path"], tree.dir / tree.names[i]);
    }
}

TEST(VyrBrowse, ChosenColumnsComeInTheOrderGiven) {
    PlainTree tree;
    Outcome run = Browse({"--json", "--columns=Path,Directory", tree.dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json doc = nlohmann::json::parse(run.out);
    // "Name" was not asked for and still comes first, ahead of the chosen columns in their given
    // order. This run also covers the form of the option with an equals sign.
    EXPECT_EQ(doc["columns"], nlohmann::json::parse(R"(["Name", "Path", "Directory"])"));
}

TEST(VyrBrowse, ARelativePathIsListedFromTheWorkingDirectory) {
    PlainTree tree;
    Outcome run = Browse({"--json", "."}, tree.dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // The dot is resolved against the child's working directory, and the full path is what gets
    // printed.
    EXPECT_EQ(nlohmann::json::parse(run.out)["path"], tree.dir.path());
}

TEST(VyrBrowse, ThumbnailsAreWrittenAsValidPNGFilesOnePerRow) {
    PlainTree tree;
    vyrtest::TempDir out;
    // None of these three nested folders exists yet, so the run has to make the whole chain.
    const std::string folder = out / "made/by/browse";
    Outcome run = Browse({"--json", "--thumbnails", folder, tree.dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json doc = nlohmann::json::parse(run.out);
    for (const nlohmann::json& item : doc["items"]) {
        ASSERT_TRUE(item.contains("thumbnail")) << item.dump();
        const std::string file = item["thumbnail"];
        // The names of this tree are distinct and hold nothing that must be replaced, so each file
        // is named by its key with no number added. The folder "gamma" gets a picture like the two
        // files.
        EXPECT_EQ(file, folder + "/" + item["key"].get<std::string>() + ".png");
        vyrtest::DecodedPNG png = vyrtest::ReadPNGFile(file);
        EXPECT_EQ(png.width, 256u) << file;
        EXPECT_EQ(png.height, 256u) << file;
    }
}

TEST(VyrBrowse, RegressionAThumbnailThatCannotBeWrittenIsNamedEscapedNotSentToTheTerminal) {
    // A name that would retitle and clear the terminal, and reverse what follows.
    const std::string name = "x\x1b]0;owned\x07\x1b[2J\xe2\x80\xaegnp";
    vyrtest::TempDir tree;
    tree.WriteFile(name, "data");
    vyrtest::TempDir out;
    out.MakeDir(name + ".png");  // the thumbnail's file cannot be made over a folder
    Outcome run = Browse({"--thumbnails", out.path(), tree.path()});
    // One thumbnail that cannot be written makes the run exit with 1, but the listing is still
    // printed. That is why both streams are searched below for the raw characters.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(
        run.err.find("cannot write " + out.path() + "/x\\x1b]0;owned\\x07\\x1b[2J\\u202egnp.png"),
        std::string::npos)
        << run.err;
    // The escape character, the bell and the three bytes of U+202E must not reach either stream,
    // since the same name is printed in the table as well as in the error.
    for (const std::string& stream : {run.out, run.err}) {
        EXPECT_EQ(stream.find('\x1b'), std::string::npos) << stream;
        EXPECT_EQ(stream.find('\x07'), std::string::npos) << stream;
        EXPECT_EQ(stream.find("\xe2\x80\xae"), std::string::npos) << stream;
    }
}

TEST(VyrBrowse, EveryKindOfEntryListsAndANameThatIsNotUTF8KeepsItsBytes) {
    vyrtest::CatalogueTree tree;
    Outcome table = Browse({"--columns", "all", tree.path()});
    ASSERT_EQ(table.status, 0) << table.err;
    // The Name column is the display name; the path keeps the bytes.
    EXPECT_NE(table.out.find(tree / vyrtest::CatalogueTree::kInvalidUtf8Name + " "),
              std::string::npos)
        << "the name's own bytes";
    EXPECT_NE(table.out.find(vyrtest::CatalogueTree::kNonAsciiName), std::string::npos);

    Outcome json = Browse({"--json", tree.path()});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"key\": \"bad\\udcff\\udcfename.mov\""), std::string::npos)
        << json.out;
}

TEST(VyrBrowse, AFolderWhoseOwnNameIsNotUTF8IsListed) {
    vyrtest::TempDir dir;
    const std::string folder = dir.MakeDir("dir\xff");
    dir.WriteFile("dir\xff/clip\xfe.mov");
    Outcome run = Browse({"--columns", "Path", folder});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("path: " + folder + "\n", 0), 0u) << run.out;
    // The path is the last column and is not padded, so the newline directly after it shows that
    // the name ends as it does on disk, with the byte fe kept.
    EXPECT_NE(run.out.find("  " + folder + "/clip\xfe.mov\n"), std::string::npos) << run.out;
}

TEST(VyrBrowse, AColumnOrProviderThePathDoesNotHaveIsABadOption) {
    PlainTree tree;
    Outcome column = Browse({"--columns", "Name,Colour", tree.dir.path()});
    EXPECT_EQ(column.status, 2);
    // Only the start of the message is compared, as the list of columns goes on. A column whose
    // label differs from its name has the label in brackets, as in "Path (File Path)".
    EXPECT_EQ(column.err.rfind("vyr-browse: --columns: the provider has no column \"Colour\"; it "
                               "has: Name, Path (File Path),",
                               0),
              0u)
        << column.err;
    // Columns are chosen before anything is listed, so a bad one leaves stdout empty.
    EXPECT_EQ(column.out, "");

    // The identification is that of a real provider, which just does not claim a plain folder; the
    // message therefore names those that do.
    Outcome provider =
        Browse({"--provider", std::string(Vyr::ProviderP2::kIdentification), tree.dir.path()});
    EXPECT_EQ(provider.status, 2);
    EXPECT_EQ(provider.err.rfind(
                  "vyr-browse: --provider: " + std::string(Vyr::ProviderP2::kIdentification) +
                      " does not claim the path; its claimants are " + kDirectoryProvider + "\n",
                  0),
              0u)
        << provider.err;
}

TEST(VyrBrowse, AProviderChosenByIdentificationLists) {
    PlainTree tree;
    Outcome run = Browse({"--json", "--provider", kDirectoryProvider, tree.dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["provider"], kDirectoryProvider);
}

TEST(VyrBrowse, ASettingsFileIsLoadedAndItsBadLinesAreNamed) {
    PlainTree tree;
    vyrtest::TempDir dir;
    const std::string settings = dir.WriteFile("settings.txt",
                                               "# widths of the workers\n"
                                               "oxumediabrowser.threads.ContentHighPriority=2\n"
                                               "no equals sign here\n");
    Outcome run = Browse({"--settings", settings, tree.dir.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the line without an equals sign counts as bad, not the one starting with "#", hence "1
    // line". It is a warning, so the run goes on and exits with 0.
    EXPECT_EQ(run.err, "vyr-browse: warning: " + settings + ": skipped 1 line without key=value\n");
}

TEST(VyrBrowse, VirtualRootsAreListedByTheirProviders) {
    struct Case {
        std::string root;
        std::string provider;
    };
    const Case cases[] = {
        {"volumes:", std::string(Vyr::MacProviderVolume::kIdentification)},
        {"networkvolumes:", std::string(Vyr::MacProviderNetworkVolume::kIdentification)},
        {"favorites:", std::string(Vyr::ProviderFavorites::kIdentification)},
        {"cloudsync:", std::string(Vyr::ProviderCloudSync::kIdentification)},
        {"googledrive:", std::string(Vyr::ProviderGoogleDrive::kIdentification)},
    };
    for (const Case& c : cases) {
        Outcome run = Browse({"--json", c.root});
        ASSERT_EQ(run.status, 0) << c.root << ": " << run.err;
        nlohmann::json doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["path"], c.root);
        EXPECT_EQ(doc["provider"], c.provider);
        EXPECT_EQ(doc["providers"][0]["score"], 100) << c.root;
        // What these roots hold depends on the machine, so only the shape of the list is checked,
        // not its entries.
        EXPECT_TRUE(doc["items"].is_array()) << c.root;
    }
}

TEST(VyrBrowse, ABadCommandLineExitsWith2AndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "vyr-browse: no PATH to list"},
        {{"--colour", "/tmp"}, "vyr-browse: unknown option \"--colour\""},
        {{"/tmp", "--columns"}, "vyr-browse: --columns needs a value"},
        {{"/tmp", "/usr"}, "vyr-browse: one PATH only"},
        {{"/tmp", "--settings", "/nonexistent/settings.txt"},
         "vyr-browse: --settings: cannot read /nonexistent/settings.txt"},
    };
    for (const Case& c : cases) {
        Outcome run = Browse(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        // A bad command line is followed by a hint that names --help, so the message is compared
        // as a prefix and the hint is looked for separately.
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(VyrBrowse, HelpPrintsTheUsageAndExits0) {
    // Help is answered before the settings, the thumbnail folder or the library are touched.
    Outcome run = Browse({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: vyr-browse", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(VyrBrowse, AFolderOfHiddenEntriesOnlySaysHowManyItLeftOut) {
    vyrtest::TempDir dir;
    dir.WriteFile(".profile");
    dir.MakeDir(".cache");
    Outcome run = Browse({dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The file and the folder both count. The note appears because no visible entry is left to
    // list.
    EXPECT_EQ(Lines(run.out).back(), "0 items (2 hidden entries left out)");
}

// The superuser reads every folder: this runs as any other user only (the
// check itself is tested against a scripted disk in folder_checks_test).
TEST(VyrBrowse, RegressionAFolderTheUserMayNotReadExits1AndSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every folder";
    vyrtest::TempDir dir;
    const std::string closed = dir.MakeDir("closed");
    dir.WriteFile("closed/clip.mov");
    // No access at all, then write and search without read, then read and write without search.
    // Listing a folder's entries takes both read and search access, so each mode must be refused.
    for (mode_t mode : {mode_t(0), mode_t(0300), mode_t(0600)}) {
        SCOPED_TRACE(mode);
        chmod(closed.c_str(), mode);
        Outcome run = Browse({closed});
        // The mode is restored before the checks, so that the next round and the removal of the
        // tree find an accessible folder.
        chmod(closed.c_str(), 0700);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "vyr-browse: cannot read " + closed + ": permission denied\n");
        EXPECT_EQ(run.out, "");
    }
}

// A path exists only as typed: a folder named in another letter case is
// none, so nothing lists it as an empty folder.
TEST(VyrBrowse, RegressionAFolderTypedInAnotherCaseIsClaimedByNobody) {
    vyrtest::TempDir dir;
    dir.WriteFile("t0/clip.mov");
    // On a disk that ignores letter case the system itself would open "t0" for this path, so the
    // refusal cannot be left to the disk.
    Outcome run = Browse({dir / "T0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vyr-browse: no provider claims " + dir / "T0" + "\n");
    // A slash at the end is accepted, which shows that only the letter case made the first run
    // fail.
    Outcome slash = Browse({dir / "t0/"});
    ASSERT_EQ(slash.status, 0) << slash.err;
    EXPECT_EQ(Lines(slash.out).back(), "1 item");
}

// A typed path is shown as the folder it names, the one whose rows follow.
TEST(VyrBrowse, ATypedPathIsShownAsTheFolderItNames) {
    vyrtest::TempDir dir;
    dir.WriteFile("card/clip.mov");
    dir.MakeDir("other");
    const std::string card = dir / "card";
    // A dot at the end, a detour through a sibling that exists, and a mix of dots and a doubled
    // slash all name the same folder.
    for (const std::string& typed : {card + "/.", dir / "other/../card", dir / "./card//."}) {
        SCOPED_TRACE(typed);
        Outcome table = Browse({typed});
        ASSERT_EQ(table.status, 0) << table.err;
        const std::vector<std::string> lines = Lines(table.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "path: " + card);
        EXPECT_EQ(lines.back(), "1 item");
        Outcome json = Browse({"--json", typed});
        ASSERT_EQ(json.status, 0) << json.err;
        const nlohmann::json doc = nlohmann::json::parse(json.out);
        EXPECT_EQ(doc["path"], card);
        ASSERT_EQ(doc["items"].size(), 1u);
        // The rows must be built on the tidied path too, not on the one typed.
        EXPECT_EQ(doc["items"][0]["fields"]["Path"], card + "/clip.mov");
    }
}

TEST(VyrBrowse, APathNothingClaimsExits1AndSaysSo) {
    // No provider of the library claims the collaboration-server list.
    Outcome run = Browse({"ubservers:"});
    EXPECT_EQ(run.status, 1);
    // The command line itself is well formed, so this exits with 1 and not 2, and the exact
    // comparison shows that no hint about --help follows.
    EXPECT_EQ(run.err, "vyr-browse: no provider claims ubservers:\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
