#include "platform/xmp/handlers/avchd_clip_info.h"

#include <string_view>

#include "platform/xmp/base_media_boxes.h"

namespace XMPHandlers {
namespace {

constexpr std::size_t kProgramInfoAddress = 12;
constexpr std::size_t kHeaderBytes = 40;

bool IsVideoCoding(std::uint8_t type) {
    // MPEG-1, MPEG-2, H.264, VC-1, MVC, HEVC.
    for (std::uint8_t video : {0x01, 0x02, 0x1B, 0xEA, 0x20, 0x24})
        if (type == video) return true;
    return false;
}

ClipVideo VideoOf(std::uint8_t format, std::uint8_t rateCode) {
    struct Size {
        std::uint32_t width, height;
    };
    // video_format 1 to 8: 480i, 576i, 480p, 1080i, 720p, 1080p, 576p, 2160p.
    static constexpr Size kSizes[] = {{720, 480},  {720, 576},   {720, 480}, {1920, 1080},
                                      {1280, 720}, {1920, 1080}, {720, 576}, {3840, 2160}};
    // frame_rate 1 to 7; 5 is not assigned.
    static constexpr FrameRate kRates[] = {{24000, 1001}, {24, 1}, {25, 1},      {30000, 1001},
                                           {0, 1},        {50, 1}, {60000, 1001}};
    ClipVideo video;
    if (format >= 1 && format <= 8) {
        video.width = kSizes[format - 1].width;
        video.height = kSizes[format - 1].height;
    }
    if (rateCode >= 1 && rateCode <= 7 && kRates[rateCode - 1].numerator != 0)
        video.rate = kRates[rateCode - 1];
    return video;
}

}  // namespace

std::optional<ClipVideo> ParseClipInfo(const std::string& bytes) {
    const std::string_view data(bytes);
    if (data.size() < kHeaderBytes || data.substr(0, 4) != "HDMV") return std::nullopt;
    // ProgramInfo: length (4), reserved (1), program count (1), then per
    // program: first packet (4), map PID (2), stream count (1), group count
    // (1), then per stream its PID (2) and StreamCodingInfo (its length (1),
    // then the coding type (1) and its attributes).
    const std::uint64_t info = BaseMedia::BigEndianAt(data, kProgramInfoAddress, 4);
    if (info + 14 > data.size() || BaseMedia::BigEndianAt(data, info + 5, 1) == 0)
        return std::nullopt;
    const std::uint64_t streams = BaseMedia::BigEndianAt(data, info + 12, 1);
    std::uint64_t stream = info + 14;
    for (std::uint64_t i = 0; i < streams && stream + 3 <= data.size(); ++i) {
        const std::uint64_t length = BaseMedia::BigEndianAt(data, stream + 2, 1);
        if (length >= 2 && stream + 5 <= data.size() &&
            IsVideoCoding(std::uint8_t(BaseMedia::BigEndianAt(data, stream + 3, 1)))) {
            const std::uint8_t attributes =
                std::uint8_t(BaseMedia::BigEndianAt(data, stream + 4, 1));
            return VideoOf(attributes >> 4, attributes & 0x0F);
        }
        stream += 3 + length;
    }
    return std::nullopt;
}

}  // namespace XMPHandlers
