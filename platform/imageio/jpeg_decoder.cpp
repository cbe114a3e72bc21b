#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/imageio/decoders.h"

namespace ImageIO {
namespace {

// Progressive files may hold any number of scans, each a pass over the whole
// image; a file with more than this is hostile, not a photo.
constexpr int kMaxScans = 256;
constexpr long kMaxDecoderMemory = 512L << 20;

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
    longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Image data that ends early (at the end of the file or at the next marker)
// is filled in by libjpeg as grey; we want no picture rather than that.
void FailOnTruncation(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) ExitOnError(info);
}

void SilenceOutput(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) ExitOnError(info);
}

// Each step below catches libjpeg's errors with its own setjmp; none of them
// holds an object with a destructor, so the long jump skips nothing.
bool ReadHeader(j_decompress_ptr info, ErrorManager& errors, std::span<const uint8_t> bytes) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    return jpeg_read_header(info, TRUE) == JPEG_HEADER_OK;
}

bool IsCMYK(j_decompress_ptr info) {
    return info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
}

// The largest reduction (1/8, 1/4, 1/2) that still leaves at least the size
// asked for; libjpeg does it in the DCT, far cheaper than decoding in full.
void ChooseScale(j_decompress_ptr info, DecodeSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    for (unsigned denominator : {8u, 4u, 2u}) {
        const uint64_t w = (uint64_t(info->image_width) + denominator - 1) / denominator;
        const uint64_t h = (uint64_t(info->image_height) + denominator - 1) / denominator;
        if (w >= uint64_t(size.width) && h >= uint64_t(size.height)) {
            info->scale_num = 1;
            info->scale_denom = denominator;
            return;
        }
    }
}

bool Prepare(j_decompress_ptr info, ErrorManager& errors, DecodeSize size) {
    if (setjmp(errors.jump)) return false;
    info->out_color_space = IsCMYK(info) ? JCS_CMYK : JCS_EXT_BGRA;
    info->mem->max_memory_to_use = kMaxDecoderMemory;
    ChooseScale(info, size);
    jpeg_calc_output_dimensions(info);
    return info->output_components == 4;
}

bool Start(j_decompress_ptr info, ErrorManager& errors) {
    if (setjmp(errors.jump)) return false;
    return jpeg_start_decompress(info);
}

bool ReadRows(j_decompress_ptr info, ErrorManager& errors, Image& image) {
    if (setjmp(errors.jump)) return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image.Row(int32_t(info->output_scanline));
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

// Adobe writes CMYK inverted; others write it plain.
void CMYKToBGRA(Image& image, bool inverted) {
    for (int32_t y = 0; y < image.Height(); ++y) {
        uint8_t* p = image.Row(y);
        for (int32_t x = 0; x < image.Width(); ++x, p += 4) {
            unsigned c = p[0], m = p[1], yel = p[2], k = p[3];
            if (!inverted) c = 255 - c, m = 255 - m, yel = 255 - yel, k = 255 - k;
            p[0] = uint8_t(yel * k / 255);
            p[1] = uint8_t(m * k / 255);
            p[2] = uint8_t(c * k / 255);
            p[3] = 0xFF;
        }
    }
}

}  // namespace

bool LooksLikeJPEG(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

ImageRef DecodeJPEG(std::span<const uint8_t> bytes, DecodeSize size) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitOnError;
    errors.base.emit_message = FailOnTruncation;
    errors.base.output_message = SilenceOutput;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;

    std::shared_ptr<Image> image;
    jpeg_create_decompress(&info);
    info.progress = &progress;
    if (ReadHeader(&info, errors, bytes) && info.image_width <= unsigned(kMaxImageSide) &&
        info.image_height <= unsigned(kMaxImageSide) && Prepare(&info, errors, size)) {
        image = Image::Create(info.output_width, info.output_height);
        if (image && !(Start(&info, errors) && ReadRows(&info, errors, *image))) image.reset();
        if (image && IsCMYK(&info)) CMYKToBGRA(*image, info.saw_Adobe_marker);
        if (image) image->SetSourceSize(int32_t(info.image_width), int32_t(info.image_height));
    }
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace ImageIO
