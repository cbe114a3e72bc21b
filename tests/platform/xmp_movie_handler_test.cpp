// MP4 and QuickTime movies read as XMP columns from their header boxes.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/xmp/handlers/movie_fragments.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xmp_columns.h"
#include "tests/support/xmp_packets.h"

namespace {

using Texts = std::map<std::string, std::string>;

// A column that the movie gives no value for is missing from the result, so an expected map states
// both what is filled and what is left out.
const std::set<std::string> kColumns = {"duration",       "frameCount",     "startTimecode",
                                        "videoFrameRate", "videoFrameSize", "CreateDate",
                                        "tapeName"};

Texts Columns(const std::string& path) {
    return vyrtest::FilledColumns(path, kColumns);
}

// Big-endian, as the boxes store numbers: Big(1001, 4) is 00 00 03 E9. Bits above the given width
// are dropped, and Big(0, 8) also serves for two zero fields of 4 bytes.
std::string Big(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += char(v >> (8 * i));
    return s;
}

// The size counts its own 4 bytes and the 4 of the type, so an empty payload gives 8. The type
// must have exactly four characters, or what follows is misread.
std::string Box(const std::string& type, const std::string& payload) {
    return Big(8 + payload.size(), 4) + type + payload;
}

std::string FullBox(const std::string& type, int version, const std::string& payload,
                    std::uint32_t flags = 0) {
    return Box(type, Big(version, 1) + Big(flags, 3) + payload);
}

// Seconds since 1904 of 2023-11-14T22:13:20Z.
constexpr std::uint64_t kCreated = 1700000000ull + 2082844800ull;

std::string MovieHeader(int version, std::uint32_t scale, std::uint64_t duration) {
    // Version 1 has 64-bit times and duration, while the time scale stays at 32 bits. kCreated is
    // 3,782,844,800, which still fits the unsigned 32 bits of version 0.
    const int width = version == 1 ? 8 : 4;
    return FullBox("mvhd", version,
                   Big(kCreated, width) + Big(kCreated, width) + Big(scale, 4) +
                       Big(duration, width) + std::string(80, '\0'));
}

// Time-to-sample entries: a sample count and their duration.
using TimeToSample = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The tests fill these fields by position, so a new one in the middle would shift the values of
// the existing initialisers.
struct TrackSpec {
    std::string handler;
    std::uint32_t timeScale;
    std::string sampleEntry;  // without its size field
    // Used for the three default samples when timeToSample isn't set, and as the trex default
    // duration in FragmentedMovie.
    std::uint32_t sampleDelta = 0;
    bool co64 = false;
    std::uint64_t chunkOffset = 0;
    std::optional<TimeToSample> timeToSample = std::nullopt;  // three samples of sampleDelta
    std::uint32_t id = 1;
    std::uint32_t mediaDuration = 0;
};

std::string Track(const TrackSpec& t) {
    const std::string stsd =
        FullBox("stsd", 0, Big(1, 4) + Big(4 + t.sampleEntry.size(), 4) + t.sampleEntry);
    // An unset optional and an empty table differ: unset gives one entry of three samples, while
    // an empty table is written with a count of 0, for movies whose samples lie in fragments.
    const TimeToSample entries = t.timeToSample.value_or(TimeToSample{{3, t.sampleDelta}});
    std::string table = Big(entries.size(), 4);
    for (const auto& [count, delta] : entries) table += Big(count, 4) + Big(delta, 4);
    const std::string stts = FullBox("stts", 0, table);
    const std::string chunks = t.co64 ? FullBox("co64", 0, Big(1, 4) + Big(t.chunkOffset, 8))
                                      : FullBox("stco", 0, Big(1, 4) + Big(t.chunkOffset, 4));
    const std::string stbl = Box("stbl", stsd + stts + chunks);
    const std::string mdhd =
        FullBox("mdhd", 0,
                Big(0, 4) + Big(0, 4) + Big(t.timeScale, 4) + Big(t.mediaDuration, 4) + Big(0, 4));
    const std::string hdlr = FullBox("hdlr", 0, Big(0, 4) + t.handler + std::string(13, '\0'));
    const std::string tkhd =
        FullBox("tkhd", 0, Big(0, 4) + Big(0, 4) + Big(t.id, 4) + std::string(68, '\0'));
    return Box("trak", tkhd + Box("mdia", mdhd + hdlr + Box("minf", stbl)));
}

std::string VideoEntry(std::uint16_t width, std::uint16_t height) {
    // Counted with the entry's size field, the width lies at byte 4 + 4 + 6 + 2 + 16 = 32 and the
    // height at 34.
    return "avc1" + std::string(6, '\0') + Big(1, 2) + std::string(16, '\0') + Big(width, 2) +
           Big(height, 2) + std::string(50, '\0');
}

std::string TimecodeEntry(bool dropFrame, std::uint32_t scale, std::uint32_t frameDuration,
                          std::uint8_t perSecond) {
    // A frame lasts frameDuration / scale seconds, and perSecond is the whole number the timecode
    // counts to: 1001 / 30000 goes with 30. The lowest bit of the flags marks drop-frame counting.
    return "tmcd" + std::string(6, '\0') + Big(1, 2) + Big(0, 4) + Big(dropFrame ? 1 : 0, 4) +
           Big(scale, 4) + Big(frameDuration, 4) + Big(perSecond, 1) + Big(0, 1);
}

// A movie and the columns it fills.
struct MovieCase {
    const char* name;
    std::string file;
    Texts expected;
};

class MovieHandlerTest : public vyrtest::XMPColumnsTest {
  protected:
    void ExpectColumns(const std::vector<MovieCase>& cases) {
        for (const MovieCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Columns(dir_.WriteFile("clip.mp4", c.file)), c.expected);
        }
    }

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
        // Points past the 8 bytes of the mdat header to the timecode's frame number: ftyp has 8 +
        // 12 = 20 bytes, so the sample is at byte 28. The loop works on copies, which leaves the
        // caller's specs unchanged for the next case.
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
    // In the first case 6006 / 600 = 10.01 s are 300 frames of 1001 / 30000 s. Drop-frame counting
    // skips 2 numbers a minute except in each tenth, so an hour has 108,000 - 54 * 2 = 107,892
    // frames, and 32 more give 01;00;01;02. At 59.94 it skips 4: 10;59;59;50 is 2,375,990 without
    // skips, less 594 * 4 = 2,376, which gives 2,373,614. Sound stands first in the first case, so
    // the video can't be found by position.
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
        // The frame number ffmpeg writes for -timecode 10:59:59;50.
        {"59.94 with a drop-frame timecode track: four numbers dropped a minute",
         Movie(0, 1000, 2002,
               {{"vide", 60000, VideoEntry(1280, 720), 1001},
                {"tmcd", 60000, TimecodeEntry(true, 60000, 1001, 60)}},
               2373614, false),
         {{"duration", "00:00:02:00"},
          {"frameCount", "120 @ 1001/60000"},
          {"startTimecode", "10;59;59;50"},
          {"videoFrameRate", "59.94"},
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
    // The timecode sample is frame 0, so the headers alone would give 00:00:00:00, which can't be
    // mistaken for the packet's 05:00:00:00.
    std::string file = Movie(
        0, 1000, 4000,
        {{"vide", 25, VideoEntry(640, 480), 1}, {"tmcd", 25, TimecodeEntry(false, 25, 1, 25)}}, 0,
        false);
    // The box starts with a 16-byte identifier that tells its kind, and the packet follows
    // directly after it.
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
    // The size field lies 4 bytes before the type that find locates; the new size claims far more
    // than the file holds.
    oversized.replace(good.find("moov") - 4, 4, Big(0x7FFFFFFF, 4));
    std::string shortEntry = good;
    const auto stsd = shortEntry.find("stsd");
    shortEntry.replace(stsd + 12, 4, Big(10, 4));
    // No case fills a column. A movie box whose size runs past the file gives nothing at all, not
    // even a frame size. RIFF overwrites the first box's size field. In the last case a zero
    // creation time and an all-ones duration count as unknown, not as the year 1904 and 4,294,967
    // s.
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

namespace {

// Phones and editors that keep a coarse time scale (600) give a 29.97 track
// durations of 20 and 21 ticks; the first one alone reads as 30.
TEST_F(MovieHandlerTest, TheRateIsTheOneTheSampleDurationsKeepTo) {
    // In the first case 60 samples last 26 * 20 + 21 + 33 * 20 = 1201 ticks. Sixty frames take
    // 1201.2 ticks at 29.97 and 1200 at 30, so 29.97 fits better. 600 / 40 = 15 is reported as it
    // is, and 20 samples in 450 ticks make 26.667. A 23.976 frame is 3753.75 ticks of 90 kHz,
    // which whole ticks can only approach.
    const struct {
        const char* name;
        TimeToSample entries;
        std::uint32_t timeScale;
        Texts expected;
    } cases[] = {
        {"29.97 at a time scale of 600",
         {{26, 20}, {1, 21}, {33, 20}},
         600,
         {{"videoFrameRate", "29.97"}, {"frameCount", "60 @ 1001/30000"}}},
        {"a steady rate that no camera uses", {{30, 40}}, 600, {{"videoFrameRate", "15"}}},
        {"durations that keep to no standard rate",
         {{10, 20}, {10, 25}},
         600,
         {{"videoFrameRate", "26.667"}}},
        {"23.976 in ticks of 90 kHz",
         {{48, 3754}, {1, 3753}},
         90000,
         {{"videoFrameRate", "23.976"}, {"frameCount", "48 @ 1001/24000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackSpec video{"vide", c.timeScale, VideoEntry(1920, 1080), 0};
        video.timeToSample = c.entries;
        // The movie header says 1201 / 600 = 2.0017 s in each case. At 23.976 that is 48 frames,
        // the count the last case expects, although its table lists 49 samples.
        const Texts columns =
            Columns(dir_.WriteFile("IMG_0001.MOV", Movie(0, 600, 1201, {video}, 0, false)));
        for (const auto& [column, text] : c.expected) EXPECT_EQ(columns.at(column), text) << column;
    }
}

// One track's samples in a movie fragment: the track fragment header's
// default duration (or the trex default when it has none), the decode time
// of its first sample, and one run of samples, with each sample's duration
// where `durations` is given.
struct RunSpec {
    std::uint32_t trackId = 1;
    std::optional<std::uint32_t> defaultDuration;
    std::optional<std::uint64_t> decodeTime;
    std::uint32_t samples = 0;
    // Must be empty or hold at least `samples` values, since Fragment reads one for each sample.
    std::vector<std::uint32_t> durations = {};
};

std::string Fragment(const std::vector<RunSpec>& runs) {
    std::string trafs;
    for (const RunSpec& r : runs) {
        // default-base-is-moof, and a default duration where given.
        const std::uint32_t tfhdFlags = 0x20000 | (r.defaultDuration ? 0x8 : 0);
        // Flag and value go together: 0x8 tells a reader that 4 more bytes follow, so one without
        // the other would make the box misread.
        std::string traf = FullBox(
            "tfhd", 0, Big(r.trackId, 4) + (r.defaultDuration ? Big(*r.defaultDuration, 4) : ""),
            tfhdFlags);
        if (r.decodeTime) traf += FullBox("tfdt", 1, Big(*r.decodeTime, 8));
        // Sample sizes always, durations where given.
        std::string samples;
        for (std::uint32_t i = 0; i < r.samples; ++i)
            samples += (r.durations.empty() ? "" : Big(r.durations[i], 4)) + Big(100, 4);
        // 0x200 announces a size for each sample and 0x100 a duration before it; 0x300 is both, so
        // a sample takes 4 or 8 bytes.
        traf +=
            FullBox("trun", 0, Big(r.samples, 4) + samples, r.durations.empty() ? 0x200 : 0x300);
        trafs += Box("traf", traf);
    }
    return Box("moof", FullBox("mfhd", 0, Big(1, 4)) + trafs) + Box("mdat", std::string(16, 'v'));
}

// A movie box for fragments: its header's duration covers what it holds.
std::string FragmentedMovie(std::uint64_t movieDuration, const std::vector<TrackSpec>& tracks,
                            const std::string& mvexExtra,
                            const std::vector<std::string>& fragments) {
    // No creation time.
    std::string body = FullBox(
        "mvhd", 0, Big(0, 8) + Big(1000, 4) + Big(movieDuration, 4) + std::string(80, '\0'));
    std::string trex;
    for (const TrackSpec& t : tracks) {
        body += Track(t);
        trex += FullBox("trex", 0, Big(t.id, 4) + Big(1, 4) + Big(t.sampleDelta, 4) + Big(0, 8));
    }
    std::string file = Box("ftyp", "iso5" + Big(0, 4) + "iso5") +
                       Box("moov", body + Box("mvex", mvexExtra + trex));
    // The pieces are appended as they are, so a caller can also pass other top-level boxes between
    // the fragments.
    for (const std::string& f : fragments) file += f;
    return file;
}

// The columns of a 1280 x 720 video.
Texts Video720(const char* duration, const char* frameCount, const char* rate) {
    return {{"duration", duration},
            {"frameCount", frameCount},
            {"videoFrameRate", rate},
            {"videoFrameSize", "1280 x 720 pixel"}};
}

// A video track whose samples all lie in fragments.
TrackSpec FragmentedVideo(std::uint32_t timeScale) {
    TrackSpec video{"vide", timeScale, VideoEntry(1280, 720), 0};
    // An empty table, not an unset one, which Track would turn into three samples.
    video.timeToSample = TimeToSample{};
    return video;
}

TEST_F(MovieHandlerTest, AFragmentedMovieLastsAsLongAsItsFragments) {
    const TrackSpec empty25 = FragmentedVideo(12800);
    // The last value is the track id 2, which tells the sound runs from those of video track 1 in
    // the same fragments.
    TrackSpec sound{"soun", 48000, "mp4a" + std::string(24, '\0'), 0, false, 0, TimeToSample{}, 2};
    // The movie box holds the first second's samples; the fragments follow it.
    TrackSpec firstSecond{
        "vide", 12800, VideoEntry(1280, 720), 512, false, 0, TimeToSample{{25, 512}}, 1, 12800};
    const TrackSpec empty2997 = FragmentedVideo(30000);
    TrackSpec trexDefault = empty2997;
    trexDefault.sampleDelta = 1001;
    const std::vector<std::uint32_t> ntsc(30, 1001);
    // In the first case the last video run starts at 25600 and lasts 25 * 512 = 12800 ticks: 38400
    // / 12800 = 3 s, or 75 frames. The second reaches the same sum from 25 samples in the movie
    // box and two runs of 25, though its header says 1 s. Two runs of 30 * 1001 ticks make 2.002
    // s, 60 frames. A mehd of 10000 / 1000 = 10 s wins over a fragment that ends at 2 s. The sound
    // ends at 48128 + 47 * 1024 = 96256.
    ExpectColumns({
        {"empty movie box, three fragments with decode times",
         FragmentedMovie(0, {empty25, sound}, "",
                         {Fragment({{1, 512, 0, 25}, {2, 1024, 0, 47}}),
                          Fragment({{2, 1024, 48128, 47}, {1, 512, 12800, 25}}),
                          Fragment({{1, 512, 25600, 25}})}),
         Video720("00:00:03:00", "75 @ 1/25", "25")},
        {"samples in the movie box, fragments without decode times",
         FragmentedMovie(
             1000, {firstSecond}, "",
             {Fragment({{1, 512, std::nullopt, 25}}), Fragment({{1, 512, std::nullopt, 25}})}),
         Video720("00:00:03:00", "75 @ 1/25", "25")},
        {"each sample's duration in the run, 29.97",
         FragmentedMovie(0, {empty2997}, "",
                         {Fragment({{1, std::nullopt, 0, 30, ntsc}}),
                          Fragment({{1, std::nullopt, 30030, 30, ntsc}})}),
         Video720("00:00:02:00", "60 @ 1001/30000", "29.97")},
        {"the trex default duration",
         FragmentedMovie(0, {trexDefault}, "", {Fragment({{1, std::nullopt, 0, 60}})}),
         Video720("00:00:02:00", "60 @ 1001/30000", "29.97")},
        {"the whole length in the movie extends header",
         FragmentedMovie(1000, {firstSecond}, FullBox("mehd", 0, Big(10000, 4)),
                         {Fragment({{1, 512, 12800, 25}})}),
         Video720("00:00:10:00", "250 @ 1/25", "25")},
        {"sound only, in the track's time scale",
         FragmentedMovie(0, {sound}, "",
                         {Fragment({{2, 1024, 0, 47}}), Fragment({{2, 1024, 48128, 47}})}),
         {{"frameCount", "96256 @ 1/48000"}}},
    });
}

// The fragment index writers close a fragmented file with, naming one
// fragment of track 1 by its offset.
std::string WithIndex(const std::string& file, std::uint64_t fragmentOffset) {
    // Version 1 of tfra has a 64-bit time and offset, the offset counting from the start of the
    // file. The zero word in tfra makes each of the three numbers after them one byte wide.
    const std::string entry =
        Big(0, 8) + Big(fragmentOffset, 8) + Big(1, 1) + Big(1, 1) + Big(1, 1);
    const std::string tfra = FullBox("tfra", 1, Big(1, 4) + Big(0, 4) + Big(1, 4) + entry);
    // mfro holds the size of the whole mfra box, so that a reader can find its start from the end
    // of the file: 8 bytes of header, the tfra box and the 16 bytes of mfro itself.
    const std::string mfra = tfra + FullBox("mfro", 0, Big(8 + tfra.size() + 16, 4));
    return file + Box("mfra", mfra);
}

TEST_F(MovieHandlerTest, TheFragmentIndexLeadsToTheLastFragment) {
    const TrackSpec video = FragmentedVideo(12800);
    const std::string first = Fragment({{1, 512, 0, 25}});
    const std::string second = Fragment({{1, 512, 12800, 25}});
    const std::string third = Fragment({{1, 512, 25600, 25}});
    // More top-level boxes than a walk takes lie before the last fragment.
    std::string many;
    for (int i = 0; i <= XMPHandlers::kMaxTopLevelBoxes; ++i) many += Box("free", "");
    const std::string far = FragmentedMovie(0, {video}, "", {first, many, third});
    const std::string three = FragmentedMovie(0, {video}, "", {first, second, third});
    const std::size_t secondAt = three.size() - third.size() - second.size();
    // The index leads past boxes that a walk wouldn't get through, but it doesn't mark the end:
    // fragments after the one it names still count, or the second case would give 2 s. An offset
    // three bytes into a fragment or past the file must not keep the fragments from being found.
    ExpectColumns({
        {"the index names the last fragment past the walk's bound",
         WithIndex(far, far.size() - third.size()), Video720("00:00:03:00", "75 @ 1/25", "25")},
        {"fragments after the one the index names", WithIndex(three, secondAt),
         Video720("00:00:03:00", "75 @ 1/25", "25")},
        {"an index that names no fragment", WithIndex(three, secondAt + 3),
         Video720("00:00:03:00", "75 @ 1/25", "25")},
        {"an index past the file", WithIndex(three, ~std::uint64_t(0)),
         Video720("00:00:03:00", "75 @ 1/25", "25")},
    });
}

// Written by ffmpeg with -movflags frag_keyframe+empty_moov: 3 s at 25
// frame/s, 16 x 16, as ffprobe reads it (exiftool reads 0 s).
TEST_F(MovieHandlerTest, AFragmentedMovieWrittenByACommonToolReadsAsItsToolsReadIt) {
    const Texts expected = {{"duration", "00:00:03:00"},
                            {"frameCount", "75 @ 1/25"},
                            {"videoFrameRate", "25"},
                            {"videoFrameSize", "16 x 16 pixel"}};
    EXPECT_EQ(Columns(std::string(VYR_TEST_FIXTURES) + "/media/ffmpeg_fragmented.mp4"), expected);
}

TEST_F(MovieHandlerTest, DamagedFragmentsGiveNoLengthRatherThanAShortOne) {
    const TrackSpec empty25 = FragmentedVideo(12800);
    const Texts frameSizeOnly = {{"videoFrameSize", "1280 x 720 pixel"}};
    // A run that claims more samples than its box holds.
    std::string lying = Fragment({{1, std::nullopt, 0, 2, {512, 512}}});
    // The count follows the 4 bytes of the type and the 4 of version and flags; it now claims
    // 0x40000000 samples where 2 are written.
    lying.replace(lying.find("trun") + 8, 4, Big(0x40000000, 4));
    // More top-level boxes than a walk takes.
    std::string many;
    for (int i = 0; i <= XMPHandlers::kMaxTopLevelBoxes; ++i) many += Box("free", "");
    // In the first two cases the readable first fragment alone would give 1 s, which would pass
    // for a real length. Track 7 isn't in the movie box, so the video has no samples. In the last
    // case a start of 2^64 - 1 plus 25 * 512 ticks doesn't fit in 64 bits.
    ExpectColumns({
        {"a run longer than its box",
         FragmentedMovie(0, {empty25}, "", {Fragment({{1, 512, 0, 25}}), lying}), frameSizeOnly},
        {"fragments past the walk's bound",
         FragmentedMovie(0, {empty25}, "",
                         {Fragment({{1, 512, 0, 25}}), many, Fragment({{1, 512, 12800, 25}})}),
         frameSizeOnly},
        {"no fragment of the video track",
         FragmentedMovie(0, {empty25}, "", {Fragment({{7, 512, 0, 25}})}), frameSizeOnly},
        {"a decode time at the end of time",
         FragmentedMovie(0, {empty25}, "", {Fragment({{1, 512, ~std::uint64_t(0), 25}})}),
         frameSizeOnly},
    });
}

}  // namespace
