#include "tools/vyr-browse/thumbnail_names.h"

#include <algorithm>

namespace vyrbrowse {
namespace {

constexpr std::string_view kExtension = ".png";

std::string SafeStem(const UTF16String& name) {
    std::string stem = oxucore::string::UTF16to8(name);
    std::replace(stem.begin(), stem.end(), '/', '_');
    std::replace(stem.begin(), stem.end(), '\0', '_');
    if (stem.empty() || stem == "." || stem == "..") stem = "_";
    return stem;
}

// `stem` cut to at most `bytes`, never inside a UTF-8 sequence (which has at
// most three continuation bytes; stray ones from a name that was not UTF-8
// may be cut anywhere).
std::string Cut(const std::string& stem, size_t bytes) {
    if (stem.size() <= bytes) return stem;
    size_t end = bytes;
    while (bytes - end < 3 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) --end;
    return stem.substr(0, end);
}

}  // namespace

std::string ThumbnailNames::Take(const UTF16String& name) {
    const std::string stem = SafeStem(name);
    for (size_t n = 1;; ++n) {
        std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
        std::string candidate = Cut(stem, kMaxNameBytes - kExtension.size() - suffix.size()) +
                                suffix + std::string(kExtension);
        if (taken_.insert(candidate).second) return candidate;
    }
}

}  // namespace vyrbrowse
