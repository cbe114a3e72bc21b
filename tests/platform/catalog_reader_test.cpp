/*
 * Checks the catalogue calls in CoreServices against what the system itself reports for the same
 * files. FSPathMakeRef turns a path into an FSRef, FSOpenIterator opens a folder from it, and
 * FSGetCatalogInfoBulk then fills parallel arrays of names and records, batch by batch, until it
 * returns a status other than noErr. ListFolder runs that whole sequence, and the comparisons with
 * lstat and faccessat start from its result. The tests build real trees on disk, except for the
 * one that lists the root folder and the last one, which swaps in a backend of its own.
 */
#include "platform/coreservices/catalog_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/catalogue_tree.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace CoreServices;
using vyrtest::CatalogueTree;

// The user-access bit is added by name because the rights are filled in only when it is asked for.
constexpr FSCatalogInfoBitmap kAllInfo = 0x3FFFF | kFSCatInfoUserAccess;

// The order list keeps every name as delivered, so a repeated entry shows there, while the entries
// map would fold it into one key.
struct Listing {
    OSErr lastStatus = noErr;
    int batches = 0;
    bool changed = false;
    std::vector<std::string> order;
    std::map<std::string, FSCatalogInfo> entries;
};

std::string NameOf(const HFSUniStr255& name) {
    return oxucore::string::UTF16to8(std::u16string_view(name.unicode, name.length));
}

// Failures are recorded without stopping, so the iterator returned may be empty; the tests that
// use it directly assert on it first.
FSIterator OpenFolder(const std::string& path) {
    FSRef ref;
    bool isDirectory = false;
    EXPECT_EQ(FSPathMakeRef(path, &ref, &isDirectory), noErr);
    EXPECT_TRUE(isDirectory);
    FSIterator iterator;
    EXPECT_EQ(FSOpenIterator(ref, kFSIterateFlat, &iterator), noErr);
    return iterator;
}

// The arrays are sized to batch, the most entries one call may return, and are reused, so records
// are copied out before the next call.
Listing ListFolder(const std::string& path, FSCatalogInfoBitmap which, ItemCount batch = 64) {
    Listing listing;
    FSIterator iterator = OpenFolder(path);
    std::vector<FSCatalogInfo> infos(batch);
    std::vector<HFSUniStr255> names(batch);
    OSErr status = noErr;
    while (status == noErr) {
        // The count and the changed flag are reset on each pass, so a call that fails without
        // writing them adds no entries and reports no change.
        ItemCount count = 0;
        bool changed = false;
        status = FSGetCatalogInfoBulk(iterator, batch, &count, &changed, which, infos.data(),
                                      names.data());
        ++listing.batches;
        listing.changed |= changed;
        // Runs before the status is looked at, so entries delivered together with the final status
        // are kept too.
        for (ItemCount i = 0; i < count; ++i) {
            listing.order.push_back(NameOf(names[i]));
            listing.entries[NameOf(names[i])] = infos[i];
        }
    }
    listing.lastStatus = status;
    FSCloseIterator(iterator);
    return listing;
}

struct stat Lstat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(CatalogReaderTest, ListsEveryEntryOnceWithNamesReopenable) {
    CatalogueTree tree;
    for (const ItemCount batch : {ItemCount{64}, ItemCount{3}, ItemCount{1}}) {
        const Listing listing = ListFolder(tree.path(), kFSCatInfoNone, batch);
        EXPECT_EQ(listing.lastStatus, errFSNoMoreItems);
        auto order = listing.order;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, tree.Names()) << "batch " << batch;
        for (const auto& name : order) {
            struct stat st {};
            // Reopening by the listed name proves that its trip through UTF-16 and back kept the
            // bytes.
            EXPECT_EQ(lstat((tree / name).c_str(), &st), 0) << name;
        }
    }
}

TEST(CatalogReaderTest, EachPartMatchesLstatOfTheSameEntry) {
    CatalogueTree tree;
    const Listing listing = ListFolder(tree.path(), kAllInfo);
    const struct stat folder = Lstat(tree.path());
    ASSERT_EQ(listing.entries.size(), tree.Names().size());
    // Zero means none seen yet, which works because real volume numbers are checked to be
    // negative.
    int16_t volume = 0;
    for (const auto& [name, info] : listing.entries) {
        SCOPED_TRACE(name);
        const struct stat st = Lstat(tree / name);
        const bool isFolder = S_ISDIR(st.st_mode);
        EXPECT_EQ((info.nodeFlags & kFSNodeIsDirectoryMask) != 0, isFolder);
        // A folder's link count can pass 1 without any hard link, through its own dot entry and
        // its subfolders, so only other entries count.
        EXPECT_EQ((info.nodeFlags & kFSNodeHardLinkMask) != 0, !isFolder && st.st_nlink > 1);
        EXPECT_EQ(info.nodeFlags & (kFSNodeResOpenMask | kFSNodeDataOpenMask), 0);
        // Only the low 32 bits of the inode fit: 0x100000005 would be compared as 5.
        EXPECT_EQ(info.nodeID, static_cast<uint32_t>(st.st_ino));
        EXPECT_EQ(info.parentDirID, static_cast<uint32_t>(folder.st_ino));
        EXPECT_EQ(info.permissions.mode, st.st_mode);
        EXPECT_EQ(info.permissions.userID, st.st_uid);
        EXPECT_EQ(info.permissions.groupID, st.st_gid);
        EXPECT_EQ(info.contentModDate.seconds, st.st_mtim.tv_sec + kUnixEpochInUTCDateTime);
        EXPECT_EQ(info.contentModDate.nanoseconds, st.st_mtim.tv_nsec);
        EXPECT_EQ(info.attributeModDate.seconds, st.st_ctim.tv_sec + kUnixEpochInUTCDateTime);
        EXPECT_EQ(info.attributeModDate.nanoseconds, st.st_ctim.tv_nsec);
        EXPECT_EQ(info.accessDate.seconds, st.st_atim.tv_sec + kUnixEpochInUTCDateTime);
        EXPECT_EQ(info.backupDate.seconds, 0);
        EXPECT_EQ(info.dataLogicalSize, isFolder ? 0u : static_cast<uint64_t>(st.st_size));
        // st_blocks counts units of 512 bytes whatever the file system's block size, so 8 blocks
        // are 4096 bytes.
        EXPECT_EQ(info.dataPhysicalSize, isFolder ? 0u : static_cast<uint64_t>(st.st_blocks) * 512);
        EXPECT_EQ(info.rsrcLogicalSize, 0u);
        EXPECT_EQ(info.rsrcPhysicalSize, 0u);
        EXPECT_EQ(info.textEncodingHint, kTextEncodingMacRoman);
        EXPECT_EQ(info.userPrivileges & kioACUserNotOwnerMask,
                  st.st_uid == geteuid() ? 0 : kioACUserNotOwnerMask);
        EXPECT_LT(info.volume, 0);
        if (volume == 0) volume = info.volume;
        EXPECT_EQ(info.volume, volume) << "one device, one volume number";
        if (S_ISLNK(st.st_mode)) {
            EXPECT_EQ(info.finderInfo.fileType, 0x736C6E6Bu);  // 'slnk'
            EXPECT_EQ(info.finderInfo.fileCreator, 0x72686170u);
        } else {
            EXPECT_EQ(info.finderInfo.fileType, 0u);
        }
        EXPECT_EQ(info.valence, name == "folder" ? CatalogueTree::kFolderEntries : 0);
    }
    const auto& sparse = listing.entries.at("sparse.bin");
    EXPECT_EQ(sparse.dataLogicalSize, static_cast<uint64_t>(CatalogueTree::kSparseLogicalSize));
    EXPECT_LT(sparse.dataPhysicalSize, sparse.dataLogicalSize);
    // The link's own size is the length of its target text, 8 bytes for clip.mov.
    EXPECT_EQ(listing.entries.at("link-to-file").dataLogicalSize, std::string("clip.mov").size());
    EXPECT_EQ(listing.entries.at("pipe").permissions.mode & S_IFMT, S_IFIFO);
    EXPECT_EQ(listing.entries.at("sock").permissions.mode & S_IFMT, S_IFSOCK);
    EXPECT_EQ(listing.entries.at("link-to-folder").nodeFlags & kFSNodeIsDirectoryMask, 0)
        << "a link to a folder is not followed";
}

// Asks for one right at a time. AT_EACCESS makes the kernel answer for the effective user and
// group, and no flag stops it from following links, so a link is judged by its target.
uint8_t KernelAccess(const std::string& path) {
    uint8_t access = 0;
    if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) access |= kUserAccessRead;
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) access |= kUserAccessWrite;
    if (faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0) access |= kUserAccessExecute;
    return access;
}

TEST(CatalogReaderTest, EffectiveRightsAreTheKernelsAnswer) {
    CatalogueTree tree;
    const Listing listing = ListFolder(tree.path(), kAllInfo);
    for (const auto& [name, info] : listing.entries) {
        SCOPED_TRACE(name);
        const uint8_t access = KernelAccess(tree / name);
        EXPECT_EQ(info.permissions.userAccess, access);
        // The privilege bits are negative: a set bit takes a right away, so each must be the
        // opposite of its access bit.
        EXPECT_EQ((info.userPrivileges & kioACUserNoSeeFilesMask) != 0,
                  !(access & kUserAccessRead));
        EXPECT_EQ((info.userPrivileges & kioACUserNoMakeChangesMask) != 0,
                  !(access & kUserAccessWrite));
    }
    // Only asked for when wanted: the permission part alone leaves them clear.
    for (const auto& [name, info] : ListFolder(tree.path(), kFSCatInfoPermissions).entries)
        EXPECT_EQ(info.permissions.userAccess, 0) << name;
}

// The rights are asked for together where the kernel's answer allows: every
// combination of mode bits must still read as the three separate answers.
TEST(CatalogReaderTest, EffectiveRightsOfEveryModeAreTheThreeSeparateAnswers) {
    vyrtest::TempDir dir;
    for (const mode_t mode : {0000, 0100, 0200, 0300, 0400, 0500, 0600, 0700, 0444, 0644, 0755})
        for (const bool folder : {false, true}) {
            // The mode is printed in decimal, so 0644 gives f420 and d420; the 11 modes differ,
            // which makes 22 distinct names.
            const std::string name = (folder ? "d" : "f") + std::to_string(mode);
            if (folder)
                dir.MakeDir(name);
            else
                dir.WriteFile(name, "x");
            ASSERT_EQ(chmod((dir / name).c_str(), mode), 0);
        }
    const Listing listing = ListFolder(dir.path(), kAllInfo);
    ASSERT_EQ(listing.entries.size(), 22u);
    for (const auto& [name, info] : listing.entries)
        EXPECT_EQ(info.permissions.userAccess, KernelAccess(dir / name)) << name;
    // Gives the owner full rights again, since an ordinary user could not enter or empty a folder
    // left at 0000.
    for (const auto& [name, info] : listing.entries) chmod((dir / name).c_str(), 0700);
}

// Mode bits say anyone with write permission may change an immutable file;
// the kernel says nobody may, the superuser included.
TEST(CatalogReaderTest, RegressionAnImmutableFileIsNotWritable) {
    vyrtest::TempDir dir;
    const std::string path = dir.WriteFile("locked.mov", "x");
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    long flags = 0;
    // The second ioctl runs only if the first read the flags, and the other flags are written back
    // as they were.
    const bool immutable = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (!immutable) {
        close(fd);
        GTEST_SKIP() << "this file system or user cannot make a file immutable";
    }
    const Listing listing = ListFolder(dir.path(), kAllInfo);
    // Cleared before any check, since an immutable file cannot be deleted and would outlast the
    // temporary folder's removal.
    flags &= ~long(FS_IMMUTABLE_FL);
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
    close(fd);
    const FSCatalogInfo& info = listing.entries.at("locked.mov");
    EXPECT_EQ(info.permissions.mode & S_IWUSR, S_IWUSR) << "the mode bits allow writing";
    EXPECT_EQ(info.permissions.userAccess & kUserAccessWrite, 0);
    EXPECT_EQ(info.userPrivileges & kioACUserNoMakeChangesMask, kioACUserNoMakeChangesMask);
    EXPECT_EQ(info.permissions.userAccess & kUserAccessRead, kUserAccessRead);
    EXPECT_EQ(info.nodeFlags & kFSNodeLockedMask, kFSNodeLockedMask);
}

// A mount point's directory entry carries the inode of the folder it covers;
// the entry is the mounted root now, as stat shows. The root folder of this
// machine holds mount points (/proc, /dev, ...) wherever tests run.
TEST(CatalogReaderTest, RegressionAMountPointsNodeIdIsTheMountedRoot) {
    const Listing listing = ListFolder("/", kFSCatInfoNodeID | kFSCatInfoSharingFlags);
    ASSERT_FALSE(listing.entries.empty());
    for (const auto& [name, info] : listing.entries) {
        struct stat st {};
        if (lstat(("/" + name).c_str(), &st) != 0) continue;  // gone meanwhile
        EXPECT_EQ(info.nodeID, static_cast<uint32_t>(st.st_ino)) << name;
    }
}

TEST(CatalogReaderTest, PartsNotAskedForAreLeftAlone) {
    CatalogueTree tree;
    FSIterator iterator = OpenFolder(tree.path());
    ASSERT_TRUE(iterator);
    std::vector<FSCatalogInfo> infos(64);
    // A marker the reader must not overwrite, as data sizes are not requested.
    for (auto& info : infos) info.dataLogicalSize = 12345;
    std::vector<HFSUniStr255> names(64);
    ItemCount count = 0;
    FSGetCatalogInfoBulk(iterator, 64, &count, nullptr, kFSCatInfoNodeFlags, infos.data(),
                         names.data());
    ASSERT_GT(count, 0u);
    for (ItemCount i = 0; i < count; ++i) EXPECT_EQ(infos[i].dataLogicalSize, 12345u);
}

TEST(CatalogReaderTest, NeverBlocksOnAFifoWhateverIsAsked) {
    CatalogueTree tree;
    auto listing =
        std::async(std::launch::async, [&] { return ListFolder(tree.path(), kAllInfo); });
    // The future from std::async joins its thread when destroyed, so a stuck listing must be
    // released or this test would hang instead of failing. Opening the FIFO for reading and
    // writing supplies the writer that a blocked open waits for.
    if (listing.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let a reader stuck in the FIFO go before failing.
        close(open((tree / "pipe").c_str(), O_RDWR | O_NONBLOCK));
        FAIL() << "the listing blocked on the FIFO";
    }
    EXPECT_EQ(listing.get().entries.count("pipe"), 1u);
}

TEST(CatalogReaderTest, ReportsAFolderChangedDuringTheIteration) {
    CatalogueTree tree;
    FSIterator iterator = OpenFolder(tree.path());
    ASSERT_TRUE(iterator);
    HFSUniStr255 names[2];
    ItemCount count = 0;
    // Starts true so that the false expected below has to be written by the call.
    bool changed = true;
    // Two names at a time leave the iteration unfinished: the tree holds at least seven entries,
    // so the second call still has some to return.
    ASSERT_EQ(FSGetCatalogInfoBulk(iterator, 2, &count, &changed, 0, nullptr, names), noErr);
    EXPECT_FALSE(changed);
    // A coarse clock could give the new entry the same time; set one apart.
    ASSERT_EQ(mkdir((tree / "new").c_str(), 0755), 0);
    // Leaves the access time alone and moves the modification time to second 1000, far from any
    // current one.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, tree.path().c_str(), times, 0), 0);
    ASSERT_EQ(FSGetCatalogInfoBulk(iterator, 2, &count, &changed, 0, nullptr, names), noErr);
    EXPECT_TRUE(changed);
}

TEST(CatalogReaderTest, ResolvesPathsAndRefusesWhatIsNoFolder) {
    CatalogueTree tree;
    FSRef ref;
    bool isDirectory = true;
    EXPECT_EQ(FSPathMakeRef(tree / "missing", &ref, &isDirectory), fnfErr);
    EXPECT_EQ(FSPathMakeRef("", &ref, &isDirectory), paramErr);
    // The explicit length keeps the embedded null; as a plain literal the path would end after its
    // first letter.
    EXPECT_EQ(FSPathMakeRef(std::string("a\0b", 3), &ref, &isDirectory), paramErr);
    ASSERT_EQ(FSPathMakeRef(tree / "clip.mov", &ref, &isDirectory), noErr);
    EXPECT_FALSE(isDirectory);
    FSIterator iterator;
    EXPECT_EQ(FSOpenIterator(ref, kFSIterateFlat, &iterator), dirNFErr);
    EXPECT_FALSE(iterator);
    ASSERT_EQ(FSPathMakeRef(tree / "link-to-folder", &ref, &isDirectory), noErr);
    EXPECT_TRUE(isDirectory) << "the folder path itself is followed";
    ASSERT_EQ(FSPathMakeRef(tree / "pipe", &ref, &isDirectory), noErr);
    EXPECT_FALSE(isDirectory);
    EXPECT_EQ(FSOpenIterator(ref, kFSIterateFlat, &iterator), dirNFErr);
}

TEST(CatalogReaderTest, AnUnsearchableFolderListsNamesButNotRecords) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser searches any folder";
    CatalogueTree tree;
    // Read without search permission: the names can be read, but looking up any entry inside is
    // refused.
    ASSERT_EQ(chmod((tree / "folder").c_str(), 0444), 0);
    const Listing names = ListFolder(tree / "folder", kFSCatInfoNone);
    EXPECT_EQ(names.entries.size(), static_cast<size_t>(CatalogueTree::kFolderEntries));
    const Listing records = ListFolder(tree / "folder", kFSCatInfoDataSizes);
    EXPECT_EQ(records.lastStatus, afpAccessDenied);
}

// Answers without touching the disk: every path is a folder with a marked reference, and opening
// one always fails with ioErr.
class ScriptedBackend : public CatalogBackend {
  public:
    OSErr MakeRef(const std::string& path, FSRef* ref, bool* isDirectory) override {
        ref->path = "scripted:" + path;
        *isDirectory = true;
        return noErr;
    }
    OSErr OpenIterator(const FSRef&, FSIterator*) override { return ioErr; }
};

TEST(CatalogReaderTest, ATestBackendReplacesTheRealOneUntilReset) {
    auto scripted = std::make_shared<ScriptedBackend>();
    // Both free functions used below now go to this object; neither takes a backend argument, so
    // it stays in force for later callers until reset.
    SetCatalogBackend(scripted);
    FSRef ref;
    bool isDirectory = false;
    EXPECT_EQ(FSPathMakeRef("/nowhere", &ref, &isDirectory), noErr);
    EXPECT_EQ(ref.path, "scripted:/nowhere");
    FSIterator iterator;
    EXPECT_EQ(FSOpenIterator(ref, kFSIterateFlat, &iterator), ioErr);
    ResetCatalogBackend();
    EXPECT_EQ(FSPathMakeRef("/nowhere", &ref, &isDirectory), fnfErr);
}

}  // namespace
