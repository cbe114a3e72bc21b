#include "platform/kel/directory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_access.h"
#include "platform/oxucore/file_system.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

using Kel::Directory;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
namespace fsys = oxucore::filesupport;

std::vector<std::string> Narrow(const std::vector<UTF16String>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(UTF16to8(p));
    return out;
}

std::vector<std::string> Narrow(const std::vector<Directory>& folders) {
    std::vector<std::string> out;
    for (const auto& d : folders) out.push_back(UTF16to8(d.GetPath()));
    return out;
}

void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
}

// A folder with every kind of entry a listing meets.
class DirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_.WriteFile("b.mov", "12345");
        dir_.WriteFile("a.MXF");
        dir_.WriteFile(".hidden");
        dir_.MakeDir("sub/deeper");
        dir_.WriteFile("sub/c.mxf");
        dir_.WriteFile("sub/deeper/d.mxf");
        dir_.MakeDir(".hiddendir");
        ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
        MakeSocket(dir_ / "sock");
        std::filesystem::create_symlink(dir_ / "b.mov", dir_ / "link-to-file");
        std::filesystem::create_symlink(dir_ / "sub", dir_ / "link-to-dir");
        std::filesystem::create_symlink(dir_ / "fifo", dir_ / "link-to-fifo");
        std::filesystem::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    }

    std::string Path(const std::string& leaf) const { return dir_ / leaf; }

    vyrtest::TempDir dir_;
};

TEST_F(DirectoryTest, MoveRenamesAFolderAndNeverReplaces) {
    dir_.MakeDir("taken/inside");
    const struct {
        std::string from, to;
        int32_t result;
    } cases[] = {
        {"sub", "taken", Kel::kFileFailed},      // exists, even as a folder
        {"b.mov", "moved", Kel::kFileNotFound},  // not a folder
        {"gone", "moved", Kel::kFileNotFound},
        {"sub", "sub/deeper/into-itself", Kel::kFileFailed},
        {"sub", "taken/inside/sub", Kel::kFileSuccess},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kel::Directory::Move(UTF8to16(Path(c.from)), UTF8to16(Path(c.to))), c.result)
            << c.from << " -> " << c.to;
    EXPECT_TRUE(std::filesystem::exists(Path("taken/inside/sub/deeper/d.mxf")));
    EXPECT_EQ(Kel::Directory::Move(UTF8to16(Path("taken")), u"relative"), Kel::kFileFailed);
}

TEST_F(DirectoryTest, ListsFilesAndFoldersAndSkipsFifosSocketsAndDanglingLinks) {
    std::vector<UTF16String> files;
    std::vector<Directory> folders;
    Directory::ConstructDirectory(UTF8to16(dir_.path()))
        .GetContainedFileAndDirectoryPaths(files, folders, false, Directory::kUnlimitedDepth, {});
    EXPECT_EQ(Narrow(files), (std::vector<std::string>{Path(".hidden"), Path("a.MXF"),
                                                       Path("b.mov"), Path("link-to-file")}));
    EXPECT_EQ(Narrow(folders),
              (std::vector<std::string>{Path(".hiddendir"), Path("link-to-dir"), Path("sub")}));
}

// The companion rule takes an entry the read typed as a plain file as it
// is; an entry that is a link must never pass for one.
TEST_F(DirectoryTest, AFolderReadTellsWhichEntriesMayBeLinks) {
    std::vector<fsys::DirectoryEntry> entries;
    ASSERT_EQ(fsys::MakePosixFileSystem()->List(dir_.path(), entries, {}), 0);
    std::vector<std::string> mayBeLinks;
    for (const fsys::DirectoryEntry& entry : entries)
        if (entry.mayBeLink) mayBeLinks.push_back(entry.name);
    // tmpfs and the common disk file systems type every entry as they list it.
    EXPECT_EQ(mayBeLinks, (std::vector<std::string>{"dangling", "link-to-dir", "link-to-fifo",
                                                    "link-to-file"}));
}

TEST_F(DirectoryTest, AppendsToWhatTheOutputsHold) {
    std::vector<UTF16String> paths = {u"/kept"};
    Directory::ConstructDirectory(UTF8to16(Path("sub"))).GetContainedPaths(paths, false);
    EXPECT_EQ(Narrow(paths),
              (std::vector<std::string>{"/kept", Path("sub/c.mxf"), Path("sub/deeper")}));
}

TEST_F(DirectoryTest, RecursiveListingHonoursDepthAndVisitsLinkedFoldersOnce) {
    std::vector<UTF16String> files;
    const auto top = Directory::ConstructDirectory(UTF8to16(dir_.path()));
    top.GetContainedFilePaths(u".mxf", files, true);
    // sub is reached directly and through link-to-dir; it is read once.
    EXPECT_EQ(Narrow(files), (std::vector<std::string>{Path("a.MXF"), Path("link-to-dir/c.mxf"),
                                                       Path("link-to-dir/deeper/d.mxf")}));
    files.clear();
    top.GetContainedFilePaths(u"MXF", files, true, 1);
    EXPECT_EQ(files.size(), 2u);  // a.MXF and one c.mxf; d.mxf lies two levels down
}

TEST_F(DirectoryTest, LinkLoopsEndTheWalk) {
    std::filesystem::create_symlink(dir_.path(), dir_ / "sub/deeper/back-to-top");
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(UTF8to16(dir_.path())).GetContainedFilePaths(files, true);
    EXPECT_EQ(std::count(files.begin(), files.end(), UTF8to16(Path("b.mov"))), 1);
}

TEST_F(DirectoryTest, CancelStopsTheListing) {
    int polls = 0;
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(UTF8to16(dir_.path()))
        .GetContainedFilePaths(files, true, Directory::kUnlimitedDepth, [&] {
            ++polls;
            return true;
        });
    EXPECT_TRUE(files.empty());
    EXPECT_GE(polls, 1);
}

TEST_F(DirectoryTest, NamesThatAreNotUTF8SurviveTheRoundTrip) {
    // Two names that a lossy conversion would both turn into "clip?.mov".
    vyrtest::TempDir other;
    for (const auto& name : {"clip\xff.mov", "clip\xfe.mov", "caf\xc3\xa9.mov"})
        other.WriteFile(name, "x");
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(UTF8to16(other.path())).GetContainedFilePaths(files, false);
    ASSERT_EQ(files.size(), 3u);
    for (const auto& f : files) {
        EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(f, true)) << UTF16to8(f);
        EXPECT_TRUE(std::filesystem::exists(UTF16to8(f)));
    }
    EXPECT_NE(files[0], files[1]);
    EXPECT_NE(std::find(files.begin(), files.end(), UTF8to16(other / "caf\xc3\xa9.mov")),
              files.end());
}

TEST_F(DirectoryTest, BadFoldersListNothing) {
    for (const std::string& bad :
         {std::string(""), std::string("relative"), Path("b.mov"), Path("fifo"), Path("missing"),
          std::string("favorites:"), Path("sub") + std::string("\0x", 2)}) {
        std::vector<UTF16String> paths;
        Directory::ConstructDirectory(UTF8to16(bad)).GetContainedPaths(paths, true);
        EXPECT_TRUE(paths.empty()) << bad;
    }
}

TEST_F(DirectoryTest, UnreadableFoldersListNothingAndAreSkippedWhenRecursive) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    ::chmod(Path("sub/deeper").c_str(), 0);
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(UTF8to16(dir_.path())).GetContainedFilePaths(u"mxf", files, true);
    EXPECT_EQ(files.size(), 2u);
    files.clear();
    Directory::ConstructDirectory(UTF8to16(Path("sub/deeper"))).GetContainedFilePaths(files, false);
    EXPECT_TRUE(files.empty());
}

// Lets every call through but makes one folder fail to list, as an
// unreadable folder does (also when the tests run as root).
class FailingListFileSystem : public fsys::ForwardingFileSystem {
  public:
    explicit FailingListFileSystem(std::string failing) : failing_(std::move(failing)) {}
    int List(const std::string& p, std::vector<fsys::DirectoryEntry>& e,
             const std::function<bool()>& c) override {
        return p == failing_ ? EACCES : ForwardingFileSystem::List(p, e, c);
    }
    int CheckReadAccess(const std::string& p) override {
        return p == failing_ ? EACCES : ForwardingFileSystem::CheckReadAccess(p);
    }

  private:
    std::string failing_;
};

TEST_F(DirectoryTest, AFolderThatFailsToListIsSkipped) {
    fsys::SetFileSystem(std::make_shared<FailingListFileSystem>(Path("sub/deeper")));
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(UTF8to16(Path("sub"))).GetContainedFilePaths(files, true);
    fsys::ResetFileSystem();
    EXPECT_EQ(Narrow(files), (std::vector<std::string>{Path("sub/c.mxf")}));
}

TEST_F(DirectoryTest, ReadAccess) {
    EXPECT_TRUE(fsys::HasReadAccess(Path("b.mov")));
    EXPECT_FALSE(fsys::HasReadAccess(Path("missing")));
    EXPECT_FALSE(fsys::HasReadAccess("volumes:"));
    EXPECT_FALSE(fsys::HasReadAccess(""));
    fsys::SetFileSystem(std::make_shared<FailingListFileSystem>(Path("sub")));
    EXPECT_FALSE(fsys::HasReadAccess(Path("sub")));
    fsys::ResetFileSystem();
}

TEST_F(DirectoryTest, SearchAccess) {
    EXPECT_TRUE(fsys::HasSearchAccess(Path("sub")));
    EXPECT_FALSE(fsys::HasSearchAccess(Path("missing")));
    EXPECT_FALSE(fsys::HasSearchAccess("volumes:"));
    EXPECT_FALSE(fsys::HasSearchAccess(""));
    if (::geteuid() == 0) return;  // the superuser searches any folder
    ::chmod(Path("sub").c_str(), 0600);
    const bool searchable = fsys::HasSearchAccess(Path("sub"));
    ::chmod(Path("sub").c_str(), 0700);
    EXPECT_FALSE(searchable);
}

TEST_F(DirectoryTest, FixedNamesAreFoundWhateverTheirCaseAndAnswerTheOnDiskName) {
    dir_.WriteFile("card/Contents/Clip/0001AB.XML");
    const UTF16String asked = UTF8to16(Path("card/CONTENTS/CLIP"));
    EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(asked, false));
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(asked, true));
    EXPECT_TRUE(Kel::PathUtils::IsDirectory(asked));
    EXPECT_TRUE(Directory::IsDirectory(asked));
    EXPECT_EQ(UTF16to8(Kel::PathUtils::GetOnDiskPath(asked)), Path("card/Contents/Clip"));
    std::vector<UTF16String> files;
    Directory::ConstructDirectory(asked).GetContainedFilePaths(u".xml", files, false);
    EXPECT_EQ(Narrow(files), (std::vector<std::string>{Path("card/Contents/Clip/0001AB.XML")}));
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/CONTENTS/VIDEO"))));
}

TEST_F(DirectoryTest, APathHandedInExistsOnlyAsTyped) {
    dir_.WriteFile("t0/clip.mov");
    dir_.MakeDir("Card/Contents");
    struct Case {
        const char* relative;
        bool exists, directory;
    };
    for (const Case& c : {Case{"t0", true, true}, Case{"t0/", true, true},
                          Case{"t0/clip.mov", true, false}, Case{"T0", false, false},
                          Case{"T0/clip.mov", false, false}, Case{"t0/CLIP.MOV", false, false},
                          Case{"card/Contents", false, false}, Case{"Card/CONTENTS", false, false},
                          Case{"link-to-dir", true, true}, Case{"dangling", false, false},
                          Case{"fifo", true, false}, Case{"missing", false, false}}) {
        const UTF16String path = UTF8to16(Path(c.relative));
        EXPECT_EQ(Kel::PathUtils::ExistsAsTyped(path), c.exists) << c.relative;
        EXPECT_EQ(Kel::PathUtils::IsDirectoryAsTyped(path), c.directory) << c.relative;
    }
    for (const UTF16String& invalid :
         {UTF16String(), UTF16String(u"favorites:"), UTF16String(u"relative")}) {
        EXPECT_FALSE(Kel::PathUtils::ExistsAsTyped(invalid));
        EXPECT_FALSE(Kel::PathUtils::IsDirectoryAsTyped(invalid));
    }
    // The lookups below a path still ignore case.
    EXPECT_TRUE(Kel::PathUtils::IsDirectory(UTF8to16(Path("Card/CONTENTS"))));
}

TEST_F(DirectoryTest, ANameAddedAfterALookupIsFoundIgnoringCase) {
    dir_.MakeDir("card");
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
    dir_.WriteFile("card/index.bdm");
    EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
    std::filesystem::remove(Path("card/index.bdm"));
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
}

// With and without a scope that has read the folder, whose look-ups answer
// from that read.
TEST_F(DirectoryTest, AnExactNameWinsOverOtherCases) {
    dir_.MakeDir("card/CLIP");
    dir_.MakeDir("card/clip");
    dir_.MakeDir("card/Clip");
    for (const bool scoped : {false, true}) {
        std::optional<fsys::FolderReadScope> scope;
        if (scoped) {
            scope.emplace();
            EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/none"))));
        }
        EXPECT_EQ(UTF16to8(Kel::PathUtils::GetOnDiskPath(UTF8to16(Path("card/clip")))),
                  Path("card/clip"))
            << scoped;
        EXPECT_EQ(UTF16to8(Kel::PathUtils::GetOnDiskPath(UTF8to16(Path("card/cLIP")))),
                  Path("card/CLIP"))
            << "the smallest name among the matches; " << scoped;
        EXPECT_TRUE(Kel::PathUtils::IsDirectory(UTF8to16(Path("card/CLIP")))) << scoped;
        EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/clips")))) << scoped;
    }
}

// The fault it guards against: each claim of a provider choice asked the
// disk again for every fixed name its card has not got.
TEST_F(DirectoryTest, WithinAScopeAMissingNameOfAReadFolderCostsNoQuestionToTheDisk) {
    dir_.MakeDir("folder");
    dir_.WriteFile("folder/clip.mov");
    vyrtest::ScriptedFileSystem disk;
    fsys::FolderReadScope scope;
    fsys::FolderStatusHold hold(Path("folder"));
    EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("folder/CLIP.MOV"))));
    const int calls = disk.CallCount();
    for (const char* name : {"BDMV", "CONTENTS", "PROAV", "VIDEO", "XDROOT", "index.bdm"})
        EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("folder/") + name))) << name;
    EXPECT_EQ(disk.CallCount(), calls);
}

// The fault: each claim asked the disk again for the folder the choice is
// about, and walked from the root for each path through a fixed name the
// folder has not got.
TEST_F(DirectoryTest, WithinAScopeTheHeldFolderAndPathsThroughAMissingNameCostNoQuestion) {
    using namespace Kel::PathUtils;
    dir_.WriteFile("folder/clip.mov");
    dir_.WriteFile("folder/Sub/inner.mov");
    const std::string folder = Path("folder");
    vyrtest::ScriptedFileSystem disk;
    fsys::FolderReadScope scope;
    fsys::FolderStatusHold hold(folder);
    EXPECT_TRUE(ExistsOnDisk(UTF8to16(folder + "/CLIP.MOV")));
    const int calls = disk.CallCount();
    for (const std::string& typed : {folder, folder + "/", folder + "//"}) {
        EXPECT_TRUE(IsDirectoryAsTyped(UTF8to16(typed))) << typed;
        EXPECT_TRUE(IsDirectory(UTF8to16(typed))) << typed;
        EXPECT_EQ(UTF16to8(GetOnDiskPath(UTF8to16(typed))), typed);
    }
    for (const char* below :
         {"AVCHD/BDMV", "BPAV/", "CONTENTS/CLIPS001/INDEX.MIF", "PRIVATE/AVCHD/BDMV/index.bdm"})
        EXPECT_FALSE(ExistsOnDisk(UTF8to16(folder + "/" + below))) << below;
    EXPECT_EQ(disk.CallCount(), calls);
    // Through a name the folder has, the walk goes on on the disk.
    EXPECT_EQ(UTF16to8(GetOnDiskPath(UTF8to16(folder + "/sub/INNER.MOV"))),
              folder + "/Sub/inner.mov");
    EXPECT_FALSE(ExistsOnDisk(UTF8to16(folder + "/sub/none.mov")));
}

TEST_F(DirectoryTest, AHeldFileAskedForAsAFolderIsNoFolder) {
    using namespace Kel::PathUtils;
    const std::string file = Path("b.mov");
    fsys::FolderReadScope scope;
    fsys::FolderStatusHold hold(file);
    EXPECT_TRUE(ExistsAsTyped(UTF8to16(file)));
    EXPECT_FALSE(IsDirectoryAsTyped(UTF8to16(file)));
    EXPECT_FALSE(ExistsAsTyped(UTF8to16(file + "/")));
    EXPECT_FALSE(ExistsOnDisk(UTF8to16(file + "/")));
    EXPECT_FALSE(IsDirectory(UTF8to16(file + "/")));
}

TEST_F(DirectoryTest, DiskQueriesOnOddEntries) {
    using namespace Kel::PathUtils;
    EXPECT_TRUE(ExistsOnDisk(UTF8to16(Path("fifo"))));
    EXPECT_FALSE(IsDirectory(UTF8to16(Path("fifo"))));
    EXPECT_TRUE(IsDirectory(UTF8to16(Path("link-to-dir"))));
    EXPECT_TRUE(IsDirectory(UTF8to16(Path("sub/"))));
    EXPECT_FALSE(IsDirectory(UTF8to16(Path("b.mov/"))));
    EXPECT_FALSE(ExistsOnDisk(UTF8to16(Path("dangling"))));
    EXPECT_FALSE(ExistsOnDisk(u""));
    EXPECT_FALSE(ExistsOnDisk(u"favorites:"));
    EXPECT_FALSE(IsDirectory(u"."));
}

// A folder of `count` names ("clip0.mov", ...) and a "CONTENTS" folder,
// made up by the backend over a real empty folder so that a huge folder
// costs the test nothing; counts how often the folder is listed.
class HugeFolderFileSystem : public fsys::ForwardingFileSystem {
  public:
    HugeFolderFileSystem(std::string folder, int count) : folder_(std::move(folder)) {
        for (int i = 0; i < count; ++i)
            names_.push_back({"clip" + std::to_string(i) + ".mov", fsys::EntryType::kFile});
        names_.push_back({"CONTENTS", fsys::EntryType::kDirectory});
        std::sort(names_.begin(), names_.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
    }
    int Status(const std::string& p, fsys::FileStatus& s) override {
        const std::string prefix = folder_ + "/";
        if (p.compare(0, prefix.size(), prefix) != 0) return ForwardingFileSystem::Status(p, s);
        const std::string name = p.substr(prefix.size());
        const auto it =
            std::lower_bound(names_.begin(), names_.end(), name,
                             [](const auto& e, const std::string& n) { return e.name < n; });
        if (it == names_.end() || it->name != name) return ENOENT;
        s = fsys::FileStatus{};
        s.type = it->type;
        return 0;
    }
    int List(const std::string& p, std::vector<fsys::DirectoryEntry>& e,
             const std::function<bool()>& c) override {
        if (p != folder_) return ForwardingFileSystem::List(p, e, c);
        ++listings;
        e = names_;
        return 0;
    }

    std::atomic<int> listings{0};

  private:
    const std::string folder_;
    std::vector<fsys::DirectoryEntry> names_;
};

// The fault: above 50,000 names the folder's index was refused, so every
// case-blind look-up read and folded the whole folder again (a listing with
// two sidecar look-ups per entry grew with the square of its size).
TEST_F(DirectoryTest, AHugeFolderIsReadOnceForAScopesListingAndLookUps) {
    const std::string folder = Path("huge");
    dir_.MakeDir("huge");
    const auto disk = std::make_shared<HugeFolderFileSystem>(folder, 60'000);
    fsys::SetFileSystem(disk);
    {
        fsys::FolderReadScope scope;
        std::vector<UTF16String> files;
        std::vector<Directory> folders;
        Directory::ConstructDirectory(UTF8to16(folder))
            .GetContainedFileAndDirectoryPaths(files, folders, false);
        EXPECT_EQ(files.size(), 60'000u);
        EXPECT_EQ(Narrow(folders), (std::vector<std::string>{folder + "/CONTENTS"}));
        fsys::FolderReadScope nested;
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(UTF16to8(Kel::PathUtils::GetOnDiskPath(UTF8to16(folder + "/Contents"))),
                      folder + "/CONTENTS");
            const std::string clip = "/CLIP" + std::to_string(i * 599) + ".MOV";
            EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(UTF8to16(folder + clip)));
            EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(folder + "/clip1.xmp")));
        }
        EXPECT_EQ(disk->listings, 1);
    }
    // The scope has gone and kept nothing beyond itself; outside any scope the
    // folder, whatever its size, is read once more for all the look-ups.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(UTF8to16(folder + "/contents")));
        EXPECT_TRUE(
            Kel::PathUtils::ExistsOnDisk(UTF8to16(folder + "/CLIP" + std::to_string(i) + ".MOV")));
    }
    EXPECT_EQ(disk->listings, 2);
    fsys::ResetFileSystem();
}

TEST_F(DirectoryTest, WithinAScopeAChangedFolderIsReadAgain) {
    dir_.MakeDir("card");
    fsys::FolderReadScope scope;
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
    dir_.WriteFile("card/index.bdm");
    EXPECT_TRUE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
    std::filesystem::remove(Path("card/index.bdm"));
    EXPECT_FALSE(Kel::PathUtils::ExistsOnDisk(UTF8to16(Path("card/INDEX.BDM"))));
}

// Counts how often one folder's status is asked and how often it is listed.
class CountingFolderFileSystem : public fsys::ForwardingFileSystem {
  public:
    explicit CountingFolderFileSystem(std::string folder) : folder_(std::move(folder)) {}
    int Status(const std::string& p, fsys::FileStatus& s) override {
        if (p == folder_) ++statuses;
        return ForwardingFileSystem::Status(p, s);
    }
    int List(const std::string& p, std::vector<fsys::DirectoryEntry>& e,
             const std::function<bool()>& c) override {
        if (p == folder_) ++listings;
        return ForwardingFileSystem::List(p, e, c);
    }

    int statuses = 0;
    int listings = 0;

  private:
    const std::string folder_;
};

// A folder's time set far back, so that any change to it moves the time
// whatever the grain of the clock.
void MakeOld(const std::string& folder) {
    std::filesystem::last_write_time(folder, std::filesystem::file_time_type());
}

TEST_F(DirectoryTest, LeafInFolderTellsWhatALookUpCouldFind) {
    dir_.WriteFile("card/CLIP.MXF");
    dir_.WriteFile("card/clip.xmp");
    std::filesystem::create_symlink("nowhere", Path("card/gone.xmp"));
    using fsys::LeafMatch;
    const std::pair<std::string, LeafMatch> cases[] = {
        {Path("card/CLIP.MXF"), LeafMatch::kExact},
        {Path("card/clip.mxf"), LeafMatch::kOtherCase},
        {Path("card/Clip.Xmp"), LeafMatch::kOtherCase},
        {Path("card/clip.xmp"), LeafMatch::kExact},
        {Path("card/clip.mxf.xmp"), LeafMatch::kNone},
        {Path("card/gone.xmp"), LeafMatch::kExact},  // listed, though nothing opens
        {Path("fifo"), LeafMatch::kExact},
        {"card/clip.xmp", LeafMatch::kNone},  // no disk path: nothing is found
        {Path("card//clip.xmp"), LeafMatch::kUnknown},
        {Path("card/./clip.xmp"), LeafMatch::kUnknown},
        {Path("missing/clip.xmp"), LeafMatch::kUnknown},
        {Path("b.mov/clip.xmp"), LeafMatch::kUnknown},
    };
    for (const auto& [path, match] : cases) EXPECT_EQ(fsys::LeafInFolder(path), match) << path;
}

// Within a hold the look-ups of names in the folder ask its status once and
// answer from the folder's one read; a name added meanwhile shows in the next
// hold, and without a hold every look-up asks the folder's status again.
TEST_F(DirectoryTest, AFolderStatusHoldReadsTheFolderOnceAndAChangeShowsInTheNext) {
    dir_.WriteFile("card/CLIP1.MXF");
    const std::string card = Path("card");
    MakeOld(card);
    const auto disk = std::make_shared<CountingFolderFileSystem>(card);
    fsys::SetFileSystem(disk);
    fsys::FolderReadScope scope;
    {
        fsys::FolderStatusHold batch(card + "/");
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.mxf"), fsys::LeafMatch::kOtherCase);
            EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.xmp"), fsys::LeafMatch::kNone);
            EXPECT_EQ(fsys::ResolveOnDisk(card + "/Clip1.mxf"), card + "/CLIP1.MXF");
        }
        EXPECT_EQ(disk->statuses, 1);
        EXPECT_EQ(disk->listings, 1);
        dir_.WriteFile("card/clip1.xmp");
        EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.xmp"), fsys::LeafMatch::kNone)
            << "the folder as the hold first read it";
    }
    {
        fsys::FolderStatusHold batch(card);
        EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.xmp"), fsys::LeafMatch::kExact);
        EXPECT_EQ(fsys::LeafInFolder(card + "/CLIP1.XMP"), fsys::LeafMatch::kOtherCase);
    }
    EXPECT_EQ(disk->statuses, 2);
    EXPECT_EQ(disk->listings, 2);
    EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.xmp"), fsys::LeafMatch::kExact);
    EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.mxf"), fsys::LeafMatch::kOtherCase);
    EXPECT_EQ(disk->statuses, 4);
    EXPECT_EQ(disk->listings, 2) << "the scope keeps the folder's unchanged state";
    fsys::ResetFileSystem();
}

// A folder on FAT: its times keep 2 s, and stay as they were when a name is
// added within the same 2 s. Here they stay at `stamp` whatever is added.
class CoarseTimeFileSystem : public CountingFolderFileSystem {
  public:
    CoarseTimeFileSystem(std::string folder, int64_t stamp)
        : CountingFolderFileSystem(folder), folder_(std::move(folder)), stamp_(stamp) {}
    int Status(const std::string& p, fsys::FileStatus& s) override {
        const int error = CountingFolderFileSystem::Status(p, s);
        if (p == folder_) s.modificationTimeNs = s.changeTimeNs = stamp_;
        return error;
    }
    int64_t TimeGranularityNs(const std::string&) override { return 2'000'000'000; }

  private:
    const std::string folder_;
    const int64_t stamp_;
};

// A listing takes a folder's index from an earlier look-up only when the
// folder's times prove it whole: read within their grain of them, it may miss
// a name added later under the same times, and is read again; read later, it
// answers the listing without a read.
TEST_F(DirectoryTest, AFolderReadWithinItsTimesGrainIsReadAgainByTheNextListing) {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const int64_t hourAgo = now - 3600'000'000'000;
    for (const int64_t stamp : {now, hourAgo}) {
        const std::string name = "card" + std::to_string(stamp);
        const std::string card = Path(name);
        dir_.WriteFile(name + "/CLIP1.MXF");
        const auto disk = std::make_shared<CoarseTimeFileSystem>(card, stamp);
        fsys::SetFileSystem(disk);
        // Outside any scope: the index is kept across calls.
        EXPECT_EQ(fsys::LeafInFolder(card + "/clip1.xmp"), fsys::LeafMatch::kNone);
        dir_.WriteFile(name + "/clip1.xmp");
        fsys::FolderReadScope listing;
        const auto later = fsys::LeafInFolder(card + "/clip1.xmp");
        if (stamp == now) {
            EXPECT_EQ(later, fsys::LeafMatch::kExact);
            EXPECT_EQ(disk->listings, 2);
        } else {
            EXPECT_EQ(disk->listings, 1) << "a proven index answers the next listing";
        }
        fsys::ResetFileSystem();
    }
}

TEST_F(DirectoryTest, AListingCutShortIsNotKeptForLaterLookUps) {
    dir_.MakeDir("card/Contents");
    fsys::FolderReadScope scope;
    // Answers false once (before the folder is read), then true: the read stops at once.
    int polls = 0;
    std::vector<UTF16String> paths;
    Directory::ConstructDirectory(UTF8to16(Path("card")))
        .GetContainedPaths(paths, false, Directory::kUnlimitedDepth, [&] { return polls++ > 0; });
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(UTF16to8(Kel::PathUtils::GetOnDiskPath(UTF8to16(Path("card/CONTENTS")))),
              Path("card/Contents"));
}

}  // namespace

namespace {

// Listings and case-ignoring lookups of one folder from several threads (the
// workers of both executors list and score at once).
TEST(DirectoryConcurrencyTest, ListingsAndLookupsFromSeveralThreadsAgree) {
    vyrtest::TempDir dir;
    for (int i = 0; i < 50; ++i) dir.WriteFile("CONTENTS/clip" + std::to_string(i) + ".xml");
    const UTF16String folder = UTF8to16(dir / "contents");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                std::vector<UTF16String> files;
                Directory::ConstructDirectory(folder).GetContainedFilePaths(u"XML", files, false);
                if (files.size() != 50) ++wrong;
                const auto leaf = "/Contents/CLIP" + std::to_string((i + t) % 50) + ".XML";
                if (!Kel::PathUtils::ExistsOnDisk(UTF8to16(dir.path() + leaf))) ++wrong;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
