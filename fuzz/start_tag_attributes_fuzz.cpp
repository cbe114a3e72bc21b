// libFuzzer target: any bytes as an XML text (in any of the encodings the
// counter detects) through the start-tag attribute counter that runs ahead of
// the XML parsers, read at once and in pieces cut where the input says. The
// verdict may not depend on where the text was cut (a unit or a markup
// delimiter split between two reads), and a text within a bound stays within
// every larger one. Nothing may crash or read outside the bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/xmp/start_tag_attributes.h"

namespace {

bool WithinAtOnce(std::string_view text, std::size_t max) {
    XMLMarkup::StartTagAttributes counter(max);
    return counter.Read(text);
}

// Pieces of 1 to 8 bytes, their lengths taken in turn from the cut bytes.
bool WithinInPieces(std::string_view text, std::size_t max, std::string_view cuts) {
    XMLMarkup::StartTagAttributes counter(max);
    bool within = true;
    for (std::size_t at = 0, i = 0; at < text.size(); ++i) {
        const std::size_t length = cuts.empty() ? 1 : std::size_t(cuts[i % cuts.size()] & 7) + 1;
        // A copy of its own, so that a read past the piece is a read past the heap block.
        const std::string piece(text.substr(at, length));
        within = counter.Read(piece) && within;
        at += piece.size();
    }
    return within;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t max = data[0] % 16;
    const std::size_t cutBytes = std::min<std::size_t>(data[1] % 8, size - 2);
    const std::string_view cuts(reinterpret_cast<const char*>(data) + 2, cutBytes);
    const std::string text(reinterpret_cast<const char*>(data) + 2 + cutBytes, size - 2 - cutBytes);
    const bool within = WithinAtOnce(text, max);
    if (WithinInPieces(text, max, cuts) != within) std::abort();
    if (within && !WithinAtOnce(text, max + 1)) std::abort();
    return 0;
}
