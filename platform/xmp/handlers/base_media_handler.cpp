#include "platform/xmp/handlers/base_media_handler.h"

#include <ctime>
#include <optional>
#include <string>

#include "platform/xmp/base_media_boxes.h"
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using BaseMedia::BigEndian;
using BaseMedia::Box;
using BaseMedia::FindBox;
using BaseMedia::FindPath;
using BaseMedia::ReadPayload;
using XMPPacketScanner::ReadAt;

// Movies have a few tracks; a file that claims more is not walked further.
constexpr int kMaxTracks = 64;
constexpr std::int64_t kSecondsFrom1904To1970 = 2082844800;

std::uint64_t Field(std::string_view bytes, std::size_t offset, std::size_t size) {
    return bytes.size() < offset + size ? 0 : BigEndian(bytes.substr(offset, size));
}

std::string Tail(const std::string& bytes, std::size_t from) {
    return bytes.size() > from ? bytes.substr(from) : std::string();
}

struct MovieHeader {
    std::uint64_t created = 0;
    std::uint32_t timeScale = 0;
    std::uint64_t duration = 0;
};

// Versions 0 and 1 differ in the width of the times and the duration.
std::optional<MovieHeader> ReadMovieHeader(const ReadAt& read, const Box& moov) {
    const auto mvhd = FindBox(read, moov.payload, moov.end, "mvhd");
    if (!mvhd) return std::nullopt;
    const std::string bytes = ReadPayload(read, *mvhd, 32);
    if (bytes.empty()) return std::nullopt;
    if (bytes[0] == 1)
        return MovieHeader{Field(bytes, 4, 8), std::uint32_t(Field(bytes, 20, 4)),
                           Field(bytes, 24, 8)};
    const std::uint64_t duration = Field(bytes, 16, 4);
    return MovieHeader{Field(bytes, 4, 4), std::uint32_t(Field(bytes, 12, 4)),
                       duration == 0xFFFFFFFF ? 0 : duration};
}

struct Track {
    std::string handler;
    std::uint32_t timeScale = 0;
    std::string sampleEntry;  // the first entry of stsd, from its size field on
    std::uint32_t firstSampleDelta = 0;
    std::optional<std::uint64_t> firstChunk;
};

Track ReadTrack(const ReadAt& read, const Box& trak) {
    Track track;
    const auto mdia = FindBox(read, trak.payload, trak.end, "mdia");
    if (!mdia) return track;
    if (const auto hdlr = FindBox(read, mdia->payload, mdia->end, "hdlr"))
        track.handler = Tail(ReadPayload(read, *hdlr, 12), 8);
    if (const auto mdhd = FindBox(read, mdia->payload, mdia->end, "mdhd")) {
        const std::string bytes = ReadPayload(read, *mdhd, 24);
        track.timeScale = std::uint32_t(Field(bytes, bytes.empty() || bytes[0] != 1 ? 12 : 20, 4));
    }
    const auto stbl = FindPath(read, *mdia, {"minf", "stbl"});
    if (!stbl) return track;
    if (const auto stsd = FindBox(read, stbl->payload, stbl->end, "stsd"))
        track.sampleEntry = Tail(ReadPayload(read, *stsd, 8 + 36), 8);
    if (const auto stts = FindBox(read, stbl->payload, stbl->end, "stts")) {
        const std::string bytes = ReadPayload(read, *stts, 16);
        if (Field(bytes, 4, 4) > 0) track.firstSampleDelta = std::uint32_t(Field(bytes, 12, 4));
    }
    if (const auto stco = FindBox(read, stbl->payload, stbl->end, "stco")) {
        const std::string bytes = ReadPayload(read, *stco, 12);
        if (Field(bytes, 4, 4) > 0) track.firstChunk = Field(bytes, 8, 4);
    } else if (const auto co64 = FindBox(read, stbl->payload, stbl->end, "co64")) {
        const std::string bytes = ReadPayload(read, *co64, 16);
        if (Field(bytes, 4, 4) > 0) track.firstChunk = Field(bytes, 8, 8);
    }
    return track;
}

std::string DateText(std::uint64_t secondsSince1904) {
    const std::time_t time = std::time_t(std::int64_t(secondsSince1904) - kSecondsFrom1904To1970);
    std::tm parts{};
    if (!gmtime_r(&time, &parts)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// A visual sample entry keeps its width and height after 24 bytes of
// reserved and predefined fields.
void AddVideo(const Track& track, Properties& properties, std::optional<FrameRate>& rate) {
    AddFrameSize(properties, std::uint32_t(Field(track.sampleEntry, 32, 2)),
                 std::uint32_t(Field(track.sampleEntry, 34, 2)));
    rate = MakeFrameRate(track.timeScale, track.firstSampleDelta);
    if (rate) AddFrameRate(properties, *rate);
}

// A tmcd entry: reserved (4), flags (4; bit 0 drop-frame), time scale (4),
// frame duration (4), frames per second (1), after the entry's 16-byte head.
void AddTimecode(const ReadAt& read, const Track& track, Properties& properties) {
    const std::string& entry = track.sampleEntry;
    if (entry.size() < 33 || entry.substr(4, 4) != "tmcd" || !track.firstChunk) return;
    const bool dropFrame = Field(entry, 20, 4) & 1;
    const auto rate = MakeFrameRate(Field(entry, 24, 4), Field(entry, 28, 4));
    const std::string sample = read(*track.firstChunk, 4);
    if (!rate || sample.size() < 4) return;
    AddStartTimecode(properties, TimecodeOfFrame(BigEndian(sample), *rate, dropFrame), *rate);
}

}  // namespace

bool IsBaseMediaName(std::string_view path) {
    return HasExtension(path, {"mp4", "m4v", "m4a", "mov", "qt", "3gp", "3g2"});
}

void ReadBaseMediaMetadata(const ReadAt& read, std::uint64_t fileSize, Properties& properties) {
    if (!BaseMedia::IsBaseMediaFile(read, fileSize)) return;
    const auto moov = FindBox(read, 0, fileSize, "moov");
    if (!moov) return;
    const auto header = ReadMovieHeader(read, *moov);
    if (!header) return;
    if (header->created != 0)
        AddText(properties, XMPNamespaces::kXMP, "CreateDate", DateText(header->created));
    std::optional<FrameRate> rate;
    bool video = false, timecode = false;
    std::uint64_t offset = moov->payload;
    for (int i = 0; i < kMaxTracks; ++i) {
        const auto trak = FindBox(read, offset, moov->end, "trak");
        if (!trak) break;
        offset = trak->end;
        const Track track = ReadTrack(read, *trak);
        if (track.handler == "vide" && !video) {
            video = true;
            AddVideo(track, properties, rate);
        } else if (track.handler == "tmcd" && !timecode) {
            timecode = true;
            AddTimecode(read, track, properties);
        }
    }
    if (header->timeScale == 0 || header->duration == 0) return;
    if (rate)
        AddDuration(properties, FramesIn(header->duration, header->timeScale, *rate), *rate);
    else
        AddDurationInTicks(properties, header->duration, header->timeScale);
}

}  // namespace XMPHandlers
