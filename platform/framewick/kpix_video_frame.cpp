/*
 * Copies pictures between pixel buffers and video frames row by row, reversing the row order on
 * the way. Both directions take the size from the source, make a new target and hold the pixel
 * buffer locked while its address is in use.
 */
#include "platform/framewick/kpix_video_frame.h"

#include <cstring>

namespace FW {
namespace {

// Locks a buffer for the lifetime of the object.
class PixelLock {
  public:
    explicit PixelLock(KpixHandle pix) : pix_(pix) { kpixLockPixels(pix_); }
    ~PixelLock() { kpixUnlockPixels(pix_); }
    // A copy would unlock a second time for a single lock.
    PixelLock(const PixelLock&) = delete;
    PixelLock& operator=(const PixelLock&) = delete;

  private:
    KpixHandle pix_;
};

}  // namespace

QM::VideoFrameRef GetVideoFrameFromKpix(KpixHandle pix) {
    if (!pix || !*pix) return nullptr;
    const KpixRect bounds = kpixGetBounds(pix);
    const int32_t width = int32_t(bounds.right) - bounds.left;
    const int32_t height = int32_t(bounds.bottom) - bounds.top;
    QM::VideoFrameRef frame = QM::CreateVideoFrame(width, height);
    if (!frame) return nullptr;
    PixelLock lock(pix);
    const auto* source = static_cast<const uint8_t*>(kpixGetPixels(pix));
    if (!source) return nullptr;
    const ptrdiff_t sourceStride = kpixGetRowbytes(pix);
    const size_t rowBytes = size_t(width) * 4;
    // With a height of 3, buffer rows 0, 1 and 2 land in frame rows 2, 1 and 0.
    for (int32_t row = 0; row < height; ++row) {
        // Buffer row 0 is the bottom of the picture, frame row 0 its top.
        std::memcpy(frame->GetMutablePixels() + size_t(height - 1 - row) * rowBytes,
                    source + row * sourceStride, rowBytes);
    }
    return frame;
}

KpixHandle NewKpixFromVideoFrame(const QM::VideoFrameRef& frame) {
    if (!frame) return nullptr;
    const int32_t width = frame->GetWidth();
    const int32_t height = frame->GetHeight();
    // Buffer bounds are 16-bit, so a side above 32767 has no valid rectangle here.
    if (width <= 0 || height <= 0 || width > INT16_MAX || height > INT16_MAX) return nullptr;
    // The order is top, left, bottom, right, so height comes before width.
    KpixHandle pix = kpixNew(KpixRect{0, 0, int16_t(height), int16_t(width)});
    if (!pix) return nullptr;
    // The lock ends with the function, so the caller receives the buffer unlocked.
    PixelLock lock(pix);
    auto* target = static_cast<uint8_t*>(kpixGetPixels(pix));
    const ptrdiff_t targetStride = kpixGetRowbytes(pix);
    const size_t rowBytes = size_t(width) * 4;
    for (int32_t row = 0; row < height; ++row) {
        std::memcpy(target + row * targetStride,
                    frame->GetPixels() + size_t(height - 1 - row) * frame->GetRowBytes(), rowBytes);
    }
    return pix;
}

}  // namespace FW
