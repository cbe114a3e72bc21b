#pragma once
// QM::IVideoFrame: the host's video frame, the form in which thumbnails leave
// the library.
//
// A frame made here holds 32-bit pixels in memory order blue, green, red,
// alpha, alpha premultiplied, with rows top-down (row 0 is the picture's top
// row) and a row stride of exactly 4 * width bytes. Unlike a pixel buffer
// (platform/framewick/kpix.h) it is reference counted and owns its pixels.
//
// A frame is filled by whoever makes it and read-only once handed on; reading
// one frame from several threads is safe, and so are AddRef and Release.

#include <cstdint>

#include "platform/oxucore/unknown.h"

namespace QM {

class IVideoFrame : public oxucore::classref::Unknown {
  public:
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    // Bytes from one row to the next (4 * width).
    virtual int32_t GetRowBytes() const = 0;
    // The top row; each further row GetRowBytes() bytes on.
    virtual const uint8_t* GetPixels() const = 0;
    virtual uint8_t* GetMutablePixels() = 0;
};

using VideoFrameRef = oxucore::classref::InterfaceRef<IVideoFrame>;

// Frames larger than this on either side are not made.
inline constexpr int32_t kMaxVideoFrameSide = 32767;

// A new frame of the given size, every byte zero (fully transparent); null
// when a side is not above 0 or above kMaxVideoFrameSide, or the memory
// cannot be had.
VideoFrameRef CreateVideoFrame(int32_t width, int32_t height);

}  // namespace QM
