#include "platform/xmp/xmp_packet_scanner.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/xmp/base_media_boxes.h"
#include "platform/xmp/xmp_encoding.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPPacketScanner {
namespace {

constexpr std::string_view kPacketBegin = "<?xpacket begin=";
constexpr std::string_view kPacketEnd = "<?xpacket end=";
constexpr std::string_view kProcessingEnd = "?>";

constexpr std::array<unsigned char, 16> kXMPUuid = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                                    0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};

using BaseMedia::BigEndian;
using BaseMedia::Box;
using BaseMedia::FindBox;
using BaseMedia::IsBaseMediaFile;
using BaseMedia::kMaxBoxes;
using BaseMedia::ReadBox;

std::optional<std::string> ReadPayload(const ReadAt& read, std::uint64_t offset,
                                       std::uint64_t end) {
    if (end - offset > XMPMeta::kMaxPacketBytes) return std::nullopt;
    return read(offset, end - offset);
}

// A top-level XMP uuid box, else moov/udta/XMP_.
std::optional<std::string> FindBaseMediaPacket(const ReadAt& read, std::uint64_t fileSize) {
    std::uint64_t offset = 0;
    std::optional<Box> moov;
    for (int i = 0; i < kMaxBoxes; ++i) {
        auto box = ReadBox(read, offset, fileSize);
        if (!box) break;
        if (box->type == "uuid" && box->end - box->payload >= kXMPUuid.size()) {
            const std::string uuid = read(box->payload, kXMPUuid.size());
            if (uuid ==
                std::string_view(reinterpret_cast<const char*>(kXMPUuid.data()), kXMPUuid.size()))
                return ReadPayload(read, box->payload + kXMPUuid.size(), box->end);
        }
        if (box->type == "moov" && !moov) moov = box;
        offset = box->end;
    }
    if (!moov) return std::nullopt;
    auto udta = FindBox(read, moov->payload, moov->end, "udta");
    if (!udta) return std::nullopt;
    auto xmp = FindBox(read, udta->payload, udta->end, "XMP_");
    if (!xmp) return std::nullopt;
    return ReadPayload(read, xmp->payload, xmp->end);
}

// Every walk over a file's segments, chunks or tags takes at most this many
// steps, each a read of a few bytes: a corrupt file never keeps us walking.
constexpr int kMaxSteps = 65536;
constexpr std::uint32_t kMaxTIFFEntries = 4096;

// Chunk names are four printable characters; anything else is not a chunk
// and ends the walk at once.
bool IsChunkName(std::string_view name) {
    return name.size() == 4 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        value = (value << 8) | static_cast<unsigned char>(*it);
    return value;
}

// A JPEG's extended XMP, gathered from its extension segments: each holds
// the GUID of the part it belongs to, the part's full length and the
// chunk's offset in it.
constexpr std::string_view kExtensionSignature("http://ns.adobe.com/xmp/extension/\0", 35);
constexpr std::size_t kGUIDBytes = 32;
constexpr std::size_t kExtensionHeaderBytes = kExtensionSignature.size() + kGUIDBytes + 8;
// The main packet names the part it extends with; without that name it
// extends with none, and the segments after it need not be walked.
constexpr std::string_view kExtensionMention = "HasExtendedXMP";

class ExtensionChunks {
  public:
    // Keeps the chunk unless the bounds are reached or it cannot belong to a
    // part of its stated length.
    void Add(std::string guid, std::uint64_t fullLength, std::uint64_t offset, std::string data) {
        if (chunks_.size() >= kMaxExtensionChunks || data.size() > kMaxExtensionBytes - kept_ ||
            fullLength > XMPMeta::kMaxPacketBytes || offset > fullLength ||
            data.size() > fullLength - offset)
            return;
        kept_ += data.size();
        chunks_.push_back({std::move(guid), fullLength, offset, std::move(data)});
    }

    // The parts whose chunks, in whatever order they came, cover them whole
    // with one agreed length; a part with a chunk missing is left out.
    std::vector<ExtendedPacket> Parts() && {
        std::sort(chunks_.begin(), chunks_.end(), [](const Chunk& a, const Chunk& b) {
            return std::tie(a.guid, a.fullLength, a.offset) <
                   std::tie(b.guid, b.fullLength, b.offset);
        });
        std::vector<ExtendedPacket> parts;
        for (auto first = chunks_.begin(); first != chunks_.end();) {
            auto last = std::find_if(first, chunks_.end(),
                                     [&](const Chunk& c) { return c.guid != first->guid; });
            if (auto part = Joined(first, last)) parts.push_back({first->guid, std::move(*part)});
            first = last;
        }
        return parts;
    }

  private:
    struct Chunk {
        std::string guid;
        std::uint64_t fullLength;
        std::uint64_t offset;
        std::string data;
    };
    using Iterator = std::vector<Chunk>::iterator;

    static std::optional<std::string> Joined(Iterator first, Iterator last) {
        const std::uint64_t length = first->fullLength;
        if (length == 0 ||
            std::any_of(first, last, [&](const Chunk& c) { return c.fullLength != length; }))
            return std::nullopt;
        std::string part;
        part.reserve(static_cast<std::size_t>(length));
        for (auto chunk = first; chunk != last; ++chunk) {
            if (chunk->offset > part.size()) return std::nullopt;  // a gap
            const std::uint64_t end = chunk->offset + chunk->data.size();
            if (end > part.size()) part.append(chunk->data, part.size() - chunk->offset);
        }
        if (part.size() != length) return std::nullopt;
        return part;
    }

    std::vector<Chunk> chunks_;
    std::size_t kept_ = 0;
};

// JPEG: the APP1 segment that starts with the XMP namespace and a NUL, and
// the extension segments. The packet comes before the image data, so the
// walk ends at the scan.
FoundXMP FindJPEGPacket(const ReadAt& read, std::uint64_t fileSize) {
    const std::string signature(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP);
    FoundXMP found{Format::kJPEG, std::nullopt, {}};
    ExtensionChunks chunks;
    std::uint64_t offset = 2;
    for (int i = 0; i < kMaxSteps && offset + 4 <= fileSize; ++i) {
        const std::string marker = read(offset, 4);
        if (marker.size() < 4 || static_cast<unsigned char>(marker[0]) != 0xFF) break;
        const auto code = static_cast<unsigned char>(marker[1]);
        if (code == 0xFF) {  // fill byte
            ++offset;
            continue;
        }
        if (code == 0xD8 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {  // no length
            offset += 2;
            continue;
        }
        if (code == 0xD9 || code == 0xDA) break;  // end, or the image data
        const std::uint64_t length = BigEndian(std::string_view(marker).substr(2, 2));
        if (length < 2) break;
        const std::uint64_t end = offset + 2 + length;
        if (end > fileSize) break;
        if (code == 0xE1) {
            const std::uint64_t payload = offset + 4;
            const std::string start =
                read(payload, std::min<std::size_t>(kExtensionHeaderBytes, length - 2));
            if (!found.packet && std::string_view(start).starts_with(signature)) {
                found.packet = ReadPayload(read, payload + signature.size(), end);
                if (!found.packet || found.packet->find(kExtensionMention) == std::string::npos)
                    break;
            } else if (start.size() == kExtensionHeaderBytes &&
                       std::string_view(start).starts_with(kExtensionSignature)) {
                const std::string_view header =
                    std::string_view(start).substr(kExtensionSignature.size());
                chunks.Add(
                    std::string(header.substr(0, kGUIDBytes)),
                    BigEndian(header.substr(kGUIDBytes, 4)),
                    BigEndian(header.substr(kGUIDBytes + 4, 4)),
                    read(payload + kExtensionHeaderBytes, end - payload - kExtensionHeaderBytes));
            }
        }
        offset = end;
    }
    if (found.packet) found.extensions = std::move(chunks).Parts();
    return found;
}

// PNG: the iTXt chunk with the keyword XML:com.adobe.xmp, uncompressed.
std::optional<std::string> FindPNGPacket(const ReadAt& read, std::uint64_t fileSize) {
    constexpr std::string_view kKeyword("XML:com.adobe.xmp\0", 18);
    constexpr std::size_t kMaxTagBytes = 512;  // language tag and translated keyword
    std::uint64_t offset = 8;
    for (int i = 0; i < kMaxSteps && offset + 12 <= fileSize; ++i) {
        const std::string header = read(offset, 8 + kKeyword.size() + 2);
        if (header.size() < 8) return std::nullopt;
        const std::uint64_t length = BigEndian(std::string_view(header).substr(0, 4));
        const std::string_view type = std::string_view(header).substr(4, 4);
        const std::uint64_t data = offset + 8;
        const std::uint64_t end = data + length;
        if (type == "IEND" || !IsChunkName(type) || end > fileSize) return std::nullopt;
        if (type == "iTXt" && length >= kKeyword.size() + 2 &&
            std::string_view(header).substr(8, kKeyword.size()) == kKeyword) {
            if (header[8 + kKeyword.size()] != 0) return std::nullopt;  // compressed
            const std::uint64_t tags = data + kKeyword.size() + 2;
            const std::string tagBytes = read(
                tags, static_cast<std::size_t>(std::min<std::uint64_t>(kMaxTagBytes, end - tags)));
            const auto language = tagBytes.find('\0');
            const auto translated =
                language == std::string::npos ? language : tagBytes.find('\0', language + 1);
            if (translated == std::string::npos) return std::nullopt;
            return ReadPayload(read, tags + translated + 1, end);
        }
        offset = end + 4;  // and the CRC
    }
    return std::nullopt;
}

// TIFF and the formats built on it (DNG and most camera raw files): tag 700
// of the first image directory, wherever in the file its bytes lie.
std::optional<std::string> FindTIFFPacket(const ReadAt& read, std::uint64_t fileSize) {
    constexpr std::uint64_t kXMPTag = 700;
    const std::string header = read(0, 16);
    if (header.size() < 8) return std::nullopt;
    const bool little = header[0] == 'I';
    auto number = [little](std::string_view bytes) {
        return little ? LittleEndian(bytes) : BigEndian(bytes);
    };
    const bool big = number(std::string_view(header).substr(2, 2)) == 43;
    if (big && header.size() < 16) return std::nullopt;
    const std::uint64_t directory = big ? number(std::string_view(header).substr(8, 8))
                                        : number(std::string_view(header).substr(4, 4));
    const std::size_t countSize = big ? 8 : 2;
    const std::size_t entrySize = big ? 20 : 12;
    const std::size_t valueSize = big ? 8 : 4;
    if (directory >= fileSize) return std::nullopt;
    const std::uint64_t count =
        std::min<std::uint64_t>(number(read(directory, countSize)), kMaxTIFFEntries);
    const std::string entries = read(directory + countSize, count * entrySize);
    for (std::size_t at = 0; at + entrySize <= entries.size(); at += entrySize) {
        const std::string_view entry = std::string_view(entries).substr(at, entrySize);
        if (number(entry.substr(0, 2)) != kXMPTag) continue;
        const std::uint64_t type = number(entry.substr(2, 2));
        if (type != 1 && type != 2 && type != 7) return std::nullopt;  // bytes, text, undefined
        const std::uint64_t size = number(entry.substr(4, countSize == 8 ? 8 : 4));
        // A few bytes kept in the entry itself are no packet.
        if (size <= valueSize) return std::nullopt;
        const std::uint64_t start = number(entry.substr(entrySize - valueSize));
        if (start > fileSize || size > fileSize - start) return std::nullopt;
        return ReadPayload(read, start, start + size);
    }
    return std::nullopt;
}

// WAV and AVI keep the packet in a _PMX chunk, AIFF in an APPL chunk of the
// application XMP. A RIFF file over a few gigabytes continues in further
// RIFF lists, which are walked into.
std::optional<std::string> FindChunkPacket(const ReadAt& read, std::uint64_t fileSize, bool riff) {
    std::uint64_t offset = 12;
    for (int i = 0; i < kMaxSteps && offset + 8 <= fileSize; ++i) {
        const std::string header = read(offset, 12);
        if (header.size() < 8) return std::nullopt;
        const std::string_view id = std::string_view(header).substr(0, 4);
        const std::string_view sizeBytes = std::string_view(header).substr(4, 4);
        const std::uint64_t size = riff ? LittleEndian(sizeBytes) : BigEndian(sizeBytes);
        const std::uint64_t data = offset + 8;
        const std::uint64_t end = std::min(data + size, fileSize);
        if (!IsChunkName(id)) return std::nullopt;
        if (riff && id == "_PMX") return ReadPayload(read, data, end);
        if (!riff && id == "APPL" && header.size() == 12 && header.substr(8) == "XMP ")
            return ReadPayload(read, data + 4, end);
        offset = riff && id == "RIFF" ? offset + 12 : data + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FoundXMP> FindPacketInPlace(const ReadAt& read, std::uint64_t fileSize) {
    const std::string head = read(0, 12);
    auto startsWith = [&](std::string_view magic) {
        return std::string_view(head).starts_with(magic);
    };
    auto in = [](Format format, std::optional<std::string> packet) {
        return FoundXMP{format, std::move(packet), {}};
    };
    if (startsWith("\xFF\xD8\xFF")) return FindJPEGPacket(read, fileSize);
    if (startsWith("\x89PNG\r\n\x1A\n")) return in(Format::kPNG, FindPNGPacket(read, fileSize));
    if (startsWith(std::string_view("II*\0", 4)) || startsWith(std::string_view("MM\0*", 4)) ||
        startsWith(std::string_view("II+\0", 4)) || startsWith(std::string_view("MM\0+", 4)))
        return in(Format::kTIFF, FindTIFFPacket(read, fileSize));
    // RIFF forms other than these (WebP among them) keep XMP otherwise.
    if (head.size() == 12 && startsWith("RIFF") &&
        (head.substr(8) == "WAVE" || head.substr(8) == "AVI "))
        return in(Format::kRIFF, FindChunkPacket(read, fileSize, true));
    if (head.size() == 12 && startsWith("FORM") &&
        (head.substr(8) == "AIFF" || head.substr(8) == "AIFC"))
        return in(Format::kAIFF, FindChunkPacket(read, fileSize, false));
    if (IsBaseMediaFile(read, fileSize))
        return in(Format::kBaseMedia, FindBaseMediaPacket(read, fileSize));
    return std::nullopt;
}

namespace {

using XMPEncoding::Encoding;

std::optional<std::size_t> PacketEnd(std::string_view bytes, Encoding encoding) {
    const std::string endMarker = XMPEncoding::EncodeASCII(kPacketEnd, encoding);
    const std::string close = XMPEncoding::EncodeASCII(kProcessingEnd, encoding);
    const auto end = bytes.find(endMarker);
    if (end == std::string_view::npos) return std::nullopt;
    const auto closeAt = bytes.find(close, end + endMarker.size());
    if (closeAt == std::string_view::npos) return std::nullopt;
    return closeAt + close.size();
}

// Whether the begin attribute after the marker at `at` holds nothing or the
// byte-order mark, as in that encoding. An ASCII wrapper in UTF-16 reads the
// same in the other byte order one byte off; only the mark tells them apart.
bool BeginsInEncoding(std::string_view window, std::size_t at, Encoding encoding) {
    if (encoding == Encoding::kUTF8) return true;
    const std::string_view rest =
        window.substr(at + XMPEncoding::EncodeASCII(kPacketBegin, encoding).size());
    for (std::string_view quote : {"\"", "'"}) {
        const std::string q = XMPEncoding::EncodeASCII(quote, encoding);
        if (rest.starts_with(q + q) || rest.starts_with(q + XMPEncoding::ByteOrderMark(encoding)))
            return true;
    }
    return false;
}

struct PacketStart {
    std::size_t at = std::string::npos;
    Encoding encoding = Encoding::kUTF8;
};

// How many bytes of a wrapper in that encoding come before its '<' byte.
std::size_t LeadBytes(Encoding encoding) {
    return encoding == Encoding::kUTF16BE ? 1 : encoding == Encoding::kUTF32BE ? 3 : 0;
}

// The wrapper that begins first in the window, in whichever encoding: one
// pass over the window's '<' bytes, each tried in every encoding.
PacketStart FindPacketStart(std::string_view window) {
    static const auto markers = [] {
        std::array<std::string, std::size(XMPEncoding::kAllEncodings)> encoded;
        for (std::size_t i = 0; i < encoded.size(); ++i)
            encoded[i] = XMPEncoding::EncodeASCII(kPacketBegin, XMPEncoding::kAllEncodings[i]);
        return encoded;
    }();
    for (auto lt = window.find('<'); lt != std::string_view::npos; lt = window.find('<', lt + 1)) {
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const Encoding encoding = XMPEncoding::kAllEncodings[i];
            if (lt < LeadBytes(encoding)) continue;
            const std::size_t at = lt - LeadBytes(encoding);
            if (window.substr(at).starts_with(markers[i]) && BeginsInEncoding(window, at, encoding))
                return {at, encoding};
        }
    }
    return {};
}

// The wrapped packet that begins first in the window at offset; a packet cut
// off at the window's end is read on, up to the largest packet.
std::optional<std::string> FindWrappedPacket(const ReadAt& read, std::uint64_t offset,
                                             std::uint64_t fileSize) {
    const std::string window =
        read(offset, std::min<std::uint64_t>(kWindowBytes, fileSize - offset));
    const PacketStart start = FindPacketStart(window);
    if (start.at == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(window).substr(start.at);
    if (auto end = PacketEnd(rest, start.encoding)) return std::string(rest.substr(0, *end));
    const std::string longer = read(offset + start.at, XMPMeta::kMaxPacketBytes);
    if (auto end = PacketEnd(longer, start.encoding)) return longer.substr(0, *end);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ScanForPacket(const ReadAt& read, std::uint64_t fileSize) {
    if (auto packet = FindWrappedPacket(read, 0, fileSize)) return packet;
    if (fileSize > kWindowBytes) {
        const std::uint64_t tail = std::max<std::uint64_t>(kWindowBytes, fileSize - kWindowBytes);
        return FindWrappedPacket(read, tail, fileSize);
    }
    return std::nullopt;
}

}  // namespace XMPPacketScanner
