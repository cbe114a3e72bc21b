#include "platform/xmp/handlers/movie_fragments.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace XMPHandlers {
namespace {

using BaseMedia::BigEndianAt;
using BaseMedia::Box;
using BaseMedia::FindBox;
using BaseMedia::ReadBox;
using BaseMedia::ReadPayload;
using XMPPacketScanner::ReadAt;

// A fragment holds a few tracks, each in a few runs; more are not read.
constexpr int kMaxTrackFragments = 64;
constexpr std::size_t kSampleTableChunk = 64u << 10;

// tfhd flags.
constexpr std::uint32_t kBaseDataOffset = 0x1;
constexpr std::uint32_t kSampleDescription = 0x2;
constexpr std::uint32_t kDefaultDuration = 0x8;
// trun flags.
constexpr std::uint32_t kDataOffset = 0x1;
constexpr std::uint32_t kFirstSampleFlags = 0x4;
constexpr std::uint32_t kSampleDurations = 0x100;
constexpr std::uint32_t kSampleFields = 0xF00;

struct TrackFragment {
    std::optional<std::uint64_t> decodeTime;
    std::uint64_t ticks = 0;
    std::uint32_t firstSampleDuration = 0;
};

std::uint32_t Flags(std::string_view fullBox) {
    return std::uint32_t(BigEndianAt(fullBox, 1, 3));
}

// The first child of `parent` of that type that is about the track: trex and
// tfra give its id after their version and flags.
std::optional<Box> TrackBox(const ReadAt& read, const Box& parent, std::string_view type,
                            std::uint32_t trackId) {
    std::uint64_t offset = parent.payload;
    for (int i = 0; i < kMaxTrackFragments; ++i) {
        const auto box = FindBox(read, offset, parent.end, type);
        if (!box) break;
        offset = box->end;
        if (BigEndianAt(ReadPayload(read, *box, 8), 4, 4) == trackId) return box;
    }
    return std::nullopt;
}

std::uint32_t TrexDuration(const ReadAt& read, const Box& moov, std::uint32_t trackId) {
    const auto mvex = FindBox(read, moov.payload, moov.end, "mvex");
    const auto trex = mvex ? TrackBox(read, *mvex, "trex", trackId) : std::nullopt;
    return trex ? std::uint32_t(BigEndianAt(ReadPayload(read, *trex, 16), 12, 4)) : 0;
}

class FragmentReader {
  public:
    FragmentReader(const ReadAt& read, std::uint32_t trackId, std::uint32_t trexDuration)
        : read_(read), trackId_(trackId), trexDuration_(trexDuration) {}

    // The track's samples in the movie fragment; nothing when the track has
    // none there or its sample tables cannot be read.
    std::optional<TrackFragment> Read(const Box& moof) {
        std::optional<TrackFragment> fragment;
        std::uint64_t offset = moof.payload;
        for (int i = 0; i < kMaxTrackFragments; ++i) {
            const auto traf = FindBox(read_, offset, moof.end, "traf");
            if (!traf) break;
            offset = traf->end;
            const auto defaultDuration = TrackDefaultDuration(*traf);
            if (!defaultDuration) continue;
            if (!fragment) fragment.emplace();
            if (const auto tfdt = FindBox(read_, traf->payload, traf->end, "tfdt");
                tfdt && !fragment->decodeTime) {
                const std::string bytes = ReadPayload(read_, *tfdt, 12);
                fragment->decodeTime = bytes.empty() || bytes[0] != 1 ? BigEndianAt(bytes, 4, 4)
                                                                      : BigEndianAt(bytes, 4, 8);
            }
            if (!AddRuns(*traf, *defaultDuration, *fragment)) {
                damaged_ = true;
                return std::nullopt;
            }
        }
        return fragment;
    }

    // Whether a fragment of the track could not be read whole.
    bool Damaged() const { return damaged_; }

    static bool Add(std::uint64_t& sum, std::uint64_t value) {
        return !__builtin_add_overflow(sum, value, &sum);
    }

  private:
    // The default sample duration of a fragment of this track; nothing for
    // another track's.
    std::optional<std::uint32_t> TrackDefaultDuration(const Box& traf) {
        const auto tfhd = FindBox(read_, traf.payload, traf.end, "tfhd");
        if (!tfhd) return std::nullopt;
        const std::string bytes = ReadPayload(read_, *tfhd, 24);
        if (bytes.size() < 8 || BigEndianAt(bytes, 4, 4) != trackId_) return std::nullopt;
        const std::uint32_t flags = Flags(bytes);
        if (!(flags & kDefaultDuration)) return trexDuration_;
        const std::size_t at =
            8 + (flags & kBaseDataOffset ? 8 : 0) + (flags & kSampleDescription ? 4 : 0);
        return std::uint32_t(BigEndianAt(bytes, at, 4));
    }

    bool AddRuns(const Box& traf, std::uint32_t defaultDuration, TrackFragment& fragment) {
        std::uint64_t offset = traf.payload;
        for (int i = 0; i < kMaxTrackFragments; ++i) {
            const auto trun = FindBox(read_, offset, traf.end, "trun");
            if (!trun) return true;
            offset = trun->end;
            if (!AddRun(*trun, defaultDuration, fragment)) return false;
        }
        return true;
    }

    bool AddRun(const Box& trun, std::uint32_t defaultDuration, TrackFragment& fragment) {
        const std::string head = ReadPayload(read_, trun, 8);
        if (head.size() < 8) return false;
        const std::uint32_t flags = Flags(head);
        const std::uint64_t count = BigEndianAt(head, 4, 4);
        if (!(flags & kSampleDurations)) {
            if (count > 0 && fragment.firstSampleDuration == 0)
                fragment.firstSampleDuration = defaultDuration;
            return Add(fragment.ticks, count * defaultDuration);
        }
        // Each sample's fields in a fixed order, its duration first.
        const std::uint64_t entry = 4 * std::uint64_t(std::popcount(flags & kSampleFields));
        const std::uint64_t table =
            trun.payload + 8 + (flags & kDataOffset ? 4 : 0) + (flags & kFirstSampleFlags ? 4 : 0);
        if (table > trun.end || (trun.end - table) / entry < count) return false;
        if (count * entry > budget_) return false;
        budget_ -= count * entry;
        const std::uint64_t perChunk = kSampleTableChunk / entry;
        for (std::uint64_t done = 0; done < count;) {
            const std::uint64_t samples = std::min(perChunk, count - done);
            const std::string bytes = read_(table + done * entry, std::size_t(samples * entry));
            if (bytes.size() < samples * entry) return false;
            for (std::uint64_t s = 0; s < samples; ++s) {
                const std::uint64_t duration = BigEndianAt(bytes, std::size_t(s * entry), 4);
                if (fragment.firstSampleDuration == 0)
                    fragment.firstSampleDuration = std::uint32_t(duration);
                if (!Add(fragment.ticks, duration)) return false;
            }
            done += samples;
        }
        return true;
    }

    const ReadAt& read_;
    std::uint32_t trackId_;
    std::uint32_t trexDuration_;
    std::uint64_t budget_ = kMaxSampleTableBytes;
    bool damaged_ = false;
};

// The moofs among the top-level boxes from `offset` on, each handed to
// `visit` with its offset until it answers false; false when the walk's
// bound ended it first.
template <class Visit>
bool VisitFragments(const ReadAt& read, std::uint64_t offset, std::uint64_t fileSize, Visit visit) {
    for (int i = 0; i < kMaxTopLevelBoxes; ++i) {
        const auto box = ReadBox(read, offset, fileSize);
        if (!box) return true;
        const std::uint64_t start = offset;
        offset = box->end;
        if (box->type == "moof" && !visit(start, *box)) return true;
    }
    return false;
}

// mfra, which writers put at the end of a fragmented file (its size in the
// closing mfro): the offset of the track's last indexed fragment, where its
// tfra lists one.
std::optional<std::uint64_t> IndexedLastFragment(const ReadAt& read, std::uint64_t fileSize,
                                                 std::uint32_t trackId) {
    if (fileSize < 16) return std::nullopt;
    const std::string mfro = read(fileSize - 16, 16);
    if (mfro.size() < 16 || mfro.substr(4, 4) != "mfro") return std::nullopt;
    const std::uint64_t size = BigEndianAt(mfro, 12, 4);
    if (size < 16 || size > fileSize) return std::nullopt;
    const auto mfra = ReadBox(read, fileSize - size, fileSize);
    if (!mfra || mfra->type != "mfra") return std::nullopt;
    const auto tfra = TrackBox(read, *mfra, "tfra", trackId);
    if (!tfra) return std::nullopt;
    // The byte counts of each entry's last three numbers less one (two bits
    // each), the entry count; each entry starts with a time and a moof
    // offset, 64-bit in version 1.
    const std::string head = ReadPayload(read, *tfra, 16);
    if (head.size() < 16) return std::nullopt;
    const bool wide = head[0] == 1;
    const std::uint64_t sizes = BigEndianAt(head, 8, 4);
    const std::uint64_t entry =
        (wide ? 16 : 8) + (sizes >> 4 & 3) + (sizes >> 2 & 3) + (sizes & 3) + 3;
    const std::uint64_t count = BigEndianAt(head, 12, 4);
    const std::uint64_t table = tfra->payload + 16;
    if (count == 0 || table > tfra->end || (tfra->end - table) / entry < count) return std::nullopt;
    const std::string last = read(table + (count - 1) * entry, wide ? 16 : 8);
    return wide ? BigEndianAt(last, 8, 8) : BigEndianAt(last, 4, 4);
}

}  // namespace

std::optional<FragmentTiming> ReadFragmentTiming(const ReadAt& read, std::uint64_t fileSize,
                                                 const Box& moov, std::uint32_t trackId,
                                                 std::uint64_t moovTicks) {
    FragmentReader reader(read, trackId, TrexDuration(read, moov, trackId));
    std::optional<TrackFragment> first;
    std::uint64_t firstOffset = 0;
    VisitFragments(read, moov.end, fileSize, [&](std::uint64_t offset, const Box& moof) {
        first = reader.Read(moof);
        firstOffset = offset;
        return !first;
    });
    if (!first) return std::nullopt;
    // The index spares the walk over every fragment of a long recording; a
    // later fragment than the one it names still counts.
    std::uint64_t from = firstOffset;
    if (const auto indexed = IndexedLastFragment(read, fileSize, trackId);
        indexed && *indexed > from)
        if (const auto box = ReadBox(read, *indexed, fileSize); box && box->type == "moof")
            from = *indexed;
    std::optional<Box> last;
    const bool walked = VisitFragments(read, from, fileSize, [&](std::uint64_t, const Box& moof) {
        last = moof;
        return true;
    });
    if (!walked || !last) return std::nullopt;
    FragmentTiming timing;
    timing.firstSampleDuration = first->firstSampleDuration;
    if (const auto tail = reader.Read(*last); tail && tail->decodeTime) {
        timing.end = *tail->decodeTime;
        if (!FragmentReader::Add(timing.end, tail->ticks) || reader.Damaged()) return std::nullopt;
        return timing;
    }
    // Without the last fragment's decode time, each fragment follows the one
    // before it.
    timing.end = moovTicks;
    bool overflow = false;
    VisitFragments(read, moov.end, fileSize, [&](std::uint64_t, const Box& moof) {
        if (const auto fragment = reader.Read(moof)) {
            timing.end = fragment->decodeTime.value_or(timing.end);
            overflow = !FragmentReader::Add(timing.end, fragment->ticks);
        }
        return !overflow;
    });
    if (overflow || reader.Damaged()) return std::nullopt;
    return timing;
}

}  // namespace XMPHandlers
