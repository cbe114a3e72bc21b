#include "platform/quormedia/video_frame.h"

#include <memory>
#include <new>
#include <vector>

namespace QM {
namespace {

class VideoFrame final : public IVideoFrame {
  public:
    VideoFrame(int32_t width, int32_t height)
        : width_(width), height_(height), pixels_(size_t(width) * 4 * size_t(height)) {}

    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    int32_t GetRowBytes() const override { return width_ * 4; }
    const uint8_t* GetPixels() const override { return pixels_.data(); }
    uint8_t* GetMutablePixels() override { return pixels_.data(); }

  private:
    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace

VideoFrameRef CreateVideoFrame(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxVideoFrameSide || height > kMaxVideoFrameSide)
        return nullptr;
    try {
        return VideoFrameRef(std::make_shared<VideoFrame>(width, height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace QM
