#include "providers/cards/card_columns.h"

namespace Vyr {

std::map<std::string, std::string> ClipColumnLabels(
    std::initializer_list<XMPSupport::CrossReferenceEnum> more) {
    namespace X = XMPSupport;
    std::map<std::string, std::string> labels = X::FieldLabels({
        X::kName,
        X::kIdentifier,
        X::kRelation,
        X::kStartTimecode,
        X::kDuration,
        X::kCreateDate,
        X::kModifyDate,
        X::kRating,
        X::kVideoFrameRate,
        X::kVideoFrameSize,
        X::kVideoCompressor,
        X::kVideoPixelAspectRatio,
        X::kAudioSampleRate,
        X::kAudioSampleType,
        X::kCreator,
        X::kShotName,
        X::kShotLocation,
        X::kPath,
    });
    labels.merge(X::FieldLabels(more));
    return labels;
}

}  // namespace Vyr
