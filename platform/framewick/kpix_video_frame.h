#pragma once
// Conversions between the host's pixel buffers (kpix.h) and video frames
// (platform/quormedia/video_frame.h). Both copy the pixels, turning the
// buffer's bottom-up rows into the frame's top-down rows and back, so the
// result stays valid after its source is freed or released.
//
// Any thread; one thread at a time per pixel buffer (the buffer is locked for
// the copy and unlocked again). Neither blocks.

#include "platform/framewick/kpix.h"
#include "platform/quormedia/video_frame.h"

namespace FW {

// A new frame holding the buffer's picture; null for a null buffer or one
// whose record holds no pixels. The caller keeps ownership of the buffer.
QM::VideoFrameRef GetVideoFrameFromKpix(KpixHandle pix);

// A new buffer holding the frame's picture, owned by the caller (kpixDispose);
// null for a null frame.
KpixHandle NewKpixFromVideoFrame(const QM::VideoFrameRef& frame);

}  // namespace FW
