#pragma once
// Vyr::XDCAMEXUtils::ExClipRecord: one Material of an XDCAM EX card index
// (BPAV/MEDIAPRO.XML), a clip or a take, with the paths it names resolved
// below its card's root. A plain value, copied and assigned whole.

#include <cstdint>
#include <vector>

#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMEXUtils {

enum ExRecordKind : int32_t {
    kExClipRecord = 0,
    kExTakeRecord = 1,
    kExOtherRecord = 2,
};

struct ExClipRecord {
    // The Material's identifier, as written; what take lists name.
    UTF16String umid;
    int32_t kind = kExOtherRecord;
    // Clip: its media file (the first Component).
    UTF16String componentPath;
    // Clip: the RelevantInfo of type "XML"; take: its first RelevantInfo.
    UTF16String relevantInfoPath;
    // Clip: the RelevantInfo of type "BiM" and of type "PPN".
    UTF16String bimPath;
    UTF16String ppnPath;
    // The Material's own file: the clip's or the take's SMIL file.
    UTF16String materialPath;
    // Clip: the media file's <clip>M01.XMP sidecar when it exists.
    UTF16String xmpPath;
    // Clip: the first Component's duration in frames (0 when not a number).
    uint32_t duration = 0;
    // The card index the record was read from.
    UTF16String mediaProPath;
    // Take: the identifiers of its Components, in document order.
    std::vector<UTF16String> componentUmids;

    friend bool operator==(const ExClipRecord&, const ExClipRecord&) = default;
};

}  // namespace Vyr::XDCAMEXUtils
