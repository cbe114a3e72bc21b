/*
 * Decides by length and then by character class at each position whether a name fits a card folder
 * pattern; the length test must come first because AllLetters does not check bounds.
 */
#include "providers/cards/canonxf/canon_xf_names.h"

namespace Vyr {
namespace {

bool IsLetter(char16_t c) {
    // Clearing bit 0x20 folds lower case onto upper: 0x61 (a) becomes 0x41 (A).
    const char16_t upper = c & ~char16_t(0x20);
    return upper >= u'A' && upper <= u'Z';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool AllDigits(const UTF16String& text, size_t from) {
    for (size_t i = from; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

bool AllLetters(const UTF16String& text, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!IsLetter(text[i])) return false;
    return true;
}

}  // namespace

bool IsCanonXFClipFolderName(const UTF16String& leaf) {
    if (leaf.size() != 6) return false;
    for (size_t i = 0; i < 2; ++i)
        if (!IsLetter(leaf[i]) && !IsDigit(leaf[i])) return false;
    return AllDigits(leaf, 2);
}

bool IsCanonXFClipsContainerName(const UTF16String& leaf) {
    return leaf.size() == 8 && AllLetters(leaf, 5) && AllDigits(leaf, 5);
}

bool IsCanonXFHEVCContainerName(const UTF16String& leaf) {
    // Index 4 is tested by neither call, which lets the underscore of HEVC_001 through.
    return leaf.size() == 8 && AllLetters(leaf, 4) && AllDigits(leaf, 5);
}

}  // namespace Vyr
