#pragma once
// FW::DecompressPNG: the host's PNG decoder, answering a video frame
// (platform/quormedia/video_frame.h) at the picture's own size.
//
// PNG only (other formats give null); bounded as platform/imageio/image.h
// says; any thread; blocks while it reads and decodes.

#include <cstdint>
#include <span>

#include "platform/oxucore/strings.h"
#include "platform/quormedia/video_frame.h"

namespace FW {

QM::VideoFrameRef DecompressPNG(const UTF16String& path);
QM::VideoFrameRef DecompressPNG(std::span<const uint8_t> bytes);

}  // namespace FW
