/*
 * Walks the box tree of a base-media file through the caller's read function. ReadBox decodes and
 * bounds one header, FindBox steps along a level by the ends it returns, and FindPath does so one
 * level deeper for each type. Box offsets are absolute in the file.
 */
#include "platform/xmp/base_media_boxes.h"

#include <algorithm>

namespace BaseMedia {

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (unsigned char c : bytes) value = (value << 8) | c;
    return value;
}

std::uint64_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    return bytes.size() < offset || bytes.size() - offset < size
               ? 0
               : BigEndian(bytes.substr(offset, size));
}

std::optional<Box> ReadBox(const XMPPacketScanner::ReadAt& read, std::uint64_t offset,
                           std::uint64_t limit) {
    // Testing the order first keeps the unsigned subtraction from wrapping. At the end of a level
    // 0 bytes remain, which ends a walk here.
    if (offset > limit || limit - offset < 8) return std::nullopt;
    const std::string header = read(offset, 16);
    if (header.size() < 8) return std::nullopt;
    Box box{header.substr(4, 4), offset + 8, 0};
    std::uint64_t size = BigEndian(std::string_view(header).substr(0, 4));
    // The real size is then the 64-bit field after the type, so the header takes 16 bytes.
    if (size == 1) {
        if (header.size() < 16) return std::nullopt;
        size = BigEndian(std::string_view(header).substr(8, 8));
        box.payload = offset + 16;
    } else if (size == 0) {
        size = limit - offset;
    }
    // The size includes the header, so FindBox advances at least 8 bytes a step. A box at 100 with
    // size 24 has its payload at 108 and its end at 124.
    if (size < box.payload - offset || size > limit - offset) return std::nullopt;
    box.end = offset + size;
    return box;
}

std::optional<Box> FindBox(const XMPPacketScanner::ReadAt& read, std::uint64_t offset,
                           std::uint64_t limit, std::string_view type) {
    for (int i = 0; i < kMaxBoxes; ++i) {
        auto box = ReadBox(read, offset, limit);
        if (!box) return std::nullopt;
        if (box->type == type) return box;
        offset = box->end;
    }
    return std::nullopt;
}

std::optional<Box> FindPath(const XMPPacketScanner::ReadAt& read, const Box& box,
                            std::initializer_list<std::string_view> types) {
    std::optional<Box> found = box;
    // The first match on each level is final; later siblings of the same type are not tried.
    for (std::string_view type : types) {
        found = FindBox(read, found->payload, found->end, type);
        if (!found) return std::nullopt;
    }
    return found;
}

std::string ReadPayload(const XMPPacketScanner::ReadAt& read, const Box& box, std::size_t size) {
    return read(box.payload, std::size_t(std::min<std::uint64_t>(size, box.end - box.payload)));
}

bool IsBaseMediaFile(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize) {
    auto first = ReadBox(read, 0, fileSize);
    if (!first) return false;
    for (std::string_view type : {"ftyp", "moov", "mdat", "free", "skip", "wide", "uuid"})
        if (first->type == type) return true;
    return false;
}

}  // namespace BaseMedia
