/*
 * Feeds hand-written tables in the Linux mountinfo format to the parser and to the step that picks
 * the volumes worth showing. Tests of the selection go through VolumesOf, which chains the two
 * steps, while tests of decoding and of bad lines stop at the parsed entries. Towards the end,
 * tables are read from files instead; there the table's path is shared state that has to be put
 * back after use.
 */
#include "platform/oxucore/mount_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::ClassifyFileSystemType;
using oxucore::filesupport::FileSystemKind;
using oxucore::filesupport::MountedVolume;
using oxucore::filesupport::ParseMountInfo;
using oxucore::filesupport::VolumesOfMountTable;

std::vector<MountedVolume> VolumesOf(const std::string& table) {
    return VolumesOfMountTable(ParseMountInfo(table));
}

// A desktop's table: root disk, pseudo file systems, a USB disk whose label
// has a space, network shares, a FUSE disk and a bind mount of a sub-tree.
const std::string kDesktopTable =
    "26 32 0:24 / /proc rw,relatime - proc proc rw\n"
    "27 32 0:25 / /sys rw,relatime shared:7 - sysfs sysfs rw\n"
    "28 32 0:9 / /dev rw,relatime - devtmpfs devtmpfs rw,size=123k\n"
    "32 2 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
    "33 32 0:29 / /tmp rw,nosuid - tmpfs tmpfs rw\n"
    "46 36 0:42 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"
    "50 32 8:17 / /media/ana/My\\040Disk rw shared:30 master:2 - vfat /dev/sdb1 rw\n"
    "51 32 0:50 / /mnt/nfs rw - nfs4 server:/export rw,vers=4.2\n"
    "52 32 0:51 / /mnt/share rw - cifs //server/share rw\n"
    "53 32 0:52 / /home/ana/remote rw - fuse.sshfs ana@host: rw\n"
    "54 32 8:33 / /media/ana/Windows rw - fuseblk /dev/sdc1 rw\n"
    "55 32 254:0 /home/ana/projects /srv/projects rw - ext4 /dev/vda rw\n";

// Twelve rows give six volumes. The five pseudo file systems drop out, and so does the last row,
// whose root field names a folder inside the disk instead of "/". A volume is named after the last
// component of its mount point, with "File System" for "/", and its flag is true for the disks and
// false for the network shares.
TEST(MountTableTest, DesktopTableKeepsDisksAndSharesInTableOrder) {
    const std::vector<MountedVolume> expected = {
        {"/", "File System", true},
        {"/media/ana/My Disk", "My Disk", true},
        {"/mnt/nfs", "nfs", false},
        {"/mnt/share", "share", false},
        {"/home/ana/remote", "remote", false},
        {"/media/ana/Windows", "Windows", true},
    };
    EXPECT_EQ(VolumesOf(kDesktopTable), expected);
}

// The word "fuse" in a type decides nothing by itself: fuseblk is a local disk, fuse.sshfs a
// network share and fuse.portal a pseudo file system, so the full type has to be looked at.
TEST(MountTableTest, FileSystemTypesAreClassified) {
    const struct {
        const char* type;
        FileSystemKind kind;
    } cases[] = {
        {"ext4", FileSystemKind::kLocal},
        {"btrfs", FileSystemKind::kLocal},
        {"overlay", FileSystemKind::kLocal},
        {"fuseblk", FileSystemKind::kLocal},
        {"iso9660", FileSystemKind::kLocal},
        {"nfs", FileSystemKind::kNetwork},
        {"nfs4", FileSystemKind::kNetwork},
        {"cifs", FileSystemKind::kNetwork},
        {"smb3", FileSystemKind::kNetwork},
        {"fuse.sshfs", FileSystemKind::kNetwork},
        {"fuse.rclone", FileSystemKind::kNetwork},
        {"9p", FileSystemKind::kNetwork},
        {"tmpfs", FileSystemKind::kPseudo},
        {"proc", FileSystemKind::kPseudo},
        {"cgroup2", FileSystemKind::kPseudo},
        {"squashfs", FileSystemKind::kPseudo},
        {"fuse.gvfsd-fuse", FileSystemKind::kPseudo},
        {"fuse.portal", FileSystemKind::kPseudo},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyFileSystemType(c.type), c.kind) << c.type;
}

// The table writes a space as \040, a tab as \011, a backslash as \134 and a newline as \012.
// Fields have to be split before they are decoded, or the decoded space would cut the mount point
// in two. An escape with too few digits (\04) or with digits that are not octal (\999) stays as
// plain text.
TEST(MountTableTest, EscapedCharactersInFieldsAreDecoded) {
    const auto entries = ParseMountInfo(
        "60 32 8:1 / /media/a\\040b\\011c\\134d\\012e rw - ext4 /dev/sd\\040x rw\n"
        "61 32 8:2 / /media/cut\\04 rw - ext4 /dev/sdy rw\n"
        "62 32 8:3 / /media/not\\999octal rw - ext4 /dev/sdz rw\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].mountPoint, "/media/a b\tc\\d\ne");
    EXPECT_EQ(entries[0].source, "/dev/sd x");
    EXPECT_EQ(entries[0].type, "ext4");
    EXPECT_EQ(entries[0].root, "/");
    EXPECT_EQ(entries[1].mountPoint, "/media/cut\\04");
    EXPECT_EQ(entries[2].mountPoint, "/media/not\\999octal");
}

// Each rejected line has its own defect: nothing at all, a lone word, no "-" separator, a relative
// mount point, no source after the type, or an id that is not a number. The last line is accepted
// although it has runs of spaces and no newline at its end.
TEST(MountTableTest, MalformedLinesAreSkipped) {
    const auto entries = ParseMountInfo(
        "\n"
        "garbage\n"
        "1 2 3:4 / /no/separator rw ext4 /dev/x rw more fields here\n"
        "1 2 3:4 / relative rw - ext4 /dev/x rw\n"
        "1 2 3:4 / /short rw - ext4\n"
        "x 2 3:4 / /no/id rw - ext4 /dev/x rw\n"
        "   70   32 8:1 /   /media/ok   rw   -   ext4 /dev/sdb1 rw");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].mountPoint, "/media/ok");
}

// The root field decides, not the device. The /etc/hosts row exposes a sub-tree of 254:0 and is
// dropped, while both rows of 8:17 have root "/" and are kept, so one device can appear twice.
TEST(MountTableTest, BindMountOfSubTreeIsNotAVolumeButBindOfARootIs) {
    const auto volumes = VolumesOf(
        "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
        "40 32 254:0 /var/lib/docker/hosts /etc/hosts rw - ext4 /dev/vda rw\n"
        "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
        "42 32 8:17 / /srv/usb-again rw - vfat /dev/sdb1 rw\n");
    const std::vector<MountedVolume> expected = {{"/", "File System", true},
                                                 {"/media/usb", "usb", true},
                                                 {"/srv/usb-again", "usb-again", true}};
    EXPECT_EQ(volumes, expected);
}

// Row 43 names row 41 as its parent and sits on the same mount point, so it covers the USB disk.
// Being a tmpfs it is no volume either, which leaves nothing at /media/usb. Hiding must therefore
// be worked out before pseudo file systems are dropped, or the covered disk would come back.
TEST(MountTableTest, MountOverAVolumeHidesIt) {
    const auto volumes = VolumesOf(
        "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
        "43 41 0:60 / /media/usb rw - tmpfs tmpfs rw\n"
        "44 32 8:18 / /mnt/disk rw - ext4 /dev/sdc1 rw\n"
        "45 44 0:61 / /mnt/disk rw - nfs server:/x rw\n");
    EXPECT_EQ(volumes, (std::vector<MountedVolume>{{"/mnt/disk", "disk", false}}));
}

// Row 51 is mounted on the root at /mnt and covers row 50, an earlier mount on the same parent
// further down that path. Row 53 is a child of row 50 and vanishes with it. Row 52 also lies below
// /mnt but has row 51 as its parent, so it stays visible.
TEST(MountTableTest, MountOverAFolderAboveHidesTheMountsBelowIt) {
    const auto volumes = VolumesOf(
        "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
        "50 32 8:17 / /mnt/a/disk rw - ext4 /dev/sdb1 rw\n"
        "51 32 0:60 / /mnt rw - ext4 /dev/sdc1 rw\n"
        "52 51 8:33 / /mnt/b rw - ext4 /dev/sdd1 rw\n"
        "53 50 8:34 / /mnt/a/disk/inner rw - ext4 /dev/sde1 rw\n");
    const std::vector<MountedVolume> expected = {
        {"/", "File System", true}, {"/mnt", "mnt", true}, {"/mnt/b", "b", true}};
    EXPECT_EQ(volumes, expected);
}

// Row 61 comes later and lies above /srv/media/x, yet it must not hide row 60, because it is that
// row's parent. Parents have to be found by id wherever they stand in the table.
TEST(MountTableTest, ChildListedBeforeItsParentIsKept) {
    const auto volumes = VolumesOf(
        "60 61 8:1 / /srv/media/x rw - ext4 /dev/sdb1 rw\n"
        "61 32 8:2 / /srv/media rw - ext4 /dev/sdc1 rw\n"
        "32 2 254:0 / / rw - ext4 /dev/vda rw\n");
    EXPECT_EQ(volumes.size(), 3u);
}

// Rows 70 and 71 name each other as parent and row 72 names itself, so a walk up the parents needs
// a way to stop. Row 73 still covers row 72, which leaves a single volume at /c.
TEST(MountTableTest, ParentLoopInABadTableEnds) {
    const auto volumes = VolumesOf(
        "70 71 8:1 / /a rw - ext4 /dev/sdb1 rw\n"
        "71 70 8:2 / /b rw - ext4 /dev/sdc1 rw\n"
        "72 72 8:3 / /c rw - ext4 /dev/sdd1 rw\n"
        "73 72 8:4 / /c rw - ext4 /dev/sde1 rw\n");
    const std::vector<MountedVolume> expected = {
        {"/a", "a", true}, {"/b", "b", true}, {"/c", "c", true}};
    EXPECT_EQ(volumes, expected);
}

TEST(MountTableTest, MountedVolumesComeFromTheTableFileThatIsSet) {
    vyrtest::TempDir dir;
    const std::string table = dir.WriteFile("mountinfo", kDesktopTable);
    oxucore::filesupport::SetMountTablePath(table);
    EXPECT_EQ(oxucore::filesupport::GetMountedVolumes().size(), 6u);
    oxucore::filesupport::SetMountTablePath(dir / "missing");
    EXPECT_TRUE(oxucore::filesupport::GetMountedVolumes().empty());
    // The path outlives this test, and the next one reads the process's own table through it.
    oxucore::filesupport::ResetMountTablePath();
    EXPECT_EQ(oxucore::filesupport::GetMountTablePath(), "/proc/self/mountinfo");
}

// The rows depend on the machine, so only properties that hold for whatever volumes it has are
// checked; an empty list passes too.
TEST(MountTableTest, ProcessTableHasNoPseudoFileSystem) {
    for (const MountedVolume& volume : oxucore::filesupport::GetMountedVolumes()) {
        EXPECT_NE(volume.mountPoint, "/proc");
        EXPECT_NE(volume.mountPoint, "/sys");
        EXPECT_FALSE(volume.name.empty());
    }
}

TEST(MountTableTest, OversizedTableIsCutAtALineEnd) {
    vyrtest::TempDir dir;
    const std::string line = "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n";
    std::string text;
    while (text.size() < (9u << 20)) text += line;
    const std::string table = dir.WriteFile("mountinfo", text);
    const std::string read = oxucore::filesupport::ReadMountTableText(table);
    EXPECT_LE(read.size(), 8u << 20);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), '\n');
    // A row is 47 bytes, and 8 MiB is 178481 rows plus one byte. A cut at exactly that limit would
    // leave one stray byte and fail here.
    EXPECT_EQ(read.size() % line.size(), 0u);
}

}  // namespace
