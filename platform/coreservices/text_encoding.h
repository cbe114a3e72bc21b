#pragma once
// Names of text encodings, as the host's text-encoding services give them.
// Any thread; never blocks.

#include <cstddef>
#include <cstdint>

#include "platform/coreservices/catalog_info.h"

namespace CoreServices {

constexpr uint32_t kTextEncodingFullName = 0;

// Builds an encoding from its base, variant and format.
TextEncoding CreateTextEncoding(uint32_t base, uint32_t variant, uint32_t format);

// Writes up to bufferSize bytes of the encoding's name in the preferred
// encoding (UTF-8 is the only one offered), sets *nameLength to the whole
// name's length and *actualEncoding to the encoding used. An encoding without
// a name answers paramErr and writes nothing.
OSErr GetTextEncodingName(TextEncoding encoding, uint32_t nameSelector, uint32_t region,
                          TextEncoding preferredEncoding, size_t bufferSize, size_t* nameLength,
                          uint32_t* actualRegion, TextEncoding* actualEncoding, char* name);

}  // namespace CoreServices
