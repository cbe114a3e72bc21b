/*
 * Converts GUIDs between text and 16 bytes and makes random ones. Both constructors and both
 * IsParsableGuidString overloads go through ParseInto, so what they accept cannot differ. Reading
 * and writing share IsDashPosition, which keeps the two layouts in step.
 */
#include "platform/oxucore/guid.h"

#include <sys/random.h>

#include <algorithm>
#include <random>

namespace oxucore::utility {
namespace {

constexpr size_t kTextLength = 36;  // 32 digits and 4 dashes
// Positions count from the first digit, after any braces are taken off.
constexpr bool IsDashPosition(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Fills a local array and copies it out only on full success, so on failure `bytes` keeps what it
// held; the constructors rely on this to stay null.
template <class Char>
bool ParseInto(std::basic_string_view<Char> text, std::array<uint8_t, 16>& bytes) {
    if (text.size() == kTextLength + 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, kTextLength);
    if (text.size() != kTextLength) return false;
    std::array<uint8_t, 16> parsed{};
    size_t digit = 0;
    for (size_t i = 0; i < kTextLength; ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') return false;
            continue;
        }
        // A negative char widens to a value such as 0xFFC3, which is no hex digit, so non-ASCII
        // bytes are refused.
        const int v = HexValue(char16_t(text[i]));
        if (v < 0) return false;
        // Two digits make one byte, high half first: "A7" gives 0x0A, then 0x0A << 4 | 7 = 0xA7.
        parsed[digit / 2] = uint8_t(parsed[digit / 2] << 4 | v);
        ++digit;
    }
    bytes = parsed;
    return true;
}

}  // namespace

Guid::Guid(std::string_view text) {
    ParseInto(text, bytes_);
}
Guid::Guid(std::u16string_view text) {
    ParseInto(text, bytes_);
}

Guid Guid::CreateUnique() {
    Guid g;
    // If getrandom fails or fills only part, all 16 bytes are drawn again from random_device.
    if (::getrandom(g.bytes_.data(), g.bytes_.size(), 0) != ssize_t(g.bytes_.size())) {
        std::random_device device;
        std::generate(g.bytes_.begin(), g.bytes_.end(), [&] { return uint8_t(device()); });
    }
    g.bytes_[6] = uint8_t((g.bytes_[6] & 0x0F) | 0x40);  // version 4
    g.bytes_[8] = uint8_t((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

// Tells the all-zero GUID written out, which parses, from malformed text; IsNull is true after
// either.
bool Guid::IsParsableGuidString(std::string_view text) {
    std::array<uint8_t, 16> unused;
    return ParseInto(text, unused);
}

bool Guid::IsParsableGuidString(std::u16string_view text) {
    std::array<uint8_t, 16> unused;
    return ParseInto(text, unused);
}

bool Guid::IsNull() const {
    return bytes_ == std::array<uint8_t, 16>{};
}

std::string Guid::AsUTF8String() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(kTextLength);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // The length written so far is the next text position: after four bytes it is 8, so a dash
        // comes before the fifth.
        if (IsDashPosition(out.size())) out.push_back('-');
        out.push_back(kDigits[bytes_[i] >> 4]);
        out.push_back(kDigits[bytes_[i] & 0x0F]);
    }
    return out;
}

UTF16String Guid::AsString() const {
    return string::ASCIIToUTF16(AsUTF8String());
}

}  // namespace oxucore::utility
