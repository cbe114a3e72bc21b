#pragma once
// Boxes of an ISO base-media file (MP4, QuickTime), read a header at a time
// (for the packet scanner and the movie handler):
// a walk over a level never reads a box's payload, and every walk takes at
// most kMaxBoxes steps, so a corrupt file never keeps it going.
//
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xmp/xmp_packet_scanner.h"

namespace BaseMedia {

inline constexpr int kMaxBoxes = 4096;

struct Box {
    std::string type;
    std::uint64_t payload = 0;  // absolute offset of the payload
    std::uint64_t end = 0;      // absolute offset past the box
};

std::uint64_t BigEndian(std::string_view bytes);
// The big-endian field of `size` bytes at `offset`; 0 when the bytes end
// before it.
std::uint64_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t size);

// The box at `offset` within [offset, limit); nothing when its header does
// not fit or its size leaves the limit. A size of 0 runs to the limit.
std::optional<Box> ReadBox(const XMPPacketScanner::ReadAt& read, std::uint64_t offset,
                           std::uint64_t limit);
// The first box of that type among the children in [offset, limit).
std::optional<Box> FindBox(const XMPPacketScanner::ReadAt& read, std::uint64_t offset,
                           std::uint64_t limit, std::string_view type);
// The first box down the chain of types, starting among the children of `box`.
std::optional<Box> FindPath(const XMPPacketScanner::ReadAt& read, const Box& box,
                            std::initializer_list<std::string_view> types);
// Up to `size` bytes of the payload (fewer when the box is shorter).
std::string ReadPayload(const XMPPacketScanner::ReadAt& read, const Box& box, std::size_t size);
// Whether the file starts with a box that begins base-media files.
bool IsBaseMediaFile(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize);

}  // namespace BaseMedia
