#pragma once
// LB::IImporterFactory: a host importer, made as a class instance and asked
// for this interface, that tells what media a file holds. Implemented by the
// host; tests supply their own. Runs on the caller's thread and may block.

#include <cstdint>
#include <map>

#include "platform/hulkin/media.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"
#include "platform/oxumediatypes/pixel_ratio.h"
#include "platform/oxumediatypes/time_display.h"
#include "platform/quormedia/binary_data.h"

namespace LB {

// The default record of a media-information query; its meaning is the
// importer's.
struct ImporterDefaultRecord {
    std::int64_t start = 0;
    std::int32_t first = 24;
    std::int32_t second = 24;
};

class IImporterFactory : public oxucore::classref::Unknown {
  public:
    static constexpr oxucore::classref::InterfaceID kInterfaceID =
        oxucore::classref::InterfaceID::FromHex("c8e41919ab41d5b4e13879ec67bd05b3");

    // The media information of `filePath` as the importer opens it with
    // `settings`; answers a result code, negative on failure. `strings` may
    // be filled. The trailing values and the flag are the importer's own.
    virtual std::int32_t GetMediaInfo(
        oxucore::classref::InterfaceRef<oxucore::classref::Unknown>& extra,
        const UTF16String& filePath, const UTF16String& secondText,
        oxumediatypes::FrameRate defaultVideoRate, oxumediatypes::FrameRate defaultAudioRate,
        const ImporterDefaultRecord& defaults,
        const oxumediatypes::PixelAspectRatio& pixelAspectRatio, const QM::BinaryData& settings,
        std::map<UTF16String, UTF16String>& strings,
        oxucore::classref::InterfaceRef<HK::IMediaInfo>& info, std::int32_t value1,
        std::int32_t value2, bool* flag, std::int32_t value3) = 0;
};

}  // namespace LB
