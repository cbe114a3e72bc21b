#pragma once
// The PlayItems of an AVCHD (MPLS) movie playlist, read from the file and
// handed in order to a visitor: shared by the AVCHD card provider and the
// toolkit's AVCHD handler.
//
// A playlist is camera-card data and so untrusted: a file larger than
// kMaxPlaylistBytes, a wrong type or version, a PlayList section or item
// that would reach past the data read, and an item too short to hold the
// fields the visitors read all end the walk; nothing is read outside the
// data and every step moves forward, so no input loops. Nothing is reported:
// a bad playlist simply yields the items seen before the fault, or none.
//
// Stateless: any thread, blocks on the file's read. The item pointer handed
// to Visit is valid only during the call.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/oxucore/strings.h"

namespace AVCHDUtils {

// Real playlists are a few kilobytes; anything this large is not one.
inline constexpr uint64_t kMaxPlaylistBytes = 4u * 1024 * 1024;

// The fixed part of a PlayItem that the visitors read: length field (2),
// clip name (5), codec (4), reserved (1), connection condition (1).
inline constexpr size_t kPlayItemHeaderBytes = 13;
inline constexpr size_t kClipNameOffset = 2;
inline constexpr size_t kClipNameBytes = 5;
inline constexpr size_t kConnectionConditionOffset = 12;
// The connection condition of an item that continues the shot before it.
inline constexpr uint8_t kSeamlessConnection = 6;

class PlayItemVisitor {
  public:
    // `item` points at the item's first byte (its length field); at least
    // kPlayItemHeaderBytes bytes, and the whole item (2 + its length), are
    // readable there. True to go on.
    virtual bool Visit(const uint8_t* item) = 0;
    virtual ~PlayItemVisitor() = default;
};

// The low four bits of the item's connection-condition byte.
uint8_t ConnectionCondition(const uint8_t* item);

// An item's IN and OUT times, in 45 kHz ticks of the clip's time line.
struct PlayItemTimes {
    uint32_t in = 0;
    uint32_t out = 0;
};
// The times of an item whose length reaches past them; nothing for a
// shorter one.
std::optional<PlayItemTimes> ReadPlayItemTimes(const uint8_t* item);

// Reads the whole playlist at `path` and hands its items to `visitor`.
void VisitPlayItems(const UTF16String& path, PlayItemVisitor& visitor);
// The walk over playlist bytes already read; VisitPlayItems' second half.
void VisitPlayItems(const uint8_t* data, size_t size, PlayItemVisitor& visitor);

}  // namespace AVCHDUtils
