// AVCHD stream files read as XMP columns from the card's playlists and clip
// information and from the stream's recording metadata.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/avchd_cards.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xmp_columns.h"
#include "tests/support/xmp_packets.h"

namespace {

using vyrtest::MDPMEntry;
using vyrtest::PlayItemEntry;
using Texts = std::map<std::string, std::string>;

// Tests that compare whole maps rely on this set: a column from it that is filled unexpectedly
// fails them, while columns outside it go unnoticed.
const std::set<std::string> kColumns = {"duration",       "frameCount",   "videoFrameRate",
                                        "videoFrameSize", "shotDate",     "Make",
                                        "Model",          "startTimecode"};

// Empty columns are left out of the map, so tests check for a missing value with count() or
// empty().
Texts Columns(const std::string& path) {
    return vyrtest::FilledColumns(path, kColumns);
}

// 45 kHz ticks of a frame count at 29.97.
std::uint32_t At2997(std::uint32_t frames) {
    // One frame lasts 45000 * 1001 / 30000 = 1501.5 ticks, so the multiplication comes first: 300
    // frames give 450450. An odd count loses half a tick. The 32-bit product holds up to about 1.4
    // million frames.
    return frames * 3003 / 2;
}

// A Sony camera's entries, as exiftool reads them: 2024:05:17 08:00:00+09:00,
// Sony, HDR-CX550V, 01:02:03:04. The time's zeros take emulation-prevention
// bytes in the stream.
const std::vector<MDPMEntry> kSonyEntries = {
    {0x13, std::string("\x04\x03\x02\x01", 4)},
    {0x18, std::string("\x92\x20\x24\x05", 4)},
    {0x19, std::string("\x17\x08\x00\x00", 4)},
    {0xE0, std::string("\x01\x08\x00\x00", 4)},
    {0xE4, "HDR-"},
    {0xE5, "CX55"},
    {0xE6, std::string("0V\0\0", 4)},
};

class AVCHDHandlerTest : public vyrtest::XMPColumnsTest {
  protected:
    // Writes the clip information and the stream under one number, which is what ties them
    // together, and returns the stream's path. The default codes 4 and 4 give 1920 x 1080 at
    // 29.97. An empty stream is enough where only the clip information and the playlist matter.
    std::string AddClip(const std::string& clip, const std::string& stream, int format = 4,
                        int rate = 4) const {
        card_.Write("CLIPINF/" + clip + ".CPI", vyrtest::MakeCLPI(format, rate));
        return card_.Write("STREAM/" + clip + ".MTS", stream);
    }

    vyrtest::TempDir dir_;
    // Built on dir_, so it has to be declared after it.
    vyrtest::AVCHDCard card_{dir_};
};

TEST_F(AVCHDHandlerTest, TheCardsFilesAndTheStreamFillTheColumns) {
    const std::string head = AddClip("00001", vyrtest::MakeAVCHDStream(kSonyEntries));
    const std::string tail = AddClip("00002", vyrtest::MakeAVCHDStream({}));
    // Each item holds the clip, a connection code, and the IN and OUT times. Code 1 starts a shot
    // and 6 continues the one before, so the head's duration covers both items: 900 + 300 = 1200
    // frames, shown as 40 seconds.
    card_.AddPlaylist("00000.MPL", {{"00001", 1, 0, At2997(900)}, {"00002", 6, 0, At2997(300)}});
    EXPECT_EQ(Columns(head), (Texts{{"duration", "00:00:40:00"},
                                    {"frameCount", "1200 @ 1001/30000"},
                                    {"videoFrameRate", "29.97"},
                                    {"videoFrameSize", "1920 x 1080 pixel"},
                                    {"shotDate", "2024-05-17T08:00:00+09:00"},
                                    {"Make", "Sony"},
                                    {"Model", "HDR-CX550V"},
                                    {"startTimecode", "01:02:03:04"}}));
    // The shot's second piece: its own item to the end of the shot.
    EXPECT_EQ(Columns(tail).at("frameCount"), "300 @ 1001/30000");
}

TEST_F(AVCHDHandlerTest, TheDurationIsWhatThePlayItemPlays) {
    struct Case {
        const char* name;
        std::vector<PlayItemEntry> items;
        int format, rate;
        const char* frameCount;
    };
    // Frame counts come from OUT minus IN in 45 kHz ticks, divided by the clip's frame length. For
    // 50i, 450000 ticks are 10 seconds, or 250 frames at 25. In the last case one second at 59.94
    // rounds to 60, and the joined item's negative length must not reduce that or wrap round to a
    // huge number.
    const Case cases[] = {
        {"played from frame 300 to 1200",
         {{"00003", 1, At2997(300), At2997(1200)}},
         4,
         4,
         "900 @ 1001/30000"},
        {"50i", {{"00003", 1, 45000, 45000 * 11}}, 4, 3, "250 @ 1/25"},
        {"the next shot is not added",
         {{"00003", 1, 0, 45000 * 2}, {"00004", 1, 0, 45000 * 5}},
         6,
         6,
         "100 @ 1/50"},
        {"an OUT before the IN adds nothing",
         {{"00003", 1, 0, 45000}, {"00004", 6, 45000, 0}},
         5,
         7,
         "60 @ 1001/60000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass overwrites the same clip and playlist, so no case sees the items of the one
        // before.
        const std::string path = AddClip("00003", "", c.format, c.rate);
        card_.AddPlaylist("00002.MPL", c.items);
        EXPECT_EQ(Columns(path).at("frameCount"), c.frameCount);
    }
}

TEST_F(AVCHDHandlerTest, TheFirstPlaylistFromTheClipsNumberDownDecides) {
    // The search starts at the clip's own number and goes down, which makes 00004 the first match;
    // its longer extension is accepted as well. Two seconds at 29.97 are 59.94 frames, rounded to
    // 60. Playlist 00006 would have given 270 and 00001 would have given 90.
    const std::string path = AddClip("00005", "");
    card_.AddPlaylist("00006.MPL", {{"00005", 1, 0, 45000 * 9}});  // numbered above the clip
    card_.AddPlaylist("00004.mpls", {{"00005", 1, 0, 45000 * 2}});
    card_.AddPlaylist("00001.MPL", {{"00005", 1, 0, 45000 * 3}});
    EXPECT_EQ(Columns(path).at("frameCount"), "60 @ 1001/30000");
}

TEST_F(AVCHDHandlerTest, WhatTheCardLacksLeavesItsColumnsEmpty) {
    // Items that play nothing give no duration.
    const std::string still = AddClip("00006", "");
    // IN equals OUT, so the clip is listed but its length is zero. The rate still comes through,
    // as it needs only the clip information.
    card_.AddPlaylist("00006.MPL", {{"00006", 1, 45000, 45000}});
    EXPECT_TRUE(Columns(still).count("videoFrameRate"));
    EXPECT_FALSE(Columns(still).count("frameCount"));
    // No clip information: no rate, so no duration either.
    const std::string bare =
        card_.Write("STREAM/00007.MTS", vyrtest::MakeAVCHDStream(kSonyEntries));
    // The playlist gives the clip a length in ticks, but without a rate that cannot be turned into
    // frames. The stream's own metadata is not affected.
    card_.AddPlaylist("00000.MPL", {{"00007", 1, 0, 45000}});
    EXPECT_EQ(Columns(bare), (Texts{{"shotDate", "2024-05-17T08:00:00+09:00"},
                                    {"Make", "Sony"},
                                    {"Model", "HDR-CX550V"}}));
    // A maker other than Sony names no model in these entries.
    std::vector<MDPMEntry> panasonic = kSonyEntries;
    // Only the maker entry changes. The three entries holding the model text stay in place, so the
    // empty Model follows from the maker and not from missing data.
    panasonic[3].data = std::string("\x01\x03\x00\x00", 4);
    const Texts other = Columns(AddClip("00008", vyrtest::MakeAVCHDStream(panasonic)));
    EXPECT_EQ(other.at("Make"), "Panasonic");
    EXPECT_EQ(other.count("Model"), 0u);
    // A stream file outside BDMV/STREAM is not read as one.
    const std::string elsewhere =
        dir_.WriteFile("copy/00001.MTS", vyrtest::MakeAVCHDStream(kSonyEntries));
    EXPECT_TRUE(Columns(elsewhere).empty());
}

TEST_F(AVCHDHandlerTest, DamagedFilesGiveNoValueFromThem) {
    const std::string stream = vyrtest::MakeAVCHDStream(kSonyEntries);
    std::string cutEntries = stream;
    // The first entry's data starts 6 bytes after the start of the marker, so a cut at 8 leaves
    // two of its four bytes.
    cutEntries.resize(cutEntries.find("MDPM") + 8);
    std::string badDigits = stream;
    badDigits[badDigits.find("MDPM") + 6] = '\xAB';  // the timecode's frames
    // Each case damages one thing. The letter G is 0x47, the sync byte of a transport packet, so
    // the second stream starts plausibly and then holds only zeros. In the last one, 0xAB has two
    // halves above 9, which are no decimal digits.
    const struct {
        const char* name;
        std::string stream;
        std::string clipInfo;
    } cases[] = {
        {"stream cut inside the entries", cutEntries, vyrtest::MakeCLPI(4, 4)},
        {"not a transport stream", "G" + std::string(400, '\0'), vyrtest::MakeCLPI(4, 4)},
        {"clip information cut short", stream.substr(0, 0), vyrtest::MakeCLPI(4, 4).substr(0, 50)},
        {"clip information of unknown codes", "", vyrtest::MakeCLPI(9, 5)},
        {"timecode digits that are no BCD", badDigits, vyrtest::MakeCLPI(4, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written without AddClip, which would produce intact clip information.
        card_.Write("CLIPINF/00009.CPI", c.clipInfo);
        const std::string path = card_.Write("STREAM/00009.MTS", c.stream);
        const Texts columns = Columns(path);
        EXPECT_EQ(columns.count("startTimecode"), 0u);
        EXPECT_EQ(columns.count("duration"), 0u);
    }
}

TEST_F(AVCHDHandlerTest, ASidecarsValuesWin) {
    const std::string path = AddClip("00010", vyrtest::MakeAVCHDStream(kSonyEntries));
    // The sidecar shares the stream's base name and overrides column by column: Model is replaced,
    // while Make, which it does not mention, still comes from the stream.
    card_.Write("STREAM/00010.xmp", vyrtest::XMPPacket("", "tiff:Model=\"Renamed\""));
    const Texts columns = Columns(path);
    EXPECT_EQ(columns.at("Model"), "Renamed");
    EXPECT_EQ(columns.at("Make"), "Sony");
}

}  // namespace
