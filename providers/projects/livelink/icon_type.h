#pragma once
// Vyr::IconType: the kind of a row of a live-link project listing, carried
// as the row's "State" value. It chooses the theme image the row is drawn
// with and whether the host imports the row as a clip.

#include <cstdint>

#include "framework/export.h"
#include "platform/value/any_value.h"

namespace Vyr {

enum IconType : int32_t {
    kIconType_Folder = 0,            // a bin
    kIconType_Video = 1,             // a clip with video only
    kIconType_Audio = 2,             // a clip with audio only, or with neither
    kIconType_AudioVideo = 3,        // a clip with video and audio
    kIconType_Sequence = 4,          // a sequence, or a composition
    kIconType_MultiCamSequence = 5,  // a multi-camera sequence
    kIconType_SmartBin = 6,          // a smart bin
};

}  // namespace Vyr

VYR_VALUE_TYPE_NAME(Vyr::IconType, "IconType:Vyr");
