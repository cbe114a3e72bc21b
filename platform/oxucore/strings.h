#pragma once
// The host's string types and the conversions between them.
//
// UTF16String holds UTF-16 code units. Conversions are lossless for byte
// strings that are not valid UTF-8 (as Linux file names may be): each byte
// that is not part of a valid sequence becomes the lone surrogate
// U+DC80..U+DCFF and turns back into the same byte, so a listed name can be
// reopened and two distinct names never convert to the same text.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using UTF16String = std::u16string;
using UTF8String = std::string;

namespace oxucore::string {

UTF16String UTF8to16(std::string_view utf8);
// UTF8to16 of `utf8`, appended to `out`.
void AppendUTF8to16(UTF16String& out, std::string_view utf8);
std::string UTF16to8(std::u16string_view utf16);
// UTF16to8 of `utf16`, appended to `out`.
void AppendUTF16to8(std::string& out, std::u16string_view utf16);

// The host's names for the same conversions on std::string.
inline UTF16String StdToUTF16String(std::string_view s) {
    return UTF8to16(s);
}
inline std::string UTF16toStdString(std::u16string_view s) {
    return UTF16to8(s);
}

// Widens 7-bit ASCII; bytes above 0x7F take the lossless mapping above.
UTF16String ASCIIToUTF16(std::string_view ascii);

// ASCII-only case changes (A-Z / a-z); other code units are left alone.
UTF16String UpperCase(std::u16string_view s);
UTF16String ToLowerCase(std::u16string_view s);
std::string UpperCase(std::string_view s);
std::string ToLowerCase(std::string_view s);
// Case folding for comparisons that ignore case (ASCII and Latin-1 letters).
UTF16String FoldCase(std::u16string_view s);
// Whether the texts are the same but for the letter case of A-Z / a-z.
bool EqualIgnoringASCIICase(std::u16string_view a, std::u16string_view b);

// Replaces every occurrence of `from` (non-empty) by `to`.
UTF16String ReplaceInString(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to);

// The places 0..count-1 in the order of the bytes of `nameAt(place)` (a
// std::string_view of each), equal names in place order. Sorted as small
// keys holding the first 16 bytes of each name (zero-padded, which orders
// as the bytes do) with the place, so that a large list compares its names
// themselves only where those bytes tie and moves none of them; a merge
// sort takes the long ordered runs that lists often hold at their length.
template <class NameAt>
std::vector<uint32_t> OrderByName(uint32_t count, NameAt nameAt) {
    struct Key {
        uint64_t head;
        uint64_t next;
        uint32_t place;
    };
    const auto bytesAt = [](std::string_view name, size_t from) {
        uint64_t bytes = 0;
        for (size_t b = from; b < from + 8; ++b)
            bytes = (bytes << 8) | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0);
        return bytes;
    };
    std::vector<Key> keys(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view name = nameAt(i);
        keys[i] = {bytesAt(name, 0), bytesAt(name, 8), i};
    }
    std::stable_sort(keys.begin(), keys.end(), [&nameAt](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.next != b.next) return a.next < b.next;
        return nameAt(a.place) < nameAt(b.place);
    });
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i) order[i] = keys[i].place;
    return order;
}

// Moves the elements of `items` so that place k holds what stood at
// `order[k]` (a permutation, left as the identity): each element is moved
// once, following each cycle of the permutation.
template <class Items>
void PutInOrder(Items& items, std::vector<uint32_t>& order) {
    for (uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        auto held = std::move(items[start]);
        uint32_t place = start;
        while (order[place] != start) {
            const uint32_t from = order[place];
            items[place] = std::move(items[from]);
            order[place] = place;
            place = from;
        }
        items[place] = std::move(held);
        order[place] = place;
    }
}

}  // namespace oxucore::string
