/*
 * Checks folder listings by handing them catalogue batches whose entries, statuses and change
 * flags the test chooses, and by running them on real folders in temporary trees. A scripted
 * catalogue is never passed to the listing: constructing it is what puts it in the listing's way,
 * so it must exist before the call, and its counters then tell how often the folder was opened and
 * read. The real-folder tests compare rows with what the system calls report, or use a read hook
 * to change the folder in the middle of a listing. Both the provider's rows and their UTF-16 form
 * are covered.
 */
#include "providers/filesystem/catalog_listing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "framework/provider_wrapper.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/trace.h"
#include "platform/xmp/xmp_testing.h"
#include "providers/filesystem/mac_directory_columns.h"
#include "tests/support/catalogue_tree.h"
#include "tests/support/content_rows.h"
#include "tests/support/scripted_catalog.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using CoreServices::afpAccessDenied;
using CoreServices::errFSNoMoreItems;
using CoreServices::ioErr;
using Vyr::ListCatalogFolder;
using Vyr::ListCatalogFolderInDeliveredForm;
using Vyr::ProviderContentMap;
using Vyr::ProviderWrapper;
using vyrtest::ScriptedBatch;
using vyrtest::ScriptedCatalog;

const std::set<std::string> kNameAndPath = {"Name", "Path"};

using vyrtest::KeysOf;

// Uses at() for row and column, so a missing one throws and fails the test instead of quietly
// adding an empty row.
std::string PathOf(const ProviderContentMap& rows, const std::string& key) {
    return rows.at(key).at("Path").get<std::string>();
}

// Numbers start at 100 so that all names have three digits and sort as text in number order: a
// count of 3 with the prefix f gives f100, f101, f102. This holds for up to 900 names.
std::vector<std::u16string> Numbered(const char16_t* prefix, int count) {
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + oxucore::string::ASCIIToUTF16(std::to_string(100 + i)));
    return names;
}

TEST(CatalogListingTest, AnAbortAfterTwoBatchesGivesAnEmptyListing) {
    // Ten names in batches of three make four batches, so the abort falls in the middle and two
    // batches stay unread.
    ScriptedCatalog catalog({ScriptedCatalog::Files(Numbered(u"f", 10), 3)});
    // The callback looks at the catalogue's own counter and so turns true as soon as the second
    // batch has been read. The six names known by then are dropped, as a part of a folder must not
    // pass for the whole.
    const auto rows =
        ListCatalogFolder("/m", kNameAndPath, [&] { return catalog.BatchReads() >= 2; });
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(catalog.BatchReads(), 2) << "the abort is seen before the third batch";
}

TEST(CatalogListingTest, AnAbortSeenBeforeAnEntryStopsAtOnce) {
    // All ten names come in one batch, so a listing that polled between batches alone would finish
    // it and miss the abort.
    ScriptedCatalog catalog({ScriptedCatalog::Files(Numbered(u"f", 10), 10)});
    int polls = 0;
    // The first four polls answer false and the fifth true. A final count of 5 shows that the
    // listing does not ask again once it has been told to stop.
    EXPECT_TRUE(ListCatalogFolder("/m", kNameAndPath, [&] { return ++polls > 4; }).empty());
    EXPECT_EQ(polls, 5);
}

TEST(CatalogListingTest, AFolderChangedWhileReadIsListedOnceFromTheStart) {
    auto first = ScriptedCatalog::Files({u"old-a", u"old-b", u"gone", u"old-c"}, 2);
    // The change is reported with the second batch, when old-a and old-b have already become rows.
    // They have to be thrown away with the rest of that pass, or "gone" could survive next to
    // "new".
    first[1].changed = true;
    const auto second = ScriptedCatalog::Files({u"old-a", u"old-b", u"new", u"old-c"}, 2);
    ScriptedCatalog catalog({first, second});
    // An empty callback is allowed and means that nothing aborts the listing.
    const auto rows = ListCatalogFolder("/m", kNameAndPath, {});
    EXPECT_EQ(KeysOf(rows), (std::vector<std::string>{"new", "old-a", "old-b", "old-c"}));
    EXPECT_EQ(catalog.Openings(), 2);
}

// With a change flagged on all batches, no pass is ever undisturbed. Once the restarts are used up
// the listing accepts the pass it is in, so the six names still arrive; the opening count is the
// restarts plus the first opening.
TEST(CatalogListingTest, RestartsAreCappedSoAFolderWrittenAllTheTimeStillLists) {
    auto busy = ScriptedCatalog::Files(Numbered(u"f", 6), 2);
    for (auto& batch : busy) batch.changed = true;
    ScriptedCatalog catalog({busy});
    const auto rows = ListCatalogFolder("/m", kNameAndPath, {});
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(catalog.Openings(), Vyr::kMaxListingRestarts + 1);
}

TEST(CatalogListingTest, AnEntryReadTwiceKeepsItsLaterRow) {
    ScriptedBatch first{{{u"b"}, {u"a"}}};
    // The end status arrives together with a last entry, so entries must be handled before the
    // status ends the loop. Here "a" comes back as a folder after the first batch gave it as a
    // file.
    ScriptedBatch second{{{u"a", CoreServices::kFSNodeIsDirectoryMask}}, errFSNoMoreItems};
    ScriptedCatalog catalog({{first, second}});
    const auto rows = ListCatalogFolder("/m", {"Directory"}, {});
    // The catalogue delivers b before a, while the keys are expected in sorted order.
    ASSERT_EQ(KeysOf(rows), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows.at("a").at("Directory").get<std::string>(), "directory");
    EXPECT_EQ(rows.at("b").at("Directory").get<std::string>(), "");
}

// The delivered form builds its rows by a path of its own, so the rule that the later row wins is
// checked there again, against the converted provider rows.
TEST(CatalogListingTest, TheDeliveredFormOfAnEntryReadTwiceKeepsItsLaterRowToo) {
    ScriptedBatch first{{{u"b"}, {u"a"}}};
    ScriptedBatch second{{{u"a", CoreServices::kFSNodeIsDirectoryMask}}, errFSNoMoreItems};
    // The script is given twice because two listings follow and each opens the folder once.
    ScriptedCatalog catalog({{first, second}, {first, second}});
    const auto provided = ListCatalogFolder("/m", {"Name", "Directory"}, {});
    const auto delivered = ListCatalogFolderInDeliveredForm("/m", {"Name", "Directory"}, {});
    EXPECT_EQ(delivered, ProviderWrapper::ConvertContentsToUTF16(provided));
    EXPECT_EQ(delivered.at(u"a").at(u"Directory"), any_value_t(UTF16String(u"directory")));
}

TEST(CatalogListingTest, AFailedReopeningGivesAnEmptyListing) {
    auto first = ScriptedCatalog::Files(Numbered(u"f", 4), 2);
    // The change forces a second opening, which then fails. The rows f100 and f101 from the first
    // pass are not handed out as a substitute, since they are known to be out of date.
    first[1].changed = true;
    ScriptedCatalog catalog({first});
    catalog.FailOpening(1);
    EXPECT_TRUE(ListCatalogFolder("/m", kNameAndPath, {}).empty());
}

TEST(CatalogListingTest, AccessDeniedEndsAtOnceKeepingEarlierRowsAndIsTraced) {
    auto batches = ScriptedCatalog::Files(Numbered(u"f", 6), 2);
    // The refused batch still carries f102 and f103, yet neither becomes a row. This differs from
    // an ordinary read error, whose entries are kept.
    batches[1].status = afpAccessDenied;
    ScriptedCatalog catalog({batches});
    // The capture has to be in place before the listing runs, as it is the listing that writes the
    // trace.
    oxucore::debug::TraceCapture trace;
    const auto rows = ListCatalogFolder("/m", kNameAndPath, {});
    EXPECT_EQ(KeysOf(rows), (std::vector<std::string>{"f100", "f101"}));
    // The trace carries the status as a number; -5000 is the value of afpAccessDenied.
    EXPECT_TRUE(trace.Contains("MacProviderDirectory", "-5000"));
}

TEST(CatalogListingTest, AReadErrorKeepsTheRowsReadWithoutStaleOnesAndIsNoSilentSuccess) {
    std::vector<ScriptedBatch> batches = ScriptedCatalog::Files(Numbered(u"f", 4), 2);
    batches[1].status = ioErr;
    // The failing batch returns one entry where the batch before it returned two. The row f102 is
    // kept, but whatever the second slot still holds from the earlier read must not be taken for
    // an entry.
    batches[1].entries.resize(1);
    ScriptedCatalog catalog({batches});
    oxucore::debug::TraceCapture trace;
    const auto rows = ListCatalogFolder("/m", kNameAndPath, {});
    EXPECT_EQ(KeysOf(rows), (std::vector<std::string>{"f100", "f101", "f102"}));
    EXPECT_TRUE(trace.Contains("MacProviderDirectory", "listing ended early"));
    // Two reads mean that the error ended the loop and no third read was tried.
    EXPECT_EQ(catalog.BatchReads(), 2);
}

// One folder path and the keys it should give when the same set of names is found in it.
struct SkipCase {
    const char* folder;
    std::vector<std::string> keys;
};

TEST(CatalogListingTest, RootLikeFoldersHideSystemEntriesAndAllHideDotNames) {
    // Next to the system names stand near misses: USR differs from usr in case alone, and bins
    // merely begins with bin. The name .hidden is in neither expected list, so it must vanish from
    // all folders.
    const std::vector<std::u16string> names = {
        u"usr",     u"bin",   u"Volumes", u"automount", u"cores",
        u"etc",     u"net",   u"home",    u"opt",       u"private",
        u"sbin",    u"sw",    u"tmp",     u"var",       u"Backups.backupdb",
        u".hidden", u"Users", u"USR",     u"bins"};
    const std::vector<std::string> all = {"Backups.backupdb",
                                          "USR",
                                          "Users",
                                          "Volumes",
                                          "automount",
                                          "bin",
                                          "bins",
                                          "cores",
                                          "etc",
                                          "home",
                                          "net",
                                          "opt",
                                          "private",
                                          "sbin",
                                          "sw",
                                          "tmp",
                                          "usr",
                                          "var"};
    // What is left where system names are hidden. USR and bins remain because names are matched
    // whole and with their case.
    const std::vector<std::string> rootLike = {"USR", "Users", "bins"};
    // The decision rests on the text of the path: the root, or "/Volumes/" followed by no further
    // slash. So "/Volumes/" counts as root-like with an empty disk name, while "/Volumes" has no
    // second slash and "/Volumes/Disk/" has one too many.
    const SkipCase cases[] = {
        {"/", rootLike},   {"/Volumes/Disk", rootLike}, {"/Volumes/", rootLike}, {"/usr", all},
        {"/Volumes", all}, {"/Volumes/Disk/Sub", all},  {"/Volumes/Disk/", all},
    };
    for (const auto& c : cases) {
        // A new catalogue per case gives the listing a fresh start, and a batch size of 64 takes
        // all 19 names at once.
        ScriptedCatalog catalog({ScriptedCatalog::Files(names, 64)});
        EXPECT_EQ(KeysOf(ListCatalogFolder(c.folder, kNameAndPath, {})), c.keys) << c.folder;
    }
}

TEST(CatalogListingTest, ASlashInACatalogueNameShowsAsAColon) {
    // A catalogue name may contain a slash, which in a POSIX path would split it into two
    // components. The colon stands in for it both in the key and in the Path, so the two keep
    // matching.
    ScriptedCatalog catalog({ScriptedCatalog::Files({u"a/b"}, 64)});
    const auto rows = ListCatalogFolder("/m", kNameAndPath, {});
    ASSERT_EQ(KeysOf(rows), std::vector<std::string>{"a:b"});
    EXPECT_EQ(PathOf(rows, "a:b"), "/m/a:b");
}

TEST(CatalogListingTest, ARealTreeListsEveryVisibleEntryKeyedByName) {
    vyrtest::CatalogueTree tree;
    const auto rows = ListCatalogFolder(tree.path(), {"Name", "Path", "Directory", "20", "12"}, {});
    EXPECT_EQ(KeysOf(rows), tree.VisibleNames());
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        struct stat st {};
        // Uses lstat so that a link is compared as itself; stat would describe the target and
        // would fail on the dangling link.
        ASSERT_EQ(lstat((tree / name).c_str(), &st), 0) << "the Path reopens the entry";
        EXPECT_EQ(PathOf(rows, name), tree / name);
        EXPECT_EQ(row.at("Directory").get<std::string>(), S_ISDIR(st.st_mode) ? "directory" : "");
        // Column 12 shows the low 32 bits of the inode number: an inode of 4294967297 would appear
        // as 1. Without the cast the test would fail on volumes with larger numbers.
        EXPECT_EQ(row.at("12").get<std::string>(), std::to_string(uint32_t(st.st_ino)));
    }
    EXPECT_EQ(rows.at("pipe").at("20").get<std::string>(), "named pipe");
    EXPECT_EQ(rows.at("sock").at("20").get<std::string>(), "socket");
    // Both links are reported as links whatever they point to, so a link to a folder also has an
    // empty Directory column.
    EXPECT_EQ(rows.at("link-to-folder").at("20").get<std::string>(), "symbolic link");
    EXPECT_EQ(rows.at("dangling").at("20").get<std::string>(), "symbolic link");
}

TEST(CatalogListingTest, AccessColumnsShowWhatTheKernelAllows) {
    vyrtest::CatalogueTree tree;
    const auto rows = ListCatalogFolder(tree.path(), {"26", "27", "28", "76"}, {});
    // Without this check an empty listing would skip the loop and pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        const std::string path = tree / name;
        const auto allowed = [&](int mode) {
            // AT_EACCESS asks for the effective user, so the expected values fit whoever runs the
            // tests. Links are followed here: the dangling one allows nothing, and its three
            // access columns must be empty.
            return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
        };
        EXPECT_EQ(row.at("26").get<std::string>(), allowed(R_OK) ? "read" : "");
        EXPECT_EQ(row.at("27").get<std::string>(), allowed(W_OK) ? "write" : "");
        EXPECT_EQ(row.at("28").get<std::string>(), allowed(X_OK) ? "execute" : "");
        // Column 76 is the reverse of column 27: it has text exactly when writing is not allowed.
        EXPECT_EQ(row.at("76").get<std::string>(), allowed(W_OK) ? "" : "no-make-changes");
    }
}

// Rows built in the delivered form are the wrapper's conversion of the
// provider's rows, key for key and value for value (types included), for
// every column of a tree with odd names, special files, a sidecar and a
// locked project.
TEST(CatalogListingTest, TheDeliveredFormIsTheConvertedProviderListingForEveryColumn) {
    vyrtest::XercesSession xerces;
    vyrtest::CatalogueTree tree;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(tree / name, std::ios::binary) << text;
    };
    write("clip.xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"S\" xmpDM:tapeName=\"T\""));
    write("Edit.stvproj", "");
    write("Edit.stvlock", "ana@edit-1");
    std::set<std::string> all;
    // Taking the keys from the column table brings a newly added column into this test by itself.
    for (const auto& column : Vyr::kMacDirectoryColumns) all.insert(column.key);
    // The first listing reads every file, which may move its access date.
    ListCatalogFolder(tree.path(), all, {});
    const auto delivered = ListCatalogFolderInDeliveredForm(tree.path(), all, {});
    const auto converted =
        ProviderWrapper::ConvertContentsToUTF16(ListCatalogFolder(tree.path(), all, {}));
    // Equal sizes, and each converted row found again, together make the two maps equal. Going row
    // by row names the entry that differs.
    ASSERT_EQ(delivered.size(), converted.size());
    for (const auto& [key, row] : converted) {
        SCOPED_TRACE(oxucore::string::UTF16to8(key));
        ASSERT_EQ(delivered.count(key), 1u);
        EXPECT_EQ(delivered.at(key), row);
    }
    // Equality alone would also hold if both forms left these columns empty, so fixed values are
    // checked too. The scene and tape name of clip.mov come from clip.xmp, and the lock text of
    // Edit.stvproj from Edit.stvlock, matched by the name before the extension.
    EXPECT_EQ(delivered.at(u"clip.mov").at(u"81"), any_value_t(UTF16String(u"S")));
    EXPECT_EQ(delivered.at(u"clip.mov").at(u"79"), any_value_t(UTF16String(u"T")));
    EXPECT_EQ(delivered.at(u"Edit.stvproj").at(u"84"),
              any_value_t(UTF16String(u"Locked by ana@edit-1")));
}

TEST(CatalogListingTest, NoFolderAndNoPathGiveEmptyListings) {
    vyrtest::CatalogueTree tree;
    EXPECT_TRUE(ListCatalogFolder(tree / "clip.mov", kNameAndPath, {}).empty());
    EXPECT_TRUE(ListCatalogFolder(tree / "missing", kNameAndPath, {}).empty());
    // A FIFO has to be turned down without waiting for a writer, or the test would hang here.
    EXPECT_TRUE(ListCatalogFolder(tree / "pipe", kNameAndPath, {}).empty());
    EXPECT_TRUE(ListCatalogFolder("", kNameAndPath, {}).empty());
}

TEST(CatalogListingTest, AllColumnsOfATreeWithAFifoNeverBlock) {
    vyrtest::CatalogueTree tree;
    std::set<std::string> all;
    for (const auto& column : Vyr::kMacDirectoryColumns) all.insert(column.key);
    // Runs on its own thread so that a listing stuck in open() can be noticed and reported.
    auto listing =
        std::async(std::launch::async, [&] { return ListCatalogFolder(tree.path(), all, {}); });
    if (listing.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Must come before FAIL, which returns from the test: the destructor of a future from
        // std::async waits for its thread. Opening the FIFO for reading and writing supplies the
        // missing writer, and closing it again gives the reader its end of file.
        close(open((tree / "pipe").c_str(), O_RDWR | O_NONBLOCK));
        FAIL() << "the listing blocked on the FIFO";
    }
    const auto rows = listing.get();
    ASSERT_EQ(rows.count("pipe"), 1u);
    EXPECT_EQ(rows.at("pipe").size(), all.size() - 1) << "every column but ExtraPath";
}

// The rows of a listing describe one state of the folder: a sidecar written
// while the folder is read (after the folder's names were read for the first
// rows' sidecars) restarts the listing, whose rows then show it, whether or
// not the caller keeps one read of each folder.
TEST(CatalogListingTest, ASidecarWrittenWhileAFolderIsListedShowsInItsRow) {
    vyrtest::XercesSession xerces;
    for (const bool scoped : {true, false}) {
        vyrtest::TempDir dir;
        for (int i = 100; i < 300; ++i)
            dir.WriteFile("clip" + std::to_string(i) + ".mov", "frames");
        // An old folder time makes the later write certain to move it; a time from just now could
        // fall into the same clock tick and hide the change.
        std::filesystem::last_write_time(dir.path(), std::filesystem::file_time_type());
        int opened = 0;
        XMPTesting::SetReadHook(
            [&](std::string_view operation, std::string_view, std::string_view) {
                // The counter moves on OpenFile alone, because the test before it short-circuits.
                // Comparing with 2 writes the sidecar once, so the restarted pass finds a folder
                // that no longer changes.
                if (operation == "OpenFile" && ++opened == 2)
                    dir.WriteFile("clip250.xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"late\""));
            });
        std::optional<oxucore::filesupport::FolderReadScope> scope;
        if (scoped) scope.emplace();
        const auto rows = ListCatalogFolder(dir.path(), {"Name", "81"}, {});
        // The hook refers to opened and dir, which end with this round of the loop, so it is
        // removed before any check can leave the test.
        XMPTesting::SetReadHook({});
        // The 200 clips plus the sidecar, which is an entry of the folder itself.
        EXPECT_EQ(rows.size(), 201u) << scoped;
        ASSERT_EQ(rows.count("clip250.mov"), 1u) << scoped;
        EXPECT_EQ(rows.at("clip250.mov").at("81").get<std::string>(), "late") << scoped;
        EXPECT_EQ(rows.at("clip100.mov").at("81").get<std::string>(), "") << scoped;
    }
}

// A folder's time may stay as it was when a name is added (FAT keeps it to
// 2 s, tools set it back): a sidecar written after one listing shows in the
// next, whether the folder's time was old or the moment of the first listing.
TEST(CatalogListingTest, ASidecarWrittenWhileTheFolderTimeStaysShowsInTheNextListing) {
    vyrtest::XercesSession xerces;
    for (const bool timeNow : {false, true}) {
        vyrtest::TempDir dir;
        dir.WriteFile("clip.mov", "frames");
        if (!timeNow)
            std::filesystem::last_write_time(dir.path(), std::filesystem::file_time_type());
        struct stat folder {};
        // The times are taken before the first listing and the new sidecar, so that they can be
        // put back exactly.
        ASSERT_EQ(::stat(dir.path().c_str(), &folder), 0);
        const struct timespec times[2] = {folder.st_atim, folder.st_mtim};
        const auto first = ListCatalogFolder(dir.path(), {"Name", "81"}, {});
        ASSERT_EQ(first.count("clip.mov"), 1u) << timeNow;
        EXPECT_EQ(first.at("clip.mov").at("81").get<std::string>(), "") << timeNow;
        dir.WriteFile("clip.xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"late\""));
        // Writing the sidecar moved the folder's modification time; this sets it back, so that a
        // reader comparing that time alone would believe nothing was added.
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.path().c_str(), times, 0), 0);
        const auto second = ListCatalogFolder(dir.path(), {"Name", "81"}, {});
        ASSERT_EQ(second.count("clip.mov"), 1u) << timeNow;
        EXPECT_EQ(second.at("clip.mov").at("81").get<std::string>(), "late") << timeNow;
    }
}

// A folder renamed away while it is listed, another renamed into its place:
// the rows and their sidecars come from one folder, the one now at the path.
TEST(CatalogListingTest, AFolderReplacedWhileItIsListedIsListedAgainWhole) {
    vyrtest::XercesSession xerces;
    vyrtest::TempDir dir;
    for (int i = 100; i < 300; ++i) {
        const std::string clip = "clip" + std::to_string(i);
        dir.WriteFile("shown/" + clip + ".mov", "frames");
        dir.WriteFile("other/" + clip + ".mov", "frames");
        // Both folders hold the same clip names, so a mixed listing would not show in the clips'
        // keys. It shows in column 81, which has a value for the clips of the second folder alone.
        dir.WriteFile("other/" + clip + ".xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"other\""));
    }
    const std::string shown = dir / "shown";
    std::filesystem::last_write_time(shown, std::filesystem::file_time_type());
    int opened = 0;
    XMPTesting::SetReadHook([&](std::string_view operation, std::string_view, std::string_view) {
        if (operation != "OpenFile" || ++opened != 2) return;
        // The first folder has to move away before the second takes its name, since a rename onto
        // a folder that is not empty fails.
        std::filesystem::rename(shown, dir / "shown.old");
        std::filesystem::rename(dir / "other", shown);
    });
    const auto rows = ListCatalogFolder(shown, {"Name", "81"}, {});
    XMPTesting::SetReadHook({});
    // 200 clips and 200 sidecars. The folder listed at first had no sidecars, so a smaller number
    // means that rows of that folder were kept.
    EXPECT_EQ(rows.size(), 400u) << "the clips and sidecars of the folder now there";
    for (int i = 100; i < 300; ++i) {
        const std::string clip = "clip" + std::to_string(i) + ".mov";
        ASSERT_EQ(rows.count(clip), 1u) << clip;
        EXPECT_EQ(rows.at(clip).at("81").get<std::string>(), "other") << clip;
    }
}

}  // namespace
