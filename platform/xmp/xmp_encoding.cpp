/*
 * Tells which UTF form a packet's bytes are in, writes ASCII text and byte-order marks in that
 * form, and turns the packet into UTF-8. Byte order is handled in two mirrored helpers, Unit for
 * writing and ReadUnit for reading. ToUTF8 reads unit by unit, joins surrogate pairs into code
 * points and passes these to AppendUTF8.
 */
#include "platform/xmp/xmp_encoding.h"

#include <cstdint>

namespace XMPEncoding {
namespace {

bool IsBigEndian(Encoding encoding) {
    return encoding == Encoding::kUTF16BE || encoding == Encoding::kUTF32BE;
}

// Takes the value's bytes lowest first and, for big-endian, fills the string from its end: 0xFEFF
// in UTF-16BE puts FF at index 1, then FE at index 0.
std::string Unit(std::uint32_t value, Encoding encoding) {
    const std::size_t size = UnitSize(encoding);
    std::string unit(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t at = IsBigEndian(encoding) ? size - 1 - i : i;
        unit[at] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return unit;
}

// Does no checking of its own: ToUTF8 has refused surrogates and values above 0x10FFFF before the
// call. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUTF8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsSurrogate(std::uint32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::size_t UnitSize(Encoding encoding) {
    switch (encoding) {
        case Encoding::kUTF8:
            return 1;
        case Encoding::kUTF16BE:
        case Encoding::kUTF16LE:
            return 2;
        case Encoding::kUTF32BE:
        case Encoding::kUTF32LE:
            return 4;
    }
    return 1;
}

std::uint32_t ReadUnit(std::string_view bytes, std::size_t at, Encoding encoding) {
    const std::size_t size = UnitSize(encoding);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t from = IsBigEndian(encoding) ? at + i : at + size - 1 - i;
        // Without the unsigned cast, a byte from 0x80 up could sign-extend and overwrite the bits
        // gathered so far.
        value = (value << 8) | static_cast<unsigned char>(bytes[from]);
    }
    return value;
}

Encoding Detect(std::string_view bytes) {
    auto startsWith = [&](std::string_view prefix) { return bytes.starts_with(prefix); };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return Encoding::kUTF8;
    if (startsWith("\0\0\xFE\xFF"sv)) return Encoding::kUTF32BE;
    // Must come before the UTF-16LE test, whose mark FF FE also begins this one.
    if (startsWith("\xFF\xFE\0\0"sv)) return Encoding::kUTF32LE;
    if (startsWith("\xFE\xFF"sv)) return Encoding::kUTF16BE;
    if (startsWith("\xFF\xFE"sv)) return Encoding::kUTF16LE;
    if (bytes.size() < 2) return Encoding::kUTF8;
    const bool zero0 = bytes[0] == 0, zero1 = bytes[1] == 0;
    // UTF-32BE writes '<' as 00 00 00 3C, UTF-32LE as 3C 00 00 00. "<?" in UTF-16BE is 00 3C 00
    // 3F: byte 2 is zero there too, but neither pattern fits, so the two-byte tests below decide.
    if (bytes.size() >= 4 && bytes[2] == 0) {
        if (zero0 && zero1 && bytes[3] != 0) return Encoding::kUTF32BE;
        if (!zero0 && zero1 && bytes[3] == 0) return Encoding::kUTF32LE;
    }
    if (zero0 && !zero1) return Encoding::kUTF16BE;
    if (!zero0 && zero1) return Encoding::kUTF16LE;
    return Encoding::kUTF8;
}

std::string EncodeASCII(std::string_view ascii, Encoding encoding) {
    std::string encoded;
    encoded.reserve(ascii.size() * UnitSize(encoding));
    for (char c : ascii) encoded += Unit(static_cast<unsigned char>(c), encoding);
    return encoded;
}

std::string ByteOrderMark(Encoding encoding) {
    // Unit would cut 0xFEFF down to one byte here.
    if (encoding == Encoding::kUTF8) return "\xEF\xBB\xBF";
    return Unit(0xFEFF, encoding);
}

std::optional<std::string> ToUTF8(std::string_view bytes, Encoding encoding) {
    // UTF-8 input is copied unchecked, a leading mark included.
    if (encoding == Encoding::kUTF8) return std::string(bytes);
    const std::size_t size = UnitSize(encoding);
    if (bytes.size() % size != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    const bool wide = size == 4;
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        std::uint32_t c = ReadUnit(bytes, at, encoding);
        if (!wide && c >= 0xD800 && c <= 0xDBFF) {
            if (at + 2 * size > bytes.size()) return std::nullopt;
            const std::uint32_t low = ReadUnit(bytes, at + size, encoding);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of `at`
            // passes the low half, which would otherwise be refused as unpaired.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += size;
        } else if (IsSurrogate(c) || c > 0x10FFFF) {
            return std::nullopt;
        }
        if (at == 0 && c == 0xFEFF) continue;
        AppendUTF8(out, c);
    }
    return out;
}

}  // namespace XMPEncoding
