#pragma once
// The character encodings an XMP packet may be serialised in (UTF-8, UTF-16
// and UTF-32 in either byte order), as the packet's first bytes tell them: a
// byte-order mark, else the zero bytes around its first character, which is
// always ASCII ('<' or white space).
//
// Pure functions; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace XMPEncoding {

enum class Encoding { kUTF8, kUTF16BE, kUTF16LE, kUTF32BE, kUTF32LE };

inline constexpr Encoding kAllEncodings[] = {Encoding::kUTF8, Encoding::kUTF16BE,
                                             Encoding::kUTF16LE, Encoding::kUTF32BE,
                                             Encoding::kUTF32LE};

Encoding Detect(std::string_view bytes);

// The bytes of one code unit: 1, 2 or 4.
std::size_t UnitSize(Encoding encoding);

// The code unit that starts at `at` (UnitSize bytes must be there).
std::uint32_t ReadUnit(std::string_view bytes, std::size_t at, Encoding encoding);

// ASCII text as that encoding writes it.
std::string EncodeASCII(std::string_view ascii, Encoding encoding);

// The byte-order mark U+FEFF in that encoding.
std::string ByteOrderMark(Encoding encoding);

// UTF-16 or UTF-32 bytes as UTF-8, a leading byte-order mark dropped; nothing
// for a cut-off unit, an unpaired surrogate or a value beyond U+10FFFF.
std::optional<std::string> ToUTF8(std::string_view bytes, Encoding encoding);

}  // namespace XMPEncoding
