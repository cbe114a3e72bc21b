/*
 * Checks the walk over the play items of an MPLS playlist, both from memory and from a file. The
 * tests take a valid three-item playlist, damage chosen bytes or cut it short, and let a recorder
 * note what is visited. Damage before the first item must give no visits, while damage further on
 * must keep the items before it. The last tests cover the file version with missing, unsuitable
 * and too large files.
 */
#include "platform/xmp/handlers/mpls_play_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace AVCHDUtils;
using vyrtest::MakeMPLS;
using vyrtest::PlayItemEntry;

// Records "name/condition" of every visited item; stops after `limit` visits.
class Recorder : public PlayItemVisitor {
  public:
    explicit Recorder(size_t limit = SIZE_MAX) : limit_(limit) {}
    bool Visit(const uint8_t* item) override {
        // The clip name has no terminating zero, so its length of five must be given explicitly.
        seen.push_back(std::string(reinterpret_cast<const char*>(item + kClipNameOffset), 5) + "/" +
                       std::to_string(ConnectionCondition(item)));
        // Compared after the item is stored, so a limit of 2 records two items and the second
        // visit returns false.
        return seen.size() < limit_;
    }
    std::vector<std::string> seen;

  private:
    size_t limit_;
};

// Walks a heap copy of exactly the bytes, so a sanitizer build sees any read
// past them.
std::vector<std::string> Walk(const std::string& bytes, size_t limit = SIZE_MAX) {
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    Recorder recorder(limit);
    VisitPlayItems(data.data(), data.size(), recorder);
    return recorder.seen;
}

// Writes the highest byte first, as the format's 32-bit fields expect: 7 becomes 00 00 00 07.
void PutBig32(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = char(value >> (24 - 8 * i));
}

const std::vector<PlayItemEntry> kThree = {{"00001", 1}, {"00002", 6}, {"00003", 1}};
constexpr size_t kPlayList = 40;  // where MakeMPLS puts the PlayList section

TEST(MPLSPlayItems, VisitsEveryItemInOrderWithItsConnectionCondition) {
    EXPECT_EQ(Walk(MakeMPLS(kThree)), (std::vector<std::string>{"00001/1", "00002/6", "00003/1"}));
}

TEST(MPLSPlayItems, HighBitsOfTheConditionByteAreIgnored) {
    std::string bytes = MakeMPLS({{"00001", 1}});
    // The items start 10 bytes into the section, and the condition is in byte 12 of an item. Only
    // the low four bits count, so 0xF6 reads as 6.
    bytes[kPlayList + 10 + 12] = char(0xF6);
    EXPECT_EQ(Walk(bytes), std::vector<std::string>{"00001/6"});
}

TEST(MPLSPlayItems, StopsWhenTheVisitorSaysSo) {
    EXPECT_EQ(Walk(MakeMPLS(kThree), 2), (std::vector<std::string>{"00001/1", "00002/6"}));
}

TEST(MPLSPlayItems, StopsAtTheItemCount) {
    std::string bytes = MakeMPLS(kThree);
    // This is the low byte of the item count. The third item is still in the data but must not be
    // reached.
    bytes[kPlayList + 7] = 2;
    EXPECT_EQ(Walk(bytes), (std::vector<std::string>{"00001/1", "00002/6"}));
}

// Without the last 18 bytes the data ends right behind the third item. That item is complete, yet
// it is left out because no length field can follow it.
TEST(MPLSPlayItems, AnItemWhoseNextLengthFieldIsNotInTheDataIsNotVisited) {
    std::string bytes = MakeMPLS(kThree);
    bytes.resize(bytes.size() - 18);  // drop the mark section
    EXPECT_EQ(Walk(bytes), (std::vector<std::string>{"00001/1", "00002/6"}));
}

// A damaged playlist and the number of items that may still be visited. The bytes come from a
// function, so they are built when the case runs and not while the table is set up.
struct Hostile {
    const char* name;
    std::string (*make)();
    size_t visits;
};

std::string WithByte(size_t offset, char value) {
    std::string bytes = MakeMPLS(kThree);
    bytes[offset] = value;
    return bytes;
}

std::string With32(size_t offset, uint32_t value) {
    std::string bytes = MakeMPLS(kThree);
    PutBig32(bytes, offset, value);
    return bytes;
}

// The offsets follow the layout: the section start is stored at byte 8, and the section opens with
// its own length, followed by the item count at +6 and the first item at +10. An item takes 22
// bytes, two for its length and 20 for its content, so the second item's length ends at +10 + 22 +
// 1. The 0xFFFFFFFF values would wrap around in a 32-bit sum and so pass a careless range check. A
// start five bytes before the end leaves the count at +6 and +7 outside.
const Hostile kHostile[] = {
    {"TwentyBytes", [] { return MakeMPLS(kThree).substr(0, 20); }, 0},
    {"WrongType", [] { return WithByte(0, 'X'); }, 0},
    {"WrongVersion", [] { return WithByte(7, '2'); }, 0},
    {"PlayListStartPastTheEnd", [] { return With32(8, 100000); }, 0},
    {"PlayListStartOverflows", [] { return With32(8, 0xFFFFFFFF); }, 0},
    {"PlayListStartLeavesNoRoomForTheCount",
     [] { return With32(8, uint32_t(MakeMPLS(kThree).size() - 5)); }, 0},
    {"SectionLengthPastTheEnd", [] { return With32(kPlayList, 100000); }, 0},
    {"SectionLengthOverflows", [] { return With32(kPlayList, 0xFFFFFFFF); }, 0},
    {"NoItems", [] { return WithByte(kPlayList + 7, 0); }, 0},
    {"HugeItemCountStopsAtTheData",
     [] {
         // Both count bytes become 0xFF, which announces 65535 items where three exist.
         std::string bytes = WithByte(kPlayList + 6, char(0xFF));
         bytes[kPlayList + 7] = char(0xFF);
         return bytes;
     },
     3},
    {"FirstItemTooShortForItsFields", [] { return WithByte(kPlayList + 11, 10); }, 0},
    {"FirstItemLengthZero", [] { return WithByte(kPlayList + 11, 0); }, 0},
    {"FirstItemReachesPastTheEnd", [] { return WithByte(kPlayList + 10, char(0x7F)); }, 0},
    {"SecondItemTooShort", [] { return WithByte(kPlayList + 10 + 22 + 1, 3); }, 1},
    {"LengthFieldOfTheFirstItemCutOff",
     [] {
         // Keeps 51 bytes, so only the first of the two length bytes of the first item is left.
         // The section length is set to 7 to match, since 40 + 4 + 7 = 51, and the section check
         // passes so that the item check is the one tested.
         std::string bytes = MakeMPLS(kThree).substr(0, kPlayList + 11);
         PutBig32(bytes, kPlayList, 7);
         return bytes;
     },
     0},
};

// GoogleTest finds this overload through the type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

class MPLSHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(MPLSHostile, VisitsOnlyWhatLiesInsideTheData) {
    EXPECT_EQ(Walk(GetParam().make()).size(), GetParam().visits);
}

INSTANTIATE_TEST_SUITE_P(Cases, MPLSHostile, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MPLSPlayItems, EveryTruncationVisitsAPrefixOfTheItems) {
    const std::string whole = MakeMPLS(kThree);
    const std::vector<std::string> all = Walk(whole);
    // Begins at size 0, where the vector is empty and its data pointer may be null.
    for (size_t size = 0; size <= whole.size(); ++size) {
        const std::vector<std::string> seen = Walk(whole.substr(0, size));
        // Must abort the test on failure, because std::equal would otherwise read past the end of
        // the longer list.
        ASSERT_LE(seen.size(), all.size()) << size;
        EXPECT_TRUE(std::equal(seen.begin(), seen.end(), all.begin())) << size;
    }
}

TEST(MPLSPlayItems, RandomBytesAfterAValidHeaderNeverReadOutside) {
    // A fixed seed gives the same byte sequences on every run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = MakeMPLS(kThree);
        // Gives 21 to 140 bytes, with the first eight left intact so that the type and version
        // checks pass and the walk gets further.
        bytes.resize(21 + random() % 120);
        // About a third of the bytes change, and three in four of those get a value below 64, so
        // that many lengths still fit the data.
        for (size_t i = 8; i < bytes.size(); ++i)
            if (random() % 3 == 0) bytes[i] = char(random() % 4 == 0 ? random() : random() % 64);
        // Each item takes at least its two length bytes, which bounds the visits by half the size.
        // Reads outside the data show only in a sanitizer build.
        EXPECT_LE(Walk(bytes).size(), bytes.size() / 2) << round;
    }
}

TEST(MPLSPlayItems, ReadsTheFile) {
    vyrtest::TempDir dir;
    const std::string path = dir.WriteFile("00001.MPL", MakeMPLS(kThree));
    Recorder recorder;
    VisitPlayItems(oxucore::string::UTF8to16(path), recorder);
    EXPECT_EQ(recorder.seen.size(), 3u);
}

TEST(MPLSPlayItems, MissingFileAndFolderVisitNothing) {
    vyrtest::TempDir dir;
    Recorder recorder;
    VisitPlayItems(oxucore::string::UTF8to16(dir / "missing.MPL"), recorder);
    // The folder carries a playlist's name, so the name alone cannot be what rules it out.
    VisitPlayItems(oxucore::string::UTF8to16(dir.MakeDir("folder.MPL")), recorder);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(MPLSPlayItems, OversizedFileIsNotRead) {
    vyrtest::TempDir dir;
    const std::string path = dir.WriteFile("00001.MPL", MakeMPLS(kThree));
    // Growing the file leaves the valid playlist at its start, so the three items would be seen if
    // the size did not prevent the read.
    std::filesystem::resize_file(path, kMaxPlaylistBytes + 1);
    Recorder recorder;
    VisitPlayItems(oxucore::string::UTF8to16(path), recorder);
    EXPECT_TRUE(recorder.seen.empty());
}

}  // namespace
