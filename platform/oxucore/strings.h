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

namespace detail {

// A name's first 16 bytes (zero-padded, which orders as the bytes do) and its place.
struct NameKey {
    uint64_t head;
    uint64_t next;
    uint32_t place;
};

inline uint64_t NameBytesAt(std::string_view name, size_t from) {
    uint64_t bytes = 0;
    for (size_t b = from; b < from + 8; ++b)
        bytes = (bytes << 8) | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0);
    return bytes;
}

// Whether a comparison sort would guess its way through the keys: their
// neighbours go up about as often as down (a file system that hands names
// out in hash order).
bool KeysLookShuffled(const std::vector<NameKey>& keys);

// Orders the keys by their 16 bytes, keeping place order among equal ones,
// a byte at a time from the last (passes over bytes all keys share are
// skipped): no comparison to mispredict.
void RadixSortKeys(std::vector<NameKey>& keys);

}  // namespace detail

// The places 0..count-1 in the order of the bytes of `nameAt(place)` (a
// std::string_view of each), equal names in place order. Sorted as small
// keys holding the first 16 bytes of each name with the place, so that a
// large list compares its names themselves only where those bytes tie and
// moves none of them; a merge sort takes the long ordered runs that lists
// often hold at their length, and a large list in no order is sorted a byte
// at a time, as a merge sort's guesses would mostly miss.
template <class NameAt>
std::vector<uint32_t> OrderByName(uint32_t count, NameAt nameAt) {
    using detail::NameKey;
    std::vector<NameKey> keys(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view name = nameAt(i);
        keys[i] = {detail::NameBytesAt(name, 0), detail::NameBytesAt(name, 8), i};
    }
    const auto byName = [&nameAt](const NameKey& a, const NameKey& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.next != b.next) return a.next < b.next;
        return nameAt(a.place) < nameAt(b.place);
    };
    if (detail::KeysLookShuffled(keys)) {
        detail::RadixSortKeys(keys);
        // Names that share their first 16 bytes are ordered by the rest.
        for (auto run = keys.begin(); run != keys.end();) {
            const auto end = std::find_if(run + 1, keys.end(), [&run](const NameKey& k) {
                return k.head != run->head || k.next != run->next;
            });
            if (end - run > 1) std::stable_sort(run, end, byName);
            run = end;
        }
    } else {
        std::stable_sort(keys.begin(), keys.end(), byName);
    }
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
