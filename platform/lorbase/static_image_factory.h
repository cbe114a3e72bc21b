#pragma once
// LB::StaticImageFactory: the host's built-in still images, drawn as video
// frames at the size asked for.
//
// kVideoClipStillImage (10000) is the host's small video-clip picture: a
// dark film frame with sprocket holes along its top and bottom edges and a
// lighter picture window between them. It is drawn for any size, so it has
// no fixed resolution. Unknown ids, pixel formats other than BGRA_4444_8u and
// sides not from 1 to kMaxStillImageSide give no frame (null).
//
// Any thread, any number at once; blocks only for the drawing.

#include <cstdint>

#include "platform/oxumediatypes/pixel_format.h"
#include "platform/oxumediatypes/pixel_ratio.h"
#include "platform/quormedia/video_frame.h"

namespace LB {

inline constexpr int32_t kVideoClipStillImage = 10000;
inline constexpr int32_t kMaxStillImageSide = 4096;

class StaticImageFactory {
  public:
    StaticImageFactory() = delete;

    // `aspect` and `renderQuality` are the host's drawing options; the images
    // here draw the same with any.
    static QM::VideoFrameRef LoadImage(int32_t id, int32_t width, int32_t height,
                                       oxumediatypes::PixelFormat format,
                                       oxumediatypes::PixelAspectRatio aspect,
                                       int32_t renderQuality);
};

}  // namespace LB
