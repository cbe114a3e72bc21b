#pragma once
// Writes a video frame (platform/quormedia/video_frame.h: top-down rows of
// premultiplied B, G, R, A bytes) as an 8-bit RGBA PNG file with straight
// alpha, as image viewers expect. Any thread; blocks while the file is
// written.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/quormedia/video_frame.h"

namespace vyrbrowse {

// The frame's pixels as straight-alpha R, G, B, A bytes, top row first; a
// fully transparent pixel becomes 0, 0, 0, 0.
std::vector<uint8_t> StraightRGBA(const QM::IVideoFrame& frame);

// Writes (replacing) `path`. Answers false, with the reason in `error`, when
// the frame has no pixels or the file cannot be written.
bool WriteFramePNG(const QM::IVideoFrame& frame, const std::string& path, std::string& error);

}  // namespace vyrbrowse
