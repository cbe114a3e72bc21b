#pragma once
// Finds the XMP packet embedded in a media file with a few bounded reads,
// first where the file's format keeps it: the APP1 segment of a JPEG, the
// iTXt chunk of a PNG, tag 700 of a TIFF (and of DNG and the camera raw
// formats built on it, wherever in the file the tag's bytes lie), the XMP
// box of an ISO base-media file (MP4, MOV), the _PMX chunk of a RIFF file
// (WAV, AVI) and the XMP APPL chunk of an AIFF file. Only when that finds
// nothing is the standard packet wrapper (<?xpacket begin= ... <?xpacket
// end= ...?>, in UTF-8, UTF-16 or UTF-32) looked for in the first or last
// kWindowBytes of the file (MXF and all others whose writer wrapped the
// packet). The walks over a file's
// structure take a bounded number of small reads; besides them, never more
// than two windows and a packet of at most XMPMeta::kMaxPacketBytes for each
// is read. Blocks on the reads it asks for.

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
