#pragma once
// The XMP data model as the toolkit keeps it: top-level properties, each a
// simple value, a struct of named fields or an array of items.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Option bits answered with every value read.
enum XMPOptionBits : std::uint32_t {
    kXMP_PropValueIsURI = 0x2,
    kXMP_PropHasLang = 0x40,
    kXMP_PropValueIsStruct = 0x100,
    kXMP_PropValueIsArray = 0x200,
    kXMP_PropArrayIsOrdered = 0x400,
    kXMP_PropArrayIsAlternate = 0x800,
    kXMP_PropArrayIsAltText = 0x1000,
};

struct XMPNode {
    std::string ns;     // namespace URI; empty for array items
    std::string name;   // local name; empty for array items
    std::string value;  // simple values only
    std::string lang;   // the xml:lang qualifier, normalised; empty when absent
    std::uint32_t options = 0;
    std::vector<XMPNode> children;  // struct fields or array items, in document order

    bool IsArray() const { return options & kXMP_PropValueIsArray; }
    bool IsStruct() const { return options & kXMP_PropValueIsStruct; }
    bool IsSimple() const { return !IsArray() && !IsStruct(); }

    // The struct field or top-level property with that namespace and name.
    const XMPNode* FindChild(std::string_view childNs, std::string_view childName) const;
};

// A language tag as the toolkit compares it: lower case, with '_' read as '-'
// (so the host's "en_US" finds an item of "en-US").
std::string NormalizedLanguage(std::string_view tag);
