/*
 * Turns catalogue values into column texts, either by appending to a caller's string or by
 * returning a new one. The two optional formatters put a presence test before the plain ones, so
 * an absent value becomes an empty text. Numbers go through std::to_chars, so the locale has no
 * part in them.
 */
#include "providers/filesystem/catalog_value_formats.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/coreservices/date_time.h"
#include "platform/coreservices/text_encoding.h"

namespace Vyr {
namespace {

// The sign is not counted in `width`: 7 at width 2 gives "07", -5 at width 4 gives "-0005". A
// value with more digits than `width` is written whole, never cut.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const bool negative = value < 0;
    const auto length = static_cast<int>(end - digits.data()) - negative;
    if (negative) out.push_back('-');
    out.append(static_cast<size_t>(std::max(0, width - length)), '0');
    out.append(digits.data() + negative, end);
}

}  // namespace

void AppendUTCDateTime(std::string& out, const CoreServices::UTCDateTime& instant) {
    CoreServices::GregorianDateTime date;
    // Returning before the first append leaves `out` as it was, with no half-written date.
    if (!CoreServices::GregorianDateInDefaultTimeZone(instant, &date)) return;
    AppendPadded(out, date.year, 4);
    out.push_back('-');
    AppendPadded(out, date.month, 2);
    out.push_back('-');
    AppendPadded(out, date.day, 2);
    out.push_back(' ');
    AppendPadded(out, date.hour, 2);
    out.push_back(':');
    AppendPadded(out, date.minute, 2);
    out.push_back(':');
    AppendPadded(out, date.second, 2);
    out.push_back('.');
    // Integer division drops the rest: 5,999,999 ns gives 5, written "005".
    AppendPadded(out, date.nanosecond / 1'000'000, 3);
}

void AppendOSType(std::string& out, CoreServices::OSType code) {
    char bytes[4];
    bool printable = true;
    for (int i = 0; i < 4; ++i) {
        // The highest byte comes first, so 0x54455854 reads 'TEXT' on any host byte order. One
        // byte outside the range, as in 0x00000001, sends the whole code to the hexadecimal form.
        bytes[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
        const auto b = static_cast<unsigned char>(bytes[i]);
        printable = printable && b >= 32 && b <= 126;
    }
    if (printable) {
        out.push_back('\'');
        out.append(bytes, 4);
        out.push_back('\'');
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.append("0x");
    for (int shift = 28; shift >= 0; shift -= 4) out.push_back(kHex[(code >> shift) & 0xF]);
}

void AppendTextEncodingName(std::string& out, CoreServices::TextEncoding encoding) {
    constexpr size_t kBufferSize = 256;
    char name[kBufferSize];
    size_t length = 0;
    const auto utf8 = CoreServices::CreateTextEncoding(0x7E, 0, 2);
    if (CoreServices::GetTextEncodingName(encoding, CoreServices::kTextEncodingFullName, 0, utf8,
                                          kBufferSize, &length, nullptr, nullptr,
                                          name) != CoreServices::noErr) {
        out.append("unknown");
        return;
    }
    // The name is taken by its length, not by a terminator, and never beyond the buffer.
    out.append(name, std::min(length, kBufferSize));
}

// The values are compared whole, so the caller must mask the mode first: 0x81A4 unmasked gives
// "unknown", masked 0x8000 gives "regular file".
std::string FormatPosixFileType(uint16_t type) {
    switch (type) {
        case 0x8000:
            return "regular file";
        case 0x4000:
            return "directory";
        case 0xA000:
            return "symbolic link";
        case 0xC000:
            return "socket";
        case 0x1000:
            return "named pipe";
        case 0x2000:
            return "character special";
        case 0x6000:
            return "block special";
        default:
            return "unknown";
    }
}

std::string FormatFlagName(bool set, std::string_view name) {
    return set ? std::string(name) : std::string();
}

std::string FormatOptionalShort(bool present, int16_t value) {
    return present ? FormatDecimal(value) : std::string();
}

std::string FormatOptionalOSType(bool present, CoreServices::OSType code) {
    std::string text;
    if (present) AppendOSType(text, code);
    return text;
}

std::string FormatDecimal(int64_t value) {
    std::array<char, 24> digits;
    // The longest int64_t text has 20 characters, sign included, so 24 always suffice and the
    // conversion's error code needs no check.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

}  // namespace Vyr
