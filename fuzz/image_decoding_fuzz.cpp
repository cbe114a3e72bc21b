// libFuzzer target: any bytes through the picture decoders and the thumbnail
// drawing that providers use for picture files. A crash, hang, sanitizer
// report, leaked buffer or an image outside the decoding bounds is a finding.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/thumbnail_rendering.h"
#include "platform/framewick/png_decompression.h"
#include "platform/imageio/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (ImageIO::ImageRef image = ImageIO::DecodeImage(bytes)) {
        if (!ImageIO::ImageSizeAllowed(image->Width(), image->Height())) std::abort();
    }
    ImageIO::DecodeImage(bytes, ImageIO::DecodeSize{16, 16});
    FW::DecompressPNG(bytes);
    const size_t live = FW::LiveKpixCount();
    kpixDispose(Vyr::RenderThumbnail(std::vector<unsigned char>(data, data + size), 48, 32));
    if (FW::LiveKpixCount() != live) std::abort();
    return 0;
}
