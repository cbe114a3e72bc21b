#pragma once
// FW::DecompressPNG: the host's PNG decoder, answering a video frame
// (platform/quormedia/video_frame.h) at the picture's own size; and
// FW::CompressPNG, its encoder, which writes a frame as a PNG file (straight
// alpha, as PNG has it).
//
// Decoding: PNG only (other formats give null); bounded as
// platform/imageio/image.h says. Any thread; both block while they read or
// write.

#include <cstdint>
#include <span>
#include <string>

#include "platform/oxucore/strings.h"
#include "platform/quormedia/video_frame.h"

namespace FW {

QM::VideoFrameRef DecompressPNG(const UTF16String& path);
QM::VideoFrameRef DecompressPNG(std::span<const uint8_t> bytes);

// Writes the frame to `path` (UTF-8), replacing any file there; false when the
// frame is null or the file cannot be written.
bool CompressPNG(const QM::VideoFrameRef& frame, const std::string& path);

}  // namespace FW
