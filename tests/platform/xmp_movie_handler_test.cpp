// MP4 and QuickTime movies read as XMP columns from their header boxes.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/xmp_columns.h"
#include "tests/support/xmp_packets.h"

namespace {

using Texts = std::map<std::string, std::string>;

const std::set<std::string> kColumns = {"duration",       "frameCount",     "startTimecode",
                                        "videoFrameRate", "videoFrameSize", "CreateDate",
                                        "tapeName"};

Texts Columns(const std::string& path) {
    return vyrtest::FilledColumns(path, kColumns);
}

std::string Big(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += char(v >> (8 * i));
    return s;
}

std::string Box(const std::string& type, const std::string& payload) {
    return Big(8 + payload.size(), 4) + type + payload;
}

std::string FullBox(const std::string& type, int version, const std::string& payload) {
    return Box(type, Big(version, 1) + Big(0, 3) + payload);
}

// Seconds since 1904 of 2023-11-14T22:13:20Z.
constexpr std::uint64_t kCreated = 1700000000ull + 2082844800ull;

std::string MovieHeader(int version, std::uint32_t scale, std::uint64_t duration) {
    const int width = version == 1 ? 8 : 4;
    return FullBox("mvhd", version,
                   Big(kCreated, width) + Big(kCreated, width) + Big(scale, 4) +
                       Big(duration, width) + std::string(80, '\0'));
}

struct TrackSpec {
    std::string handler;
    std::uint32_t timeScale;
    std::string sampleEntry;  // without its size field
    std::uint32_t sampleDelta = 0;
    bool co64 = false;
    std::uint64_t chunkOffset = 0;
};

std::string Track(const TrackSpec& t) {
    const std::string stsd =
        FullBox("stsd", 0, Big(1, 4) + Big(4 + t.sampleEntry.size(), 4) + t.sampleEntry);
    const std::string stts = FullBox("stts", 0, Big(1, 4) + Big(3, 4) + Big(t.sampleDelta, 4));
    const std::string chunks = t.co64 ? FullBox("co64", 0, Big(1, 4) + Big(t.chunkOffset, 8))
                                      : FullBox("stco", 0, Big(1, 4) + Big(t.chunkOffset, 4));
    const std::string stbl = Box("stbl", stsd + stts + chunks);
    const std::string mdhd =
        FullBox("mdhd", 0, Big(0, 4) + Big(0, 4) + Big(t.timeScale, 4) + Big(0, 4) + Big(0, 4));
    const std::string hdlr = FullBox("hdlr", 0, Big(0, 4) + t.handler + std::string(13, '\0'));
    return Box("trak", Box("mdia", mdhd + hdlr + Box("minf", stbl)));
}

std::string VideoEntry(std::uint16_t width, std::uint16_t height) {
    return "avc1" + std::string(6, '\0') + Big(1, 2) + std::string(16, '\0') + Big(width, 2) +
           Big(height, 2) + std::string(50, '\0');
}

std::string TimecodeEntry(bool dropFrame, std::uint32_t scale, std::uint32_t frameDuration,
                          std::uint8_t perSecond) {
    return "tmcd" + std::string(6, '\0') + Big(1, 2) + Big(0, 4) + Big(dropFrame ? 1 : 0, 4) +
           Big(scale, 4) + Big(frameDuration, 4) + Big(perSecond, 1) + Big(0, 1);
}

class MovieHandlerTest : public vyrtest::XMPColumnsTest {
  protected:
    vyrtest::TempDir dir_;
};

// The movie box after the media data, as cameras write it; the timecode
// sample (a frame number) lies in the media data.
std::string Movie(int version, std::uint32_t scale, std::uint64_t duration,
                  const std::vector<TrackSpec>& tracks, std::uint32_t timecodeFrame, bool co64) {
    const std::string ftyp = Box("ftyp", "qt  " + Big(0, 4) + "qt  ");
    const std::string mdat = Box("mdat", Big(timecodeFrame, 4) + std::string(64, 'v'));
    std::string body = MovieHeader(version, scale, duration);
    for (TrackSpec t : tracks) {
        t.chunkOffset = ftyp.size() + 8;
        t.co64 = co64;
        body += Track(t);
    }
    return ftyp + mdat + Box("moov", body);
}

TEST_F(MovieHandlerTest, HeaderBoxesFillTheColumns) {
    struct Case {
        const char* name;
        std::string file;
        Texts expected;
    };
    const TrackSpec video2997{"vide", 30000, VideoEntry(1920, 1080), 1001};
    const TrackSpec video25{"vide", 12800, VideoEntry(1280, 720), 512};
    const TrackSpec sound{"soun", 48000, "mp4a" + std::string(24, '\0'), 1024};
    const Case cases[] = {
        {"29.97 with a drop-frame timecode track, 64-bit header and chunk offsets",
         Movie(1, 600, 6006,
               {sound, video2997, {"tmcd", 30000, TimecodeEntry(true, 30000, 1001, 30)}},
               107892 + 32, true),
         {{"duration", "00:00:10:00"},
          {"frameCount", "300 @ 1001/30000"},
          {"startTimecode", "01;00;01;02"},
          {"videoFrameRate", "29.97"},
          {"videoFrameSize", "1920 x 1080 pixel"},
          {"CreateDate", "2023-11-14T22:13:20Z"}}},
        {"25 with a timecode track, 32-bit boxes",
         Movie(0, 1000, 4000, {video25, {"tmcd", 25, TimecodeEntry(false, 25, 1, 25)}}, 90000 + 12,
               false),
         {{"duration", "00:00:04:00"},
          {"frameCount", "100 @ 1/25"},
          {"startTimecode", "01:00:00:12"},
          {"videoFrameRate", "25"},
          {"videoFrameSize", "1280 x 720 pixel"},
          {"CreateDate", "2023-11-14T22:13:20Z"}}},
        {"sound only: the duration in the movie's time scale",
         Movie(0, 48000, 96000, {sound}, 0, false),
         {{"frameCount", "96000 @ 1/48000"}, {"CreateDate", "2023-11-14T22:13:20Z"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Columns(dir_.WriteFile("A001.MOV", c.file)), c.expected);
    }
}

// Written by ffmpeg: 3 frames at 29.97 with the timecode 01:02:03;04, as
// ffprobe and exiftool read it.
TEST_F(MovieHandlerTest, AMovieWrittenByACommonToolReadsAsItsToolsReadIt) {
    const Texts expected = {
        {"duration", "00:00:00:03"},         {"frameCount", "3 @ 1001/30000"},
        {"startTimecode", "01;02;03;04"},    {"videoFrameRate", "29.97"},
        {"videoFrameSize", "32 x 32 pixel"}, {"CreateDate", "2021-06-07T08:09:10Z"}};
    EXPECT_EQ(Columns(std::string(VYR_TEST_FIXTURES) + "/media/ffmpeg_timecode.mov"), expected);
}

TEST_F(MovieHandlerTest, AnEmbeddedPacketsValuesWin) {
    const std::string packet = vyrtest::XMPPacket(
        "<xmpDM:startTimecode xmpDM:timeValue=\"05:00:00:00\"/>", "xmpDM:tapeName=\"Reel 7\"");
    std::string file = Movie(
        0, 1000, 4000,
        {{"vide", 25, VideoEntry(640, 480), 1}, {"tmcd", 25, TimecodeEntry(false, 25, 1, 25)}}, 0,
        false);
    file +=
        Box("uuid",
            std::string("\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16) +
                packet);
    const Texts columns = Columns(dir_.WriteFile("clip.mp4", file));
    EXPECT_EQ(columns.at("startTimecode"), "05:00:00:00");
    EXPECT_EQ(columns.at("tapeName"), "Reel 7");
    EXPECT_EQ(columns.at("duration"), "00:00:04:00");
}

TEST_F(MovieHandlerTest, DamagedBoxesGiveWhatTheyCanAndNeverReadPastTheFile) {
    const TrackSpec video{"vide", 25, VideoEntry(640, 480), 1};
    const std::string good = Movie(0, 1000, 4000, {video}, 0, false);
    const std::string moovAt = good.substr(good.find("moov") - 4);
    std::string oversized = good;
    oversized.replace(good.find("moov") - 4, 4, Big(0x7FFFFFFF, 4));
    std::string shortEntry = good;
    const auto stsd = shortEntry.find("stsd");
    shortEntry.replace(stsd + 12, 4, Big(10, 4));
    const struct {
        const char* name;
        std::string file;
        std::string extension;
        Texts expected;
    } cases[] = {
        {"movie box larger than the file", oversized, "mp4", {}},
        {"cut inside the movie box", good.substr(0, good.size() - 40), "mp4", {}},
        {"not a movie", "RIFF" + good.substr(4), "mp4", {}},
        {"movie named as something else", good, "avi", {}},
        {"no creation time and an unknown duration",
         Box("ftyp", "isom") +
             Box("moov",
                 FullBox("mvhd", 0, std::string(8, '\0') + Big(1000, 4) + Big(0xFFFFFFFF, 4))),
         "mp4",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texts columns = Columns(dir_.WriteFile("clip." + c.extension, c.file));
        EXPECT_EQ(columns, c.expected);
    }
}

}  // namespace
