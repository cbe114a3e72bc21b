/*
 * Reads a folder in batches through getdents64 and statx, and turns each entry into a UTF-16 name
 * plus the catalogue parts asked for. The public calls fetch the process-wide backend under a
 * mutex; it resolves paths and hands out iterators, and from then on a batch goes straight to the
 * iterator, without the backend. An iterator owns its folder descriptor and keeps a buffer of raw
 * records between batches, so a batch may stop in mid-buffer and the next one resumes there. One
 * table ties the caller's bitmap to the statx request, so what the filling code reads and what the
 * table requests must be changed together.
 */
#include "platform/coreservices/catalog_reader.h"
#include "platform/coreservices/catalog_reader_state.h"

#include <fcntl.h>
#include <linux/stat.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/oxucore/strings.h"

namespace CoreServices {
namespace {

// Where each part of the catalogue record comes from on Linux, one row per
// catalogue column. A row without a statx mask needs no call per entry; a
// source in brackets is what the File Manager reports for an entry without
// that attribute, since Linux keeps nothing like it.
struct FieldSource {
    // The bitmap part the row belongs to. Several rows may share a part, and their masks add up.
    FSCatalogInfoBitmap part;
    // The statx fields the part needs. Zero means the value is a constant, or comes from the
    // folder or another system call.
    unsigned statxMask;
    // The last two columns are descriptive text; StatxMaskFor reads the first two.
    const char* field;
    const char* source;
};

// Used also for values that have no request bit of their own, such as the attributes and the
// device numbers: a non-zero mask is what makes GetBulk call statx at all.
constexpr unsigned kType = STATX_TYPE;

// A value that Fill takes from statx must have its request bit here, or the kernel need not supply
// it. Sizes and valence also carry kType because Fill must first know whether the entry is a
// folder.
constexpr FieldSource kFieldSources[] = {
    {kFSCatInfoTextEncoding, 0, "textEncodingHint", "[Mac OS Roman, the hint of an unhinted name]"},
    {kFSCatInfoNodeFlags, kType, "nodeFlags locked", "statx attributes: immutable"},
    {kFSCatInfoNodeFlags, 0, "nodeFlags rsrc-open", "[clear: no resource forks]"},
    {kFSCatInfoNodeFlags, 0, "nodeFlags data-open", "[clear: open files are not tracked]"},
    {kFSCatInfoNodeFlags, kType, "nodeFlags directory", "statx mode: S_IFDIR (links not followed)"},
    {kFSCatInfoNodeFlags, 0, "nodeFlags copy-protect", "[clear]"},
    {kFSCatInfoNodeFlags, 0, "nodeFlags fork-open", "[clear]"},
    {kFSCatInfoNodeFlags, STATX_NLINK, "nodeFlags hard-link", "statx nlink > 1, not a folder"},
    {kFSCatInfoVolume, kType, "volume", "statx dev, numbered -100, -101, ... as first seen"},
    {kFSCatInfoParentDirID, 0, "parentDirID", "low 32 bits of the listed folder's inode"},
    {kFSCatInfoNodeID, STATX_INO, "nodeID", "low 32 bits of statx ino (a mount point's root)"},
    {kFSCatInfoCreateDate, STATX_BTIME, "createDate", "statx btime, else [the epoch 1904]"},
    {kFSCatInfoContentMod, STATX_MTIME, "contentModDate", "statx mtime"},
    {kFSCatInfoAttrMod, STATX_CTIME, "attributeModDate", "statx ctime"},
    {kFSCatInfoAccessDate, STATX_ATIME, "accessDate", "statx atime"},
    {kFSCatInfoBackupDate, 0, "backupDate", "[the epoch 1904: never backed up]"},
    {kFSCatInfoPermissions, STATX_UID, "permissions.userID", "statx uid"},
    {kFSCatInfoPermissions, STATX_GID, "permissions.groupID", "statx gid"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode type", "statx mode & S_IFMT"},
    {kFSCatInfoPermissions, 0, "permissions.userAccess 0x80", "[clear]"},
    {kFSCatInfoPermissions, 0, "permissions.userAccess 0x40", "[clear]"},
    {kFSCatInfoPermissions, 0, "permissions.userAccess 0x20", "[clear]"},
    {kFSCatInfoPermissions, 0, "permissions.userAccess 0x10", "[clear]"},
    {kFSCatInfoPermissions, 0, "permissions.userAccess 0x08", "[clear]"},
    // The effective rights are the kernel's answer, which knows what mode
    // bits cannot tell: read-only mounts, immutable files, ACLs, the superuser.
    {kFSCatInfoUserAccess, 0, "permissions.userAccess read", "faccessat R_OK, AT_EACCESS"},
    {kFSCatInfoUserAccess, 0, "permissions.userAccess write", "faccessat W_OK, AT_EACCESS"},
    {kFSCatInfoUserAccess, 0, "permissions.userAccess execute", "faccessat X_OK, AT_EACCESS"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode set-uid", "statx mode S_ISUID"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode set-gid", "statx mode S_ISGID"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode sticky", "statx mode S_ISVTX"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode user read", "statx mode S_IRUSR"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode user write", "statx mode S_IWUSR"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode user execute", "statx mode S_IXUSR"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode group read", "statx mode S_IRGRP"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode group write", "statx mode S_IWGRP"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode group execute", "statx mode S_IXGRP"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode other read", "statx mode S_IROTH"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode other write", "statx mode S_IWOTH"},
    {kFSCatInfoPermissions, STATX_MODE, "permissions.mode other execute", "statx mode S_IXOTH"},
    {kFSCatInfoFinderInfo, kType, "finderInfo location h", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo location v", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo colour", "[0: no label]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo on-desk", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo shared", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo no-INITs", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo inited", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo custom icon", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo stationary", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo name-locked", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo bundle", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo invisible", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo alias", "[clear]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo windowBounds top", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo windowBounds left", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo windowBounds bottom", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo windowBounds right", "[0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo fileType", "['slnk' for a link, else 0]"},
    {kFSCatInfoFinderInfo, kType, "finderInfo fileCreator", "['rhap' for a link, else 0]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo scroll h", "[0]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo scroll v", "[0]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo putAwayFolderID", "[0]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo invalid", "[clear]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo custom badge", "[clear]"},
    {kFSCatInfoFinderXInfo, kType, "extFinderInfo routing info", "[clear]"},
    {kFSCatInfoValence, kType, "valence", "a folder's entries counted by getdents64, else 0"},
    {kFSCatInfoDataSizes, kType | STATX_SIZE, "dataLogicalSize", "statx size; 0 for a folder"},
    {kFSCatInfoDataSizes, kType | STATX_BLOCKS, "dataPhysicalSize",
     "statx blocks * 512; 0 for a folder"},
    {kFSCatInfoRsrcSizes, 0, "rsrcLogicalSize", "[0: no resource forks]"},
    {kFSCatInfoRsrcSizes, 0, "rsrcPhysicalSize", "[0: no resource forks]"},
    {kFSCatInfoSharingFlags, 0, "sharingFlags within-shared-point", "[clear]"},
    {kFSCatInfoSharingFlags, kType, "sharingFlags mounted", "statx attributes: mount root"},
    {kFSCatInfoSharingFlags, 0, "sharingFlags shared-point", "[clear]"},
    {kFSCatInfoUserPrivs, 0, "userPrivileges no-see-folders", "faccessat R_OK fails"},
    {kFSCatInfoUserPrivs, 0, "userPrivileges no-see-files", "faccessat R_OK fails"},
    {kFSCatInfoUserPrivs, 0, "userPrivileges no-make-changes", "faccessat W_OK fails"},
    {kFSCatInfoUserPrivs, STATX_UID, "userPrivileges not-owner", "statx uid is not our euid"},
};

// Joins the masks of the rows whose part is asked for. Node flags alone give STATX_TYPE |
// STATX_NLINK; a backup date alone gives 0, and GetBulk then skips statx. User access alone also
// gives 0, although Fill still puts its faccessat questions to the kernel.
unsigned StatxMaskFor(FSCatalogInfoBitmap whichInfo) {
    unsigned mask = 0;
    for (const auto& row : kFieldSources)
        if (row.part & whichInfo) mask |= row.statxMask;
    return mask;
}

constexpr OSType kSymlinkFileType = 0x736C6E6B;     // 'slnk'
constexpr OSType kSymlinkFileCreator = 0x72686170;  // 'rhap'

// Maps the errno of a failed call to a File Manager code. Callers must pass errno before another
// call can overwrite it. A cause not listed, such as EIO or ELOOP, becomes ioErr.
OSErr ErrorFromErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return afpAccessDenied;
        case ENOENT:
            return fnfErr;
        case ENOTDIR:
            return dirNFErr;
        default:
            return ioErr;
    }
}

// Shifts the Unix second count to the 1904 epoch: tv_sec 0 becomes 2082844800, and tv_sec
// -2082844800 becomes 0, the same value as a missing date. The nanoseconds need no change, as
// statx counts them forward from the whole second even before 1970.
UTCDateTime DateFrom(const statx_timestamp& t) {
    return {t.tv_sec + kUnixEpochInUTCDateTime, t.tv_nsec};
}

// Returns 0 on success and -1 with errno set on failure, so a true result in a condition means the
// call failed. With an empty name and AT_EMPTY_PATH it describes dirfd itself.
int Statx(int dirfd, const char* name, int flags, unsigned mask, struct statx* out) {
    return static_cast<int>(syscall(SYS_statx, dirfd, name, flags, mask, out));
}

// Returns the number of bytes filled, 0 at the end of the folder, or -1 with errno set. The
// descriptor's own offset moves on, so repeated calls walk through the folder.
long GetDents(int fd, std::byte* buffer, size_t size) {
    return syscall(SYS_getdents64, fd, buffer, size);
}

// The record layout getdents64 writes, so the order and widths of the fields are fixed by the
// kernel.
struct LinuxDirent {
    uint64_t d_ino;
    int64_t d_off;
    // The length of the whole record, padding included. It is the one right step to the next
    // record, since names vary in length.
    unsigned short d_reclen;
    unsigned char d_type;
    // Ends with a zero byte and starts right after d_type, at offset 19, so sizeof(LinuxDirent)
    // must not be used to find it.
    char d_name[];
};

// Matches exactly "." and "..". Names such as ".a" or "..." are ordinary entries; the tests run
// left to right and stop at the terminating zero.
bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Volume reference numbers: one per device, in the order first seen, as the
// host numbers its mounted volumes.
int16_t VolumeRefNum(uint32_t major, uint32_t minor) {
    // Shared by all iterators, which may run on different threads, hence the lock. Entries are not
    // removed, so a device keeps its number for the life of the process.
    static std::mutex mutex;
    static std::map<std::pair<uint32_t, uint32_t>, int16_t> numbers;
    std::lock_guard lock(mutex);
    // The size is read before the insertion: with two devices known, a third gets -102. For a
    // known device emplace leaves the map alone and returns the existing number.
    const auto [it, added] =
        numbers.emplace(std::pair(major, minor), static_cast<int16_t>(-100 - numbers.size()));
    return it->second;
}

// One open iteration. The descriptor's offset, the buffer and the end flag together hold the place
// in the folder, and the folder's state at opening is kept to detect changes.
class LinuxCatalogIterator final : public CatalogIterator {
  public:
    // Takes over fd, which the destructor closes. The folder record must hold the inode and
    // modification time, which FolderChanged and parentDirID rely on.
    LinuxCatalogIterator(int fd, const struct statx& folder, std::string path)
        : fd_(fd), folder_(folder), path_(std::move(path)) {}
    ~LinuxCatalogIterator() override { close(fd_); }

    // Fills names[i] and catalogInfos[i] for the same entry and stops at maxObjects, the end or an
    // error. With 250 entries and batches of 100 the calls give 100, 100, then 50 with
    // errFSNoMoreItems. With exactly 200, the second full batch still answers noErr and a third
    // gives 0 entries with errFSNoMoreItems.
    OSErr GetBulk(ItemCount maxObjects, ItemCount* actualObjects, bool* containerChanged,
                  FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos,
                  HFSUniStr255* names) override {
        const unsigned mask = StatxMaskFor(whichInfo);
        ItemCount count = 0;
        OSErr status = noErr;
        while (count < maxObjects) {
            const LinuxDirent* entry = NextEntry(status);
            if (!entry) break;
            // Skipped entries do not raise count, so the next one takes the same slot and the
            // arrays have no gaps.
            if (IsDotOrDotDot(entry->d_name)) continue;
            // Zeroed for each entry, so nothing of the previous entry shows through when statx is
            // not called or leaves a field out.
            struct statx st {};
            if (mask &&
                Statx(fd_, entry->d_name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &st)) {
                // An entry removed since the folder was read is simply gone.
                if (errno == ENOENT) continue;
                // NextEntry has already stepped past this entry, so a further call goes on with
                // the one after it. The entries before it still count.
                status = ErrorFromErrno(errno);
                break;
            }
            SetName(entry->d_name, names[count]);
            // A null catalogInfos gives names alone. The parts in whichInfo still decide whether
            // statx is called.
            if (catalogInfos) Fill(whichInfo, *entry, st, catalogInfos[count]);
            ++count;
        }
        *actualObjects = count;
        // Checked after the batch has been read, so a change made during the reading is noticed
        // too.
        if (containerChanged) *containerChanged = FolderChanged();
        return status;
    }

  private:
    static constexpr size_t kBufferSize = 32 * 1024;

    // The next raw entry, or null at the end (status errFSNoMoreItems) or on
    // a read error (status set from it).
    const LinuxDirent* NextEntry(OSErr& status) {
        // The buffer is refilled when its last record has been handed out, which may be in the
        // middle of a batch or at the start of a later one.
        if (position_ >= filled_) {
            // Remembers the end, so a call after the last entry answers errFSNoMoreItems without
            // asking the kernel again.
            if (atEnd_) {
                status = errFSNoMoreItems;
                return nullptr;
            }
            const long n = GetDents(fd_, buffer_.data(), buffer_.size());
            if (n < 0) {
                status = ErrorFromErrno(errno);
                return nullptr;
            }
            position_ = 0;
            filled_ = static_cast<size_t>(n);
            if (n == 0) {
                atEnd_ = true;
                status = errFSNoMoreItems;
                return nullptr;
            }
        }
        const auto* entry = reinterpret_cast<const LinuxDirent*>(buffer_.data() + position_);
        position_ += entry->d_reclen;
        // Points into buffer_, so it is valid until the next refill. GetBulk finishes with one
        // entry before it asks for the next.
        return entry;
    }

    // Converts the name and keeps at most 255 code units. No terminating zero is written, and
    // units past the length keep their old content, so readers must go by length.
    static void SetName(const char* name, HFSUniStr255& out) {
        const UTF16String wide = oxucore::string::UTF8to16(name);
        out.length = static_cast<uint16_t>(std::min<size_t>(wide.size(), std::size(out.unicode)));
        std::memcpy(out.unicode, wide.data(), out.length * sizeof(char16_t));
    }

    // Writes just the parts asked for into info. It cannot fail: a part that the kernel refuses to
    // answer gets a default, such as 0 for valence.
    void Fill(FSCatalogInfoBitmap which, const LinuxDirent& entry, const struct statx& st,
              FSCatalogInfo& info) {
        const bool isFolder = S_ISDIR(st.stx_mode);
        const bool isLink = S_ISLNK(st.stx_mode);
        if (which & kFSCatInfoTextEncoding) info.textEncodingHint = kTextEncodingMacRoman;
        if (which & kFSCatInfoNodeFlags) info.nodeFlags = NodeFlags(st);
        if (which & kFSCatInfoVolume) info.volume = Volume(st);
        // Comes from the folder record taken at opening, so it costs no call per entry. Inode
        // 0x100000005 is reported as 5.
        if (which & kFSCatInfoParentDirID)
            info.parentDirID = static_cast<uint32_t>(folder_.stx_ino);
        // A mount point's directory entry names the folder it covers; stat
        // shows the mounted root, which is what the entry is now.
        if (which & kFSCatInfoNodeID) info.nodeID = static_cast<uint32_t>(st.stx_ino);
        // The returned stx_mask tells whether the file system really supplied a birth time;
        // without this test a missing one would turn into 1970 instead of the zero date.
        if (which & kFSCatInfoCreateDate)
            info.createDate = (st.stx_mask & STATX_BTIME) ? DateFrom(st.stx_btime) : UTCDateTime{};
        if (which & kFSCatInfoContentMod) info.contentModDate = DateFrom(st.stx_mtime);
        if (which & kFSCatInfoAttrMod) info.attributeModDate = DateFrom(st.stx_ctime);
        if (which & kFSCatInfoAccessDate) info.accessDate = DateFrom(st.stx_atime);
        if (which & kFSCatInfoBackupDate) info.backupDate = UTCDateTime{};
        // Asked once and shared by the user access and privilege parts, since each answer may take
        // several system calls.
        const uint8_t access =
            (which & (kFSCatInfoUserAccess | kFSCatInfoUserPrivs)) ? Access(entry.d_name) : 0;
        // Replaces the whole structure, userAccess included, so it must come before the next line.
        // The other way round, the rights just stored would be reset to 0.
        if (which & kFSCatInfoPermissions) info.permissions = Permissions(st);
        if (which & kFSCatInfoUserAccess) info.permissions.userAccess = access;
        if (which & kFSCatInfoFinderInfo) {
            info.finderInfo = FinderInfo{};
            if (isLink) {
                info.finderInfo.fileType = kSymlinkFileType;
                info.finderInfo.fileCreator = kSymlinkFileCreator;
            }
        }
        if (which & kFSCatInfoFinderXInfo) info.extFinderInfo = ExtendedFinderInfo{};
        if (which & kFSCatInfoValence) info.valence = isFolder ? Valence(entry.d_name, st) : 0;
        if (which & kFSCatInfoDataSizes) {
            info.dataLogicalSize = isFolder ? 0 : st.stx_size;
            // stx_blocks counts 512-byte units whatever the file system's block size. A 1000-byte
            // file in one 4096-byte block has 8 of them: logical size 1000, physical size 4096.
            info.dataPhysicalSize = isFolder ? 0 : st.stx_blocks * 512;
        }
        if (which & kFSCatInfoRsrcSizes) info.rsrcLogicalSize = info.rsrcPhysicalSize = 0;
        if (which & kFSCatInfoSharingFlags) info.sharingFlags = SharingFlags(st);
        if (which & kFSCatInfoUserPrivs) info.userPrivileges = UserPrivileges(st, access);
    }

    // The attributes mask tells which attributes the file system can report. One it cannot report
    // counts as absent.
    static bool HasAttribute(const struct statx& st, uint64_t attribute) {
        return (st.stx_attributes_mask & attribute) && (st.stx_attributes & attribute);
    }

    static uint16_t NodeFlags(const struct statx& st) {
        uint16_t flags = 0;
        if (HasAttribute(st, STATX_ATTR_IMMUTABLE)) flags |= kFSNodeLockedMask;
        // A folder's link count is commonly above 1 because its subfolders refer back to it, so
        // the hard-link flag is kept for entries that are not folders.
        if (S_ISDIR(st.stx_mode))
            flags |= kFSNodeIsDirectoryMask;
        else if (st.stx_nlink > 1)
            flags |= kFSNodeHardLinkMask;
        return flags;
    }

    // Remembers the last device, since neighbouring entries usually share one; the global lock and
    // map are then used just when the device changes. haveVolume_ is needed because device 0:0
    // would otherwise match the initial values.
    int16_t Volume(const struct statx& st) {
        if (!haveVolume_ || st.stx_dev_major != volumeMajor_ || st.stx_dev_minor != volumeMinor_) {
            volumeMajor_ = st.stx_dev_major;
            volumeMinor_ = st.stx_dev_minor;
            volume_ = VolumeRefNum(volumeMajor_, volumeMinor_);
            haveVolume_ = true;
        }
        return volume_;
    }

    // Leaves userAccess at 0; Fill adds the caller's rights when they are asked for.
    static FSPermissionInfo Permissions(const struct statx& st) {
        FSPermissionInfo p;
        p.userID = st.stx_uid;
        p.groupID = st.stx_gid;
        p.mode = st.stx_mode;
        return p;
    }

    // The caller's effective rights on the entry, as the kernel decides them
    // (links followed, as opening the entry would).
    // The kernel grants a combined question only when it grants each part,
    // so the usual answers (a folder's rwx, a file's rw-) take one or two
    // questions instead of three.
    uint8_t Access(const char* name) const {
        const auto allowed = [&](int mode) { return faccessat(fd_, name, mode, AT_EACCESS) == 0; };
        constexpr uint8_t kReadWrite = kUserAccessRead | kUserAccessWrite;
        if (allowed(R_OK | W_OK | X_OK)) return kReadWrite | kUserAccessExecute;
        if (allowed(R_OK | W_OK)) return kReadWrite;  // so execution is what was refused
        // Reached when read and write are not both granted, so the single rights have to be asked
        // for. A read-only file costs five questions in all and yields 0x04.
        uint8_t access = 0;
        if (allowed(R_OK)) access |= kUserAccessRead;
        if (allowed(W_OK)) access |= kUserAccessWrite;
        if (allowed(X_OK)) access |= kUserAccessExecute;
        return access;
    }

    // Turns missing rights into "no" bits. Read access alone on another user's entry gives 0x04 |
    // 0x80 = 0x84; no access on one's own gives 0x01 | 0x02 | 0x04 = 0x07.
    uint8_t UserPrivileges(const struct statx& st, uint8_t access) const {
        uint8_t privileges = 0;
        if (!(access & kUserAccessRead))
            privileges |= kioACUserNoSeeFolderMask | kioACUserNoSeeFilesMask;
        if (!(access & kUserAccessWrite)) privileges |= kioACUserNoMakeChangesMask;
        if (st.stx_uid != uid_) privileges |= kioACUserNotOwnerMask;
        return privileges;
    }

    static uint8_t SharingFlags(const struct statx& st) {
        return HasAttribute(st, STATX_ATTR_MOUNT_ROOT) ? kioFlAttribMountedMask : 0;
    }

    // Counting a folder's entries opens it as a folder only: O_DIRECTORY
    // refuses anything else without blocking, O_NOFOLLOW refuses a link that
    // replaced it, and an automount trigger is left alone.
    uint32_t Valence(const char* name, const struct statx& st) const {
        if (HasAttribute(st, STATX_ATTR_AUTOMOUNT)) return 0;
        const int fd =
            openat(fd_, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return 0;
        // Aligned for LinuxDirent because records are read in place through a cast. It is separate
        // from buffer_, which still holds unread records of the listed folder.
        alignas(LinuxDirent) std::array<std::byte, 16 * 1024> buffer;
        uint32_t count = 0;
        long n;
        while ((n = GetDents(fd, buffer.data(), buffer.size())) > 0) {
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const LinuxDirent*>(buffer.data() + at);
                if (!IsDotOrDotDot(entry->d_name)) ++count;
                at += entry->d_reclen;
            }
        }
        close(fd);
        return count;
    }

    // The open folder was written to, or its path now leads elsewhere (the
    // folder renamed away, another renamed into its place): the listing's
    // look-ups by path (its rows' sidecars) would read another folder.
    bool FolderChanged() const {
        // Compares with the record taken at opening, which is not renewed between batches: after
        // one write to the folder, later batches go on reporting the change.
        struct statx now {};
        if (Statx(fd_, "", AT_EMPTY_PATH, STATX_MTIME, &now)) return false;
        if (now.stx_mtime.tv_sec != folder_.stx_mtime.tv_sec ||
            now.stx_mtime.tv_nsec != folder_.stx_mtime.tv_nsec)
            return true;
        struct statx atPath {};
        // A path that no longer resolves counts as changed. Links are followed here, as they were
        // when the folder was opened, so a folder listed through a link compares equal to itself.
        if (Statx(AT_FDCWD, path_.c_str(), AT_NO_AUTOMOUNT, STATX_INO, &atPath)) return true;
        // Inode numbers are unique within one device only, so the device must match as well.
        return atPath.stx_ino != folder_.stx_ino || atPath.stx_dev_major != folder_.stx_dev_major ||
               atPath.stx_dev_minor != folder_.stx_dev_minor;
    }

    int fd_;
    struct statx folder_;
    const std::string path_;
    // The effective user when the iteration was opened, kept so that the owner test needs no call
    // per entry.
    const uid_t uid_ = geteuid();
    alignas(LinuxDirent) std::array<std::byte, kBufferSize> buffer_;
    // The bytes from position_ up to filled_ are records not yet handed out; equal values mean the
    // buffer is used up.
    size_t position_ = 0;
    size_t filled_ = 0;
    bool atEnd_ = false;
    bool haveVolume_ = false;
    uint32_t volumeMajor_ = 0;
    uint32_t volumeMinor_ = 0;
    int16_t volume_ = 0;
};

// Holds no state of its own, so one instance can serve all threads.
class LinuxBackend final : public CatalogBackend {
  public:
    OSErr MakeRef(const std::string& path, FSRef* ref, bool* isDirectory) override {
        // A zero byte inside the string would cut the path short at c_str(): "/a", zero, "b" would
        // resolve as "/a".
        if (path.empty() || path.find('\0') != std::string::npos) return paramErr;
        struct statx st {};
        if (Statx(AT_FDCWD, path.c_str(), AT_NO_AUTOMOUNT, STATX_TYPE, &st))
            return ErrorFromErrno(errno);
        // The outputs are written on success only; after an error ref keeps what it held.
        ref->path = path;
        if (isDirectory) *isDirectory = S_ISDIR(st.stx_mode);
        return noErr;
    }

    OSErr OpenIterator(const FSRef& ref, FSIterator* iterator) override {
        // O_DIRECTORY makes the open fail with ENOTDIR for anything but a folder, which the caller
        // sees as dirNFErr.
        const int fd = open(ref.path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return ErrorFromErrno(errno);
        struct statx folder {};
        if (Statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MTIME, &folder)) {
            // The error is taken before close, which may overwrite errno. Until the iterator
            // exists nobody else owns fd, so this path must close it.
            const OSErr error = ErrorFromErrno(errno);
            close(fd);
            return error;
        }
        *iterator = std::make_unique<LinuxCatalogIterator>(fd, folder, ref.path);
        return noErr;
    }
};

}  // namespace

namespace internal {

// Guards gBackend. Code that replaces the backend must hold it too.
std::mutex gBackendMutex;
std::shared_ptr<CatalogBackend> gBackend;

}  // namespace internal

namespace {

// Installs the Linux backend on first use, or again after the pointer was cleared. The returned
// copy keeps the backend alive for the caller's call even if another is put in place meanwhile,
// and the lock is not held while that call blocks on the disk.
std::shared_ptr<CatalogBackend> CurrentBackend() {
    std::lock_guard lock(internal::gBackendMutex);
    if (!internal::gBackend) internal::gBackend = LinuxCatalogBackend();
    return internal::gBackend;
}

}  // namespace

OSErr FSPathMakeRef(const std::string& path, FSRef* ref, bool* isDirectory) {
    return CurrentBackend()->MakeRef(path, ref, isDirectory);
}

OSErr FSOpenIterator(const FSRef& ref, uint32_t flags, FSIterator* iterator) {
    // Closes an iteration the caller still held and makes sure the iterator is empty on each
    // failure path, the flag check included.
    iterator->reset();
    if (flags != kFSIterateFlat) return paramErr;
    return CurrentBackend()->OpenIterator(ref, iterator);
}

OSErr FSGetCatalogInfoBulk(FSIterator& iterator, ItemCount maxObjects, ItemCount* actualObjects,
                           bool* containerChanged, FSCatalogInfoBitmap whichInfo,
                           FSCatalogInfo* catalogInfos, HFSUniStr255* names) {
    *actualObjects = 0;
    // The outputs get defined values before the arguments are checked, so they can be read after
    // paramErr.
    if (containerChanged) *containerChanged = false;
    if (!iterator || !names) return paramErr;
    return iterator->GetBulk(maxObjects, actualObjects, containerChanged, whichInfo, catalogInfos,
                             names);
}

// Destroying the iterator closes its folder. The pointer is null afterwards, so closing again does
// nothing and a further bulk read answers paramErr.
void FSCloseIterator(FSIterator& iterator) {
    iterator.reset();
}

std::shared_ptr<CatalogBackend> LinuxCatalogBackend() {
    // Built once, on first call, even when threads race. CurrentBackend calls this with
    // gBackendMutex held, so it must not take that mutex itself.
    static const auto backend = std::make_shared<LinuxBackend>();
    return backend;
}

}  // namespace CoreServices
