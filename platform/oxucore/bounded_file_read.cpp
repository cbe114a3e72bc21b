#include "platform/oxucore/bounded_file_read.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace oxucore::filesupport {

std::string ReadFileUpTo(const std::string& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::array<char, 16384> buffer;
    // /proc files report no size: read until the end or the bound.
    while (in && text.size() < maxBytes) {
        const std::size_t want = std::min(buffer.size(), maxBytes - text.size());
        in.read(buffer.data(), static_cast<std::streamsize>(want));
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

}  // namespace oxucore::filesupport
