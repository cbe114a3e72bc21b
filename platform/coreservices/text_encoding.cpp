/*
 * Packs three numbers into one encoding value, and finds an encoding's name by comparing that
 * whole value with a small fixed table.
 */
#include "platform/coreservices/text_encoding.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace CoreServices {
namespace {

struct EncodingName {
    TextEncoding encoding;
    std::string_view name;
};

// Only the encodings a catalogue reports have names here.
constexpr EncodingName kNames[] = {
    {kTextEncodingMacRoman, "Western (Mac OS Roman)"},
    {0x0100, "Unicode (UTF-16)"},
    {0x08000100, "Unicode (UTF-8)"},
};

}  // namespace

TextEncoding CreateTextEncoding(uint32_t base, uint32_t variant, uint32_t format) {
    // Base fills bits 0-15, variant 16-25 and format 26-31; larger inputs are cut to their field.
    // Base 0x0100 with format 2 gives 0x08000100, the table's UTF-8 entry.
    return (base & 0xFFFF) | ((variant & 0x3FF) << 16) | ((format & 0x3F) << 26);
}

OSErr GetTextEncodingName(TextEncoding encoding, uint32_t nameSelector, uint32_t /*region*/,
                          TextEncoding preferredEncoding, size_t bufferSize, size_t* nameLength,
                          uint32_t* actualRegion, TextEncoding* actualEncoding, char* name) {
    if (nameSelector != kTextEncodingFullName) return paramErr;
    const auto* found = std::find_if(std::begin(kNames), std::end(kNames),
                                     [&](const EncodingName& n) { return n.encoding == encoding; });
    if (found == std::end(kNames)) return paramErr;
    *nameLength = found->name.size();
    if (actualRegion) *actualRegion = 0;
    if (actualEncoding) *actualEncoding = preferredEncoding;
    // No terminator is written, and a short buffer gets a cut name: 8 bytes of "Unicode (UTF-8)"
    // receive "Unicode " while *nameLength is 15.
    std::memcpy(name, found->name.data(), std::min(bufferSize, found->name.size()));
    return noErr;
}

}  // namespace CoreServices
