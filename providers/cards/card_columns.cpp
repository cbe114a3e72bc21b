/*
 * Builds the label tables that card providers share. Both public functions pass a fixed column
 * list and the caller's `more` through Labels, which looks the two lists up separately and joins
 * them into a map the caller owns.
 */
#include "providers/cards/card_columns.h"

namespace Vyr {
namespace {

namespace X = XMPSupport;

std::map<std::string, std::string> Labels(std::initializer_list<X::CrossReferenceEnum> shared,
                                          std::initializer_list<X::CrossReferenceEnum> more) {
    std::map<std::string, std::string> labels = X::FieldLabels(shared);
    // merge takes over only keys not yet present, so where `more` repeats a shared field the
    // shared label stays. An empty `more` leaves the shared table as it is.
    labels.merge(X::FieldLabels(more));
    return labels;
}

}  // namespace

std::map<std::string, std::string> ClipColumnLabels(
    std::initializer_list<X::CrossReferenceEnum> more) {
    return Labels(
        {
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
        },
        more);
}

std::map<std::string, std::string> DiscColumnLabels(
    std::initializer_list<X::CrossReferenceEnum> more) {
    // Rating, identifier and start timecode are clip columns but not disc columns; a disc provider
    // that shows one has to pass it in `more`.
    return Labels(
        {
            X::kName,
            X::kPath,
            X::kDescription,
            X::kCreateDate,
            X::kMetadataDate,
            X::kModifyDate,
            X::kVideoFrameRate,
            X::kVideoFrameSize,
            X::kVideoCompressor,
            X::kAudioCompressor,
            X::kDuration,
            X::kCameraModel,
            X::kSerialNumber,
            X::kMake,
            X::kModel,
        },
        more);
}

}  // namespace Vyr
