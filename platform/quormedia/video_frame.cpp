/*
 * Makes reference-counted frames that own their pixels in one zero-filled block. CreateVideoFrame
 * checks the sides before it allocates, so the size sum and the getters can rely on both being in
 * range; the last Release deletes frame and pixels together.
 */
#include "platform/quormedia/video_frame.h"

#include <atomic>
#include <new>
#include <vector>

namespace QM {
namespace {

class VideoFrame final : public IVideoFrame {
  public:
    // Widened to size_t before multiplying: the largest frame, 32767 * 4 * 32767 = 4294705156
    // bytes, would overflow int32_t.
    VideoFrame(int32_t width, int32_t height)
        : width_(width), height_(height), pixels_(size_t(width) * 4 * size_t(height)) {}

    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    int32_t QueryInterface(const oxucore::classref::InterfaceID&, void** out) override {
        *out = nullptr;
        return oxucore::classref::kNoInterface;
    }

    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    int32_t GetRowBytes() const override { return width_ * 4; }
    const uint8_t* GetPixels() const override { return pixels_.data(); }
    uint8_t* GetMutablePixels() override { return pixels_.data(); }

  private:
    // Starts at 0, so whoever takes a new frame must AddRef before any Release; only the step from
    // 1 to 0 deletes.
    std::atomic<int32_t> count_{0};
    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace

VideoFrameRef CreateVideoFrame(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxVideoFrameSide || height > kMaxVideoFrameSide)
        return nullptr;
    try {
        return VideoFrameRef(new VideoFrame(width, height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace QM
