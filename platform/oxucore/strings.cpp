/*
 * Converts between UTF-8 and UTF-16, changes letter case, replaces text, and sorts name keys by
 * their bytes. The two conversions mirror each other: a byte that UTF8to16 can't decode becomes
 * one escape unit, and UTF16to8 turns that unit back into the byte. Both have a short cut for
 * ASCII. RadixSortKeys is meant for lists that KeysLookShuffled has accepted, which are large and
 * so never empty.
 */
#include "platform/oxucore/strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace oxucore::string {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF carry bytes 0x80..0xFF

// Length of the valid UTF-8 sequence at s[i], 0 when it is not valid
// (overlong forms, surrogates and values above U+10FFFF are invalid).
size_t ValidSequenceLength(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refusing surrogates keeps the escapes unambiguous: ED B2 80 would decode to U+DC80, which
    // already stands for the single byte 0x80, so those three bytes are escaped one by one
    // instead. The minimum catches overlong forms, such as C0 80 for U+0000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Callers pass no surrogates: nothing is checked here, and the bytes made from one would be
// refused by ValidSequenceLength.
void AppendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

template <class Char, class F>
std::basic_string<Char> MapEach(std::basic_string_view<Char> s, F f) {
    std::basic_string<Char> out(s);
    for (auto& c : out) c = f(c);
    return out;
}

}  // namespace

void AppendUTF8to16(UTF16String& out, std::string_view s) {
    // Most texts are ASCII: those widen unit by unit.
    size_t ascii = 0;
    while (ascii < s.size() && static_cast<unsigned char>(s[ascii]) < 0x80) ++ascii;
    if (ascii == s.size()) {
        out.append(s.begin(), s.end());
        return;
    }
    // Enough for the whole text, as no sequence takes more units than bytes (four bytes make two
    // units).
    out.reserve(out.size() + s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        const size_t len = ValidSequenceLength(s, i, cp);
        if (len == 0) {
            out.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(s[i])));
            // One byte only, since the next may start a sequence: E2 41 becomes U+DCE2 and 'A'.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here: the upper ten bits give 0xD83D, the lower ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

UTF16String UTF8to16(std::string_view s) {
    UTF16String out;
    out.reserve(s.size());
    AppendUTF8to16(out, s);
    return out;
}

void AppendUTF16to8(std::string& out, std::u16string_view s) {
    size_t ascii = 0;
    while (ascii < s.size() && s[ascii] < 0x80) ++ascii;
    out.append(s.begin(), s.begin() + ascii);
    if (ascii == s.size()) return;
    if (out.size() == ascii) out.reserve(s.size());  // a new text: room for it at once
    for (size_t i = ascii; i < s.size(); ++i) {
        const char16_t c = s[i];
        // Pairs are tested before escapes, as a low half may lie in the escape range: D83D DC80 is
        // U+1F480. UTF8to16 writes no high surrogate without its low one, so an escape it made
        // isn't taken for half of a pair.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            AppendUTF8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            out.push_back(static_cast<char>(c - kEscapeBase));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            AppendUTF8(out, 0xFFFD);  // a lone surrogate no byte string produced
        } else {
            AppendUTF8(out, c);
        }
    }
}

std::string UTF16to8(std::u16string_view s) {
    std::string out;
    AppendUTF16to8(out, s);
    return out;
}

UTF16String ASCIIToUTF16(std::string_view ascii) {
    return UTF8to16(ascii);
}

UTF16String UpperCase(std::u16string_view s) {
    return MapEach(s, [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; });
}
UTF16String ToLowerCase(std::u16string_view s) {
    return MapEach(s, [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; });
}
std::string UpperCase(std::string_view s) {
    return MapEach(s, [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
}
std::string ToLowerCase(std::string_view s) {
    return MapEach(s, [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
}

bool EqualIgnoringASCIICase(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    // The sizes must be compared first: std::equal reads as many units of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

UTF16String FoldCase(std::u16string_view s) {
    return MapEach(s, [](char16_t c) {
        // 0xD7 is the multiplication sign, and adding 32 would fold it into the division sign,
        // 0xF7. 0xC9 becomes 0xE9, while 0xDF and 0xFF stay as they are.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            return char16_t(c + 32);
        return c;
    });
}

UTF16String ReplaceInString(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to) {
    UTF16String out;
    // An empty pattern would be found at pos for ever without moving it on.
    if (from.empty()) return UTF16String(s);
    size_t pos = 0;
    // The search resumes behind each hit in s, so inserted text isn't searched and hits don't
    // overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t hit; (hit = s.find(from, pos)) != std::u16string_view::npos;
         pos = hit + from.size()) {
        out.append(s.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(s.substr(pos));
    return out;
}

namespace detail {

bool KeysLookShuffled(const std::vector<NameKey>& keys) {
    // Below this a merge sort's misses cost less than the byte passes.
    constexpr size_t kFewest = 4096;
    if (keys.size() < kFewest) return false;
    size_t down = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        const NameKey& a = keys[i - 1];
        const NameKey& b = keys[i];
        down += b.head < a.head || (b.head == a.head && b.next < a.next);
    }
    // Sorted keys have no descents and reversed distinct ones have one at every step; both are
    // left to the merge sort. Of 4096 keys, 1025 to 3071 descents count as shuffled.
    return down > keys.size() / 4 && down < keys.size() - keys.size() / 4;
}

void RadixSortKeys(std::vector<NameKey>& keys) {
    constexpr int kBytes = 16;
    std::vector<std::array<uint32_t, 256>> counts(kBytes);
    for (auto& count : counts) count.fill(0);
    const auto byteOf = [](const NameKey& key, int b) {
        return unsigned(((b < 8 ? key.head : key.next) >> (56 - 8 * (b % 8))) & 0xFF);
    };
    // One pass can count all the bytes up front, since moving keys doesn't change how often a byte
    // value occurs.
    for (const NameKey& key : keys)
        for (int b = 0; b < kBytes; ++b) ++counts[b][byteOf(key, b)];
    std::vector<NameKey> moved(keys.size());
    for (int b = kBytes - 1; b >= 0; --b) {
        auto& count = counts[b];
        if (count[byteOf(keys.front(), b)] == keys.size()) continue;  // every key has that byte
        uint32_t start = 0;
        // Turns the counts into the first place of each byte value: 2, 0, 3 become 0, 2, 2.
        for (uint32_t& n : count) start += std::exchange(n, start);
        // Reading front to back keeps keys with the same byte in their order; without that, each
        // pass would undo the ones before it.
        for (const NameKey& key : keys) moved[count[byteOf(key, b)]++] = key;
        keys.swap(moved);
    }
}

}  // namespace detail

}  // namespace oxucore::string
