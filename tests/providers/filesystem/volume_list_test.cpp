/*
 * Feeds hand-written mount tables to GetVolumeList and compares the rows it puts into the caller's
 * map. Each test writes its table to a temporary file and redirects the mount table path there
 * before calling. The call then takes the wanted fields, a flag that selects network or local
 * volumes, and an optional cancel callback.
 */
#include "providers/filesystem/volume_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using Vyr::ProviderContentMap;
using Vyr::ProviderValue;

// A mountinfo line: the root file system is mount 1, every other mount a
// mount of its own inside it.
std::string Line(const std::string& mountPoint, const std::string& type) {
    // The counter runs on across tests and starts at 100, clear of the root's id 1, so no two
    // lines share an id. The first line made for "/mnt" with ext4 reads "100 1 8:1 / /mnt rw -
    // ext4 /dev/x rw".
    static int nextId = 100;
    const std::string ids = mountPoint == "/" ? "1 0" : std::to_string(nextId++) + " 1";
    return ids + " 8:1 / " + mountPoint + " rw - " + type + " /dev/x rw\n";
}

class VolumeListTest : public ::testing::Test {
  protected:
    void UseTable(const std::string& text) {
        oxucore::filesupport::SetMountTablePath(dir_.WriteFile("mountinfo", text));
    }
    // The redirected path is held outside the fixture, so without this reset later tests would go
    // on reading this test's table.
    void TearDown() override { oxucore::filesupport::ResetMountTablePath(); }

    vyrtest::TempDir dir_;
    const std::set<std::string> allFields_ = {"Name", "Path", "ExtraPath"};
};

TEST_F(VolumeListTest, LocalAndNetworkListingsSplitTheVolumes) {
    // The doubled backslash puts a literal \040 in the table, which is how mountinfo writes a
    // space. The expected key has a real space. The proc mount belongs to neither listing.
    UseTable(Line("/", "ext4") + Line("/media/ana/Macintosh\\040HD", "hfsplus") +
             Line("/mnt/nfs", "nfs4") + Line("/proc", "proc") + Line("/mnt/smb", "cifs"));
    ProviderContentMap local;
    Vyr::Mac::GetVolumeList(local, allFields_, false, {});
    const ProviderContentMap expectedLocal = {
        {"/",
         {{"Name", std::string("File System")}, {"Path", std::string("/")}, {"ExtraPath", {}}}},
        {"/media/ana/Macintosh HD",
         {{"Name", std::string("Macintosh HD")},
          {"Path", std::string("/media/ana/Macintosh HD")},
          {"ExtraPath", {}}}}};
    EXPECT_EQ(local, expectedLocal);
    ProviderContentMap network;
    Vyr::Mac::GetVolumeList(network, {"Path"}, true, {});
    const ProviderContentMap expectedNetwork = {{"/mnt/nfs", {{"Path", std::string("/mnt/nfs")}}},
                                                {"/mnt/smb", {{"Path", std::string("/mnt/smb")}}}};
    EXPECT_EQ(network, expectedNetwork);
}

TEST_F(VolumeListTest, OnlyRequestedFieldsAreFilled) {
    UseTable(Line("/media/ana/Data", "ext4"));
    // The field set trims the columns, never the rows. With no fields the volume still appears,
    // with an empty row, and an unknown field such as "Size" is ignored.
    const struct {
        std::set<std::string> fields;
        ProviderValue row;
    } cases[] = {
        {{"Name"}, {{"Name", std::string("Data")}}},
        {{}, {}},
        {{"ExtraPath", "Size"}, {{"ExtraPath", {}}}},
    };
    for (const auto& c : cases) {
        ProviderContentMap result;
        Vyr::Mac::GetVolumeList(result, c.fields, false, {});
        EXPECT_EQ(result, (ProviderContentMap{{"/media/ana/Data", c.row}}));
    }
}

// The name is whatever follows the last slash, so "/a" gives "a" however short the path is. Only
// "/" gets a fixed name.
TEST_F(VolumeListTest, ShortMountPointNameIsNotCutAtAFixedOffset) {
    UseTable(Line("/mnt", "ext4") + Line("/a", "ext4") + Line("/", "ext4"));
    ProviderContentMap result;
    Vyr::Mac::GetVolumeList(result, {"Name"}, false, {});
    const ProviderContentMap expected = {{"/", {{"Name", std::string("File System")}}},
                                         {"/a", {{"Name", std::string("a")}}},
                                         {"/mnt", {{"Name", std::string("mnt")}}}};
    EXPECT_EQ(result, expected);
}

TEST_F(VolumeListTest, LeftoverFolderThatIsNoMountPointIsNotAVolume) {
    const std::string usb = dir_.MakeDir("media/usb");
    dir_.MakeDir("media/leftover");
    UseTable(Line(usb, "vfat"));
    ProviderContentMap result;
    Vyr::Mac::GetVolumeList(result, {}, false, {});
    EXPECT_EQ(result, (ProviderContentMap{{usb, {}}}));
}

TEST_F(VolumeListTest, CancelStopsBeforeTheNextVolumeAndKeepsEarlierRows) {
    UseTable(Line("/a", "ext4") + Line("/b", "ext4") + Line("/c", "ext4"));
    int calls = 0;
    ProviderContentMap result = {{"/old", {}}, {"/a", {{"Stale", std::string("x")}}}};
    // The callback is asked once before each volume. Calls 1 and 2 return false, so /a and /b are
    // listed, and call 3 returns true before /c. The map is added to and not cleared: "/old"
    // stays, while the existing "/a" row is replaced and loses "Stale".
    Vyr::Mac::GetVolumeList(result, {}, false, [&] { return ++calls > 2; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(result, (ProviderContentMap{{"/a", {}}, {"/b", {}}, {"/old", {}}}));
}

}  // namespace
