#include "platform/xmp/handlers/mpls_play_items.h"

#include <cstring>
#include <vector>

#include "platform/kel/file.h"

namespace AVCHDUtils {
namespace {

constexpr size_t kMinimumPlaylistBytes = 21;
constexpr size_t kPlayListStartOffset = 8;
constexpr size_t kItemCountOffset = 6;   // within the PlayList section
constexpr size_t kFirstItemOffset = 10;  // within the PlayList section
// After the connection condition: the STC id (1), IN time (4), OUT time (4).
constexpr size_t kInTimeOffset = 14;
constexpr size_t kOutTimeOffset = 18;

uint32_t ReadBig32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint16_t ReadBig16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

}  // namespace

uint8_t ConnectionCondition(const uint8_t* item) {
    return item[kConnectionConditionOffset] & 0x0F;
}

std::optional<PlayItemTimes> ReadPlayItemTimes(const uint8_t* item) {
    if (2u + ReadBig16(item) < kOutTimeOffset + 4) return std::nullopt;
    return PlayItemTimes{ReadBig32(item + kInTimeOffset), ReadBig32(item + kOutTimeOffset)};
}

void VisitPlayItems(const uint8_t* data, size_t size, PlayItemVisitor& visitor) {
    if (size < kMinimumPlaylistBytes) return;
    if (std::memcmp(data, "MPLS", 4) != 0 || std::memcmp(data + 4, "0100", 4) != 0) return;
    // 64-bit sums: offsets from the file cannot overflow them.
    const uint64_t n = size;
    const uint64_t playList = ReadBig32(data + kPlayListStartOffset);
    if (playList + kFirstItemOffset > n) return;
    if (playList + 4 + ReadBig32(data + playList) > n) return;
    const uint16_t count = ReadBig16(data + playList + kItemCountOffset);
    if (count == 0) return;

    uint64_t start = playList + kFirstItemOffset;
    for (uint32_t i = 1;; ++i) {
        // The length field itself must lie inside the data.
        if (start + 2 > n) return;
        const uint64_t length = ReadBig16(data + start);
        if (2 + length < kPlayItemHeaderBytes) return;
        const uint64_t next = start + 2 + length;
        // The next item's length field must lie inside the data too.
        if (next >= n - 1) return;
        if (!visitor.Visit(data + start) || i >= count) return;
        start = next;
    }
}

void VisitPlayItems(const UTF16String& path, PlayItemVisitor& visitor) {
    Kel::File file;
    if (file.Open(path) != Kel::kFileSuccess) return;
    uint64_t size = 0;
    if (file.SizeOnDisk(size) != Kel::kFileSuccess || size > kMaxPlaylistBytes) return;
    std::vector<uint8_t> data(size);
    uint64_t read = 0;
    if (file.Read(data.data(), size, read) != Kel::kFileSuccess) return;
    VisitPlayItems(data.data(), size_t(read), visitor);
}

}  // namespace AVCHDUtils
