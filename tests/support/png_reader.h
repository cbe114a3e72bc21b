#pragma once
// Reads a PNG file back as straight-alpha RGBA bytes, top row first, with
// libpng itself, so that tests check written files with a decoder that is
// not the library's own.

#include <cstdint>
#include <string>
#include <vector>

namespace vyrtest {

struct DecodedPNG {
    // 0 x 0 with no pixels when the file does not decode whole.
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
};

DecodedPNG ReadPNGFile(const std::string& path);

}  // namespace vyrtest
