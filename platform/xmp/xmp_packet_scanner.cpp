#include "platform/xmp/xmp_packet_scanner.h"

#include <array>
#include <string_view>

#include "platform/xmp/xmp_meta.h"

namespace XMPPacketScanner {
namespace {

constexpr std::string_view kPacketBegin = "<?xpacket begin=";
constexpr std::string_view kPacketEnd = "<?xpacket end=";
constexpr std::string_view kProcessingEnd = "?>";
constexpr int kMaxBoxes = 4096;  // per level: a corrupt file never keeps us walking

constexpr std::array<unsigned char, 16> kXMPUuid = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                                    0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (unsigned char c : bytes) value = (value << 8) | c;
    return value;
}

struct Box {
    std::string type;
    std::uint64_t payload = 0;  // absolute offset of the payload
    std::uint64_t end = 0;      // absolute offset past the box
};

// The box at offset, within [offset, limit); nothing when its header does not fit.
std::optional<Box> ReadBox(const ReadAt& read, std::uint64_t offset, std::uint64_t limit) {
    if (limit - offset < 8) return std::nullopt;
    const std::string header = read(offset, 16);
    if (header.size() < 8) return std::nullopt;
    Box box{header.substr(4, 4), offset + 8, 0};
    std::uint64_t size = BigEndian(std::string_view(header).substr(0, 4));
    if (size == 1) {
        if (header.size() < 16) return std::nullopt;
        size = BigEndian(std::string_view(header).substr(8, 8));
        box.payload = offset + 16;
    } else if (size == 0) {
        size = limit - offset;
    }
    if (size < box.payload - offset || size > limit - offset) return std::nullopt;
    box.end = offset + size;
    return box;
}

std::optional<std::string> ReadPayload(const ReadAt& read, std::uint64_t offset,
                                       std::uint64_t end) {
    if (end - offset > XMPMeta::kMaxPacketBytes) return std::nullopt;
    return read(offset, end - offset);
}

// The first child box of that type within [offset, limit).
std::optional<Box> FindBox(const ReadAt& read, std::uint64_t offset, std::uint64_t limit,
                           std::string_view type) {
    for (int i = 0; i < kMaxBoxes; ++i) {
        auto box = ReadBox(read, offset, limit);
        if (!box) return std::nullopt;
        if (box->type == type) return box;
        offset = box->end;
    }
    return std::nullopt;
}

bool IsBaseMediaFile(const ReadAt& read, std::uint64_t fileSize) {
    auto first = ReadBox(read, 0, fileSize);
    if (!first) return false;
    for (std::string_view type : {"ftyp", "moov", "mdat", "free", "skip", "wide", "uuid"})
        if (first->type == type) return true;
    return false;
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

std::optional<std::size_t> PacketEnd(std::string_view bytes) {
    const auto end = bytes.find(kPacketEnd);
    if (end == std::string_view::npos) return std::nullopt;
    const auto close = bytes.find(kProcessingEnd, end + kPacketEnd.size());
    if (close == std::string_view::npos) return std::nullopt;
    return close + kProcessingEnd.size();
}

// The wrapped packet that begins first in the window at offset; a packet cut
// off at the window's end is read on, up to the largest packet.
std::optional<std::string> FindWrappedPacket(const ReadAt& read, std::uint64_t offset,
                                             std::uint64_t fileSize) {
    const std::string window =
        read(offset, std::min<std::uint64_t>(kWindowBytes, fileSize - offset));
    const auto begin = window.find(kPacketBegin);
    if (begin == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(window).substr(begin);
    if (auto end = PacketEnd(rest)) return std::string(rest.substr(0, *end));
    const std::string longer = read(offset + begin, XMPMeta::kMaxPacketBytes);
    if (auto end = PacketEnd(longer)) return longer.substr(0, *end);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindPacket(const ReadAt& read, std::uint64_t fileSize) {
    if (IsBaseMediaFile(read, fileSize)) {
        if (auto packet = FindBaseMediaPacket(read, fileSize)) return packet;
    }
    if (auto packet = FindWrappedPacket(read, 0, fileSize)) return packet;
    if (fileSize > kWindowBytes) {
        const std::uint64_t tail = std::max<std::uint64_t>(kWindowBytes, fileSize - kWindowBytes);
        if (auto packet = FindWrappedPacket(read, tail, fileSize)) return packet;
    }
    return std::nullopt;
}

}  // namespace XMPPacketScanner
