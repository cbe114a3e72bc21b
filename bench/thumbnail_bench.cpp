// Thumbnails per second from a folder of JPEG and PNG photos at 256 px:
// RenderThumbnail against a plain decode-and-scale of the same files with the
// same libraries (libjpeg, cairo's PNG reader and cairo scaling), per format
// (format:0 the JPEGs, format:1 the PNGs). The second benchmark reports its
// time per picture as a ratio to the first's for the same format.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <png.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "framework/thumbnail_rendering.h"

namespace {

constexpr int kSide = 256;

// Photo-like content: smooth gradients with fine detail, so that neither
// encoder nor scaler meets a trivial picture.
uint8_t Channel(int x, int y, int c) {
    // The sum is cut to its low eight bits, so the gradient wraps across a large picture. At x=10,
    // y=20, c=1 it is 60/8 = 7 plus (335 % 17) * 3 = 36, giving 43; at x=1919, y=1079, c=0 it is
    // 644 + 15 = 659, stored as 147.
    return uint8_t((x * (c + 1) + y * (3 - c)) / 8 + ((x * 7 + y * 13 + c * 5) % 17) * 3);
}

void WriteJPEG(const std::string& path, int w, int h) {
    FILE* out = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before the compressor is created, because creation
    // already reports its errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality tables, so the quality of 90 has to come after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) row[x * 3 + c] = Channel(x, y, c);
        // One row buffer is refilled for each scanline; at 1920 pixels it holds 5,760 bytes.
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    // Finishing writes out what the encoder still buffers, so it must come before the file is
    // closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

// Each RGB24 pixel takes four bytes, of which the loop fills the first three. On a little-endian
// machine these are blue, green and red, so channel 0 is blue here but red in the JPEGs.
void WritePNG(const std::string& path, int w, int h) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are addressed by cairo's stride, which may be larger than the width times four.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) data[y * stride + x * 4 + c] = Channel(x, y, c);
    // Tells cairo that the pixels were changed directly, so that it does not rely on anything it
    // cached about the surface.
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// Owns the test pictures on disk: four JPEGs of 1920x1080 and four PNGs of 1600x1200. Pictures of
// one format have identical pixels, since Channel depends on position alone.
class PhotoFolder {
  public:
    PhotoFolder() {
        // The process id in the name keeps two runs at the same time from sharing, and deleting,
        // one folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("vyr_thumbnail_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        for (int i = 0; i < 4; ++i) {
            files_.push_back(Add("photo" + std::to_string(i) + ".jpg",
                                 [](auto p) { WriteJPEG(p, 1920, 1080); }));
            files_.push_back(
                Add("scan" + std::to_string(i) + ".png", [](auto p) { WritePNG(p, 1600, 1200); }));
        }
    }
    ~PhotoFolder() { std::filesystem::remove_all(dir_); }
    // The photos of one format: ".jpg" or ".png".
    std::vector<std::string> Files(const std::string& extension) const {
        std::vector<std::string> chosen;
        for (const std::string& file : files_)
            if (file.ends_with(extension)) chosen.push_back(file);
        return chosen;
    }

  private:
    template <class Writer>
    std::string Add(const std::string& name, Writer write) {
        const std::string path = (dir_ / name).string();
        write(path);
        return path;
    }
    std::filesystem::path dir_;
    std::vector<std::string> files_;
};

const PhotoFolder& Photos() {
    // Built on the first call and removed at exit. SecondsPerPicture makes that call before it
    // starts its clock, so encoding the photos is never timed.
    static PhotoFolder folder;
    return folder;
}

// Decodes at full size into a new surface, which the caller must destroy.
cairo_surface_t* DecodeJPEGPlain(const std::string& path) {
    FILE* in = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    // Reading the header chooses a default output format, so the override belongs between it and
    // the start of decompression. BGRA bytes match cairo's ARGB32 on a little-endian machine,
    // which lets rows be decoded straight into the surface.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    // The output size is final only once decompression has started.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, info.output_width, info.output_height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The library advances output_scanline as rows are read, which both ends the loop and picks
    // the next destination row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = data + size_t(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Decode, fit into kSide x kSide keeping the aspect, scale with cairo.
void PlainThumbnail(const std::string& path) {
    cairo_surface_t* picture = path.ends_with(".png")
                                   ? cairo_image_surface_create_from_png(path.c_str())
                                   : DecodeJPEGPlain(path);
    const double w = cairo_image_surface_get_width(picture);
    const double h = cairo_image_surface_get_height(picture);
    // The smaller factor makes the whole picture fit: 1920x1080 gives min(0.133, 0.237), hence
    // 256x144, and 1600x1200 gives 0.16, hence 256x192. The rest of the square stays transparent.
    const double scale = std::min(kSide / w, kSide / h);
    cairo_surface_t* thumbnail = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(thumbnail);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the source pattern, so it can be set only after the picture has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Completes any pending drawing before the pixels are accessed directly.
    cairo_surface_flush(thumbnail);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(thumbnail));
    cairo_surface_destroy(thumbnail);
    cairo_surface_destroy(picture);
}

// Per format (the benchmark argument: 0 JPEG, 1 PNG), the peer's time per
// picture, which the second benchmark divides its own by.
double gPlainSecondsPerPicture[2] = {0, 0};

const char* ExtensionOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ".jpg" : ".png";
}

// One iteration renders all the files of the chosen format, so the library's time covers four
// pictures while the returned value is for one: 50 iterations in 4 s are 200 pictures, or 0.02 s
// each. Returns 0 if nothing was rendered.
template <class Make>
double SecondsPerPicture(benchmark::State& state, Make make) {
    const std::vector<std::string> files = Photos().Files(ExtensionOf(state));
    size_t pictures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const std::string& file : files) make(file);
        pictures += files.size();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(int64_t(pictures));
    return pictures ? elapsed.count() / double(pictures) : 0;
}

void BM_PlainDecodeAndScale(benchmark::State& state) {
    // Each run for a format overwrites the last, so the value left behind comes from the final
    // run.
    gPlainSecondsPerPicture[state.range(0)] = SecondsPerPicture(state, PlainThumbnail);
}

void BM_RenderThumbnail(benchmark::State& state) {
    const double ours = SecondsPerPicture(state, [](const std::string& file) {
        KpixHandle pix = Vyr::RenderThumbnail(oxucore::string::UTF8to16(file), kSide, kSide);
        benchmark::DoNotOptimize(pix);
        // Disposal is part of the timed work, just as the peer destroys its surfaces within its
        // own time.
        kpixDispose(pix);
    });
    const double plain = gPlainSecondsPerPicture[state.range(0)];
    // The peer's time is still 0 if its benchmark was filtered out; the counter is then left off
    // instead of dividing by zero.
    if (plain > 0) state.counters["time_vs_plain"] = ours / plain;
}

}  // namespace

// Benchmarks run in the order they are registered by default, so the plain one must stay first for
// its times to be there when the second needs them.
BENCHMARK(BM_PlainDecodeAndScale)->ArgName("format")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderThumbnail)->ArgName("format")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
