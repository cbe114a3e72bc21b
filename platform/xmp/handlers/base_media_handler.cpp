#include "platform/xmp/handlers/base_media_handler.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "platform/xmp/base_media_boxes.h"
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/movie_fragments.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using BaseMedia::BigEndian;
using BaseMedia::BigEndianAt;
using BaseMedia::Box;
using BaseMedia::FindBox;
using BaseMedia::FindPath;
using BaseMedia::ReadPayload;
using XMPPacketScanner::ReadAt;

// Movies have a few tracks; a file that claims more is not walked further.
constexpr int kMaxTracks = 64;
constexpr std::int64_t kSecondsFrom1904To1970 = 2082844800;
// Enough time-to-sample entries to tell a steady rate from a varying one.
constexpr std::size_t kMaxTimeToSampleEntries = 1024;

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
        return MovieHeader{BigEndianAt(bytes, 4, 8), std::uint32_t(BigEndianAt(bytes, 20, 4)),
                           BigEndianAt(bytes, 24, 8)};
    const std::uint64_t duration = BigEndianAt(bytes, 16, 4);
    return MovieHeader{BigEndianAt(bytes, 4, 4), std::uint32_t(BigEndianAt(bytes, 12, 4)),
                       duration == 0xFFFFFFFF ? 0 : duration};
}

// The rates a camera or an editor records at; a track whose sample
// durations vary around one of them (29.97 at a time scale of 600: 20 and
// 21 ticks) runs at it.
constexpr FrameRate kStandardRates[] = {
    {24000, 1001}, {24, 1},       {25, 1}, {30000, 1001}, {30, 1},        {48, 1},
    {50, 1},       {60000, 1001}, {60, 1}, {100, 1},      {120000, 1001}, {120, 1},
};
// Within 0.5 %: 29.97 and 30 lie 0.1 % apart, so the nearest decides.
constexpr double kStandardRateTolerance = 0.005;

// stts: how many samples the entries read hold, how many ticks they last,
// and whether all have one duration.
struct SampleTiming {
    std::uint64_t samples = 0;
    std::uint64_t ticks = 0;
    bool steady = true;
    std::uint32_t firstDelta = 0;
};

SampleTiming ReadSampleTiming(const ReadAt& read, const Box& stts) {
    SampleTiming timing;
    const std::uint64_t entries = BigEndianAt(ReadPayload(read, stts, 8), 4, 4);
    const std::size_t wanted =
        std::size_t(std::min<std::uint64_t>(entries, kMaxTimeToSampleEntries));
    const std::string bytes = ReadPayload(read, stts, 8 + 8 * wanted);
    for (std::size_t at = 8; at + 8 <= bytes.size(); at += 8) {
        const std::uint64_t count = BigEndianAt(bytes, at, 4);
        const std::uint32_t delta = std::uint32_t(BigEndianAt(bytes, at + 4, 4));
        if (count == 0) continue;
        if (timing.samples == 0) timing.firstDelta = delta;
        timing.steady = timing.steady && delta == timing.firstDelta;
        timing.samples += count;
        // Past 2^64 ticks the table is not a track's: no rate.
        if (__builtin_add_overflow(timing.ticks, count * delta, &timing.ticks)) return {};
    }
    return timing;
}

std::optional<FrameRate> RateOfSamples(std::uint32_t timeScale, const SampleTiming& timing) {
    if (timing.samples == 0) return std::nullopt;
    if (timing.steady) return MakeFrameRate(timeScale, timing.firstDelta);
    if (timing.ticks == 0) return std::nullopt;
    const double mean = double(timing.samples) * timeScale / double(timing.ticks);
    const FrameRate* nearest = nullptr;
    double nearestError = kStandardRateTolerance;
    for (const FrameRate& rate : kStandardRates) {
        const double error = std::abs(mean * rate.denominator / rate.numerator - 1);
        if (error <= nearestError) {
            nearest = &rate;
            nearestError = error;
        }
    }
    if (nearest) return *nearest;
    std::uint64_t frames = 0;
    if (__builtin_mul_overflow(timing.samples, std::uint64_t(timeScale), &frames))
        return std::nullopt;
    return MakeFrameRate(frames, timing.ticks);
}

struct Track {
    std::string handler;
    std::uint32_t id = 0;
    std::uint32_t timeScale = 0;
    std::uint64_t duration = 0;  // of the samples the movie box holds, in timeScale
    std::string sampleEntry;     // the first entry of stsd, from its size field on
    SampleTiming timing;
    std::optional<std::uint64_t> firstChunk;
};

// tkhd and mdhd: versions 0 and 1 differ in the width of the times.
void ReadTrackHeaders(const ReadAt& read, const Box& trak, const Box& mdia, Track& track) {
    if (const auto tkhd = FindBox(read, trak.payload, trak.end, "tkhd")) {
        const std::string bytes = ReadPayload(read, *tkhd, 24);
        track.id = std::uint32_t(BigEndianAt(bytes, bytes.empty() || bytes[0] != 1 ? 12 : 20, 4));
    }
    if (const auto mdhd = FindBox(read, mdia.payload, mdia.end, "mdhd")) {
        const std::string bytes = ReadPayload(read, *mdhd, 32);
        const bool wide = !bytes.empty() && bytes[0] == 1;
        track.timeScale = std::uint32_t(BigEndianAt(bytes, wide ? 20 : 12, 4));
        track.duration = BigEndianAt(bytes, wide ? 24 : 16, wide ? 8 : 4);
    }
}

Track ReadTrack(const ReadAt& read, const Box& trak) {
    Track track;
    const auto mdia = FindBox(read, trak.payload, trak.end, "mdia");
    if (!mdia) return track;
    if (const auto hdlr = FindBox(read, mdia->payload, mdia->end, "hdlr"))
        track.handler = Tail(ReadPayload(read, *hdlr, 12), 8);
    ReadTrackHeaders(read, trak, *mdia, track);
    const auto stbl = FindPath(read, *mdia, {"minf", "stbl"});
    if (!stbl) return track;
    if (const auto stsd = FindBox(read, stbl->payload, stbl->end, "stsd"))
        track.sampleEntry = Tail(ReadPayload(read, *stsd, 8 + 36), 8);
    if (const auto stts = FindBox(read, stbl->payload, stbl->end, "stts"))
        track.timing = ReadSampleTiming(read, *stts);
    if (const auto stco = FindBox(read, stbl->payload, stbl->end, "stco")) {
        const std::string bytes = ReadPayload(read, *stco, 12);
        if (BigEndianAt(bytes, 4, 4) > 0) track.firstChunk = BigEndianAt(bytes, 8, 4);
    } else if (const auto co64 = FindBox(read, stbl->payload, stbl->end, "co64")) {
        const std::string bytes = ReadPayload(read, *co64, 16);
        if (BigEndianAt(bytes, 4, 4) > 0) track.firstChunk = BigEndianAt(bytes, 8, 8);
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

// A length in ticks of a time scale.
struct Length {
    std::uint64_t ticks = 0;
    std::uint32_t timeScale = 0;
};

Length Longer(Length a, Length b) {
    if (b.timeScale == 0) return a;
    if (a.timeScale == 0) return b;
    return (unsigned __int128)b.ticks * a.timeScale > (unsigned __int128)a.ticks * b.timeScale ? b
                                                                                               : a;
}

// mvex/mehd: the whole length of a fragmented movie, where its writer knew
// it, in the movie's time scale.
std::optional<std::uint64_t> FragmentedMovieDuration(const ReadAt& read, const Box& mvex) {
    const auto mehd = FindBox(read, mvex.payload, mvex.end, "mehd");
    if (!mehd) return std::nullopt;
    const std::string bytes = ReadPayload(read, *mehd, 12);
    const std::uint64_t duration =
        bytes.empty() || bytes[0] != 1 ? BigEndianAt(bytes, 4, 4) : BigEndianAt(bytes, 4, 8);
    if (duration == 0) return std::nullopt;
    return duration;
}

// The tracks the columns come from: the first video track, the first
// timecode track, and the track whose length the movie's is when it has
// no video (the first).
struct Tracks {
    std::optional<Track> video;
    std::optional<Track> timecode;
    std::optional<Track> first;

    const Track* Timing() const { return video ? &*video : first ? &*first : nullptr; }
};

Tracks ReadTracks(const ReadAt& read, const Box& moov) {
    Tracks tracks;
    std::uint64_t offset = moov.payload;
    for (int i = 0; i < kMaxTracks; ++i) {
        const auto trak = FindBox(read, offset, moov.end, "trak");
        if (!trak) break;
        offset = trak->end;
        Track track = ReadTrack(read, *trak);
        if (!tracks.first) tracks.first = track;
        if (track.handler == "vide" && !tracks.video)
            tracks.video = std::move(track);
        else if (track.handler == "tmcd" && !tracks.timecode)
            tracks.timecode = std::move(track);
    }
    return tracks;
}

// A fragmented movie's header gives only what the movie box holds: the
// rest of its length, and the sample duration of a video track whose
// samples all lie in fragments, come from the fragments.
struct Timing {
    Length length;
    std::optional<FrameRate> videoRate;
};

Timing MovieTiming(const ReadAt& read, std::uint64_t fileSize, const Box& moov,
                   const MovieHeader& header, const Tracks& tracks) {
    Timing timing{{header.duration, header.timeScale}, std::nullopt};
    if (tracks.video)
        timing.videoRate = RateOfSamples(tracks.video->timeScale, tracks.video->timing);
    const auto mvex = FindBox(read, moov.payload, moov.end, "mvex");
    const Track* track = tracks.Timing();
    if (!mvex || !track) return timing;
    const auto whole = FragmentedMovieDuration(read, *mvex);
    if (whole) timing.length = Longer(timing.length, {*whole, header.timeScale});
    if (whole && (timing.videoRate || !tracks.video)) return timing;
    const auto fragments = ReadFragmentTiming(read, fileSize, moov, track->id, track->duration);
    if (!fragments) return timing;
    if (!whole) timing.length = Longer(timing.length, {fragments->end, track->timeScale});
    if (tracks.video && !timing.videoRate)
        timing.videoRate = MakeFrameRate(track->timeScale, fragments->firstSampleDuration);
    return timing;
}

// A tmcd entry: reserved (4), flags (4; bit 0 drop-frame), time scale (4),
// frame duration (4), frames per second (1), after the entry's 16-byte head.
void AddTimecode(const ReadAt& read, const Track& track, Properties& properties) {
    const std::string& entry = track.sampleEntry;
    if (entry.size() < 33 || entry.substr(4, 4) != "tmcd" || !track.firstChunk) return;
    const bool dropFrame = BigEndianAt(entry, 20, 4) & 1;
    const auto rate = MakeFrameRate(BigEndianAt(entry, 24, 4), BigEndianAt(entry, 28, 4));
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
    const Tracks tracks = ReadTracks(read, *moov);
    if (tracks.timecode) AddTimecode(read, *tracks.timecode, properties);
    const Timing timing = MovieTiming(read, fileSize, *moov, *header, tracks);
    // A visual sample entry keeps its width and height after 24 bytes of
    // reserved and predefined fields.
    if (tracks.video)
        AddFrameSize(properties, std::uint32_t(BigEndianAt(tracks.video->sampleEntry, 32, 2)),
                     std::uint32_t(BigEndianAt(tracks.video->sampleEntry, 34, 2)));
    if (timing.videoRate) AddFrameRate(properties, *timing.videoRate);
    const Length length = timing.length;
    if (length.timeScale == 0 || length.ticks == 0) return;
    if (timing.videoRate)
        AddDuration(properties, FramesIn(length.ticks, length.timeScale, *timing.videoRate),
                    *timing.videoRate);
    else
        AddDurationInTicks(properties, length.ticks, length.timeScale);
}

}  // namespace XMPHandlers
