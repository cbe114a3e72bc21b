#pragma once
// The host's string types and the conversions between them.
//
// UTF16String holds UTF-16 code units. Conversions are lossless for byte
// strings that are not valid UTF-8 (as Linux file names may be): each byte
// that is not part of a valid sequence becomes the lone surrogate
// U+DC80..U+DCFF and turns back into the same byte, so a listed name can be
// reopened and two distinct names never convert to the same text.

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace oxucore::string
