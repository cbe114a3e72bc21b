#pragma once
// Finds the XMP packet embedded in a media file with a few bounded reads.
// Where the file's format keeps its packet in a place of its own, only that
// place is read: the APP1 segment of a JPEG (with the extension segments of
// its extended XMP), the iTXt chunk of a PNG, tag 700 of a TIFF (and of DNG
// and the camera raw formats built on it, wherever in the file the tag's
// bytes lie), the XMP box of an ISO base-media file (MP4, MOV), the _PMX
// chunk of a WAV or AVI file and the XMP APPL chunk of an AIFF file. A file
// of such a format without a packet there has none, though another part of
// it (a cover picture, a comment, an embedded thumbnail) may hold a packet of
// its own. Only for other formats (MXF and all others whose writer wrapped
// the packet) is the standard packet wrapper (<?xpacket begin= ...
// <?xpacket end= ...?>, in UTF-8, UTF-16 or UTF-32) looked for in the first
// or last kWindowBytes of the file. The walks over a file's structure take a
// bounded number of small reads; besides them, never more than two windows
// and a packet of at most XMPMeta::kMaxPacketBytes for each, or a JPEG's
// extension chunks of at most kMaxExtensionBytes together, are read. Blocks
// on the reads it asks for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace XMPPacketScanner {

inline constexpr std::size_t kWindowBytes = 2u << 20;

// Answers the bytes at [offset, offset + size) of the file, fewer at its end;
// may throw XMPError on a read failure.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t size)>;

// A JPEG's extended XMP part, joined from its chunks; guid is the 32
// characters the main packet names it by.
struct ExtendedPacket {
    std::string guid;
    std::string bytes;
};

// Bounds on the extension chunks kept from one JPEG, whatever part they
// belong to: an extended part is at most XMPMeta::kMaxPacketBytes long, and
// a segment holds at most 65,458 bytes of it.
inline constexpr std::size_t kMaxExtensionChunks = 1024;
inline constexpr std::size_t kMaxExtensionBytes = 16u << 20;

// The formats whose place for the packet is known.
enum class Format { kJPEG, kPNG, kTIFF, kRIFF, kAIFF, kBaseMedia };

struct FoundXMP {
    Format format;
    std::optional<std::string> packet;  // none when that place holds none
    // Only beside a JPEG's main packet; the parts whose chunks are all there.
    std::vector<ExtendedPacket> extensions;
};

// What the format's place holds; nothing when the file is of no format whose
// place is known.
std::optional<FoundXMP> FindPacketInPlace(const ReadAt& read, std::uint64_t fileSize);

// The wrapped packet in the file's first or last kWindowBytes.
std::optional<std::string> ScanForPacket(const ReadAt& read, std::uint64_t fileSize);

}  // namespace XMPPacketScanner
