#pragma once
// Finds the XMP packet embedded in a media file with a few bounded reads: the
// XMP box of an ISO base-media file (MP4, MOV), else the standard packet
// wrapper (<?xpacket begin= ... <?xpacket end= ...?>) in the first or last
// kWindowBytes of any file (JPEG, PNG, TIFF, MXF, AVI and all others whose
// writer wrapped the packet). Never reads more than a few windows and one
// packet of at most XMPMeta::kMaxPacketBytes. Blocks on the reads it asks for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace XMPPacketScanner {

inline constexpr std::size_t kWindowBytes = 2u << 20;

// Answers the bytes at [offset, offset + size) of the file, fewer at its end;
// may throw XMPError on a read failure.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t size)>;

std::optional<std::string> FindPacket(const ReadAt& read, std::uint64_t fileSize);

}  // namespace XMPPacketScanner
