#pragma once
// The XMP toolkit's metadata object: a packet parsed into properties.
//
// A default-constructed object is empty. ParseFromBuffer reads one whole
// serialised packet (RDF/XML in UTF-8, UTF-16 or UTF-32, told by a byte-order
// mark or by the zero bytes around its first character) with no
// DTD and no entities, within the fixed bounds below;
// anything else throws an XMPError and leaves the object empty. The read
// calls write an out value only when they find the item and throw an XMPError
// when the item exists in another form than asked (id kXMPErr_BadXPath).
// Objects are independent: different objects may be used on different
// threads at once; one object is not to be shared between threads. Xerces-C
// must have been initialised by the process.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/xmp/xmp_error.h"
#include "platform/xmp/xmp_node.h"

class XMPMeta {
  public:
    // Bounds on what ParseFromBuffer accepts: a packet of at most 16 MiB,
    // elements nested at most 64 deep, at most 200,000 elements and
    // attributes kept (those of the properties the object does not keep are
    // not counted), at most 1,024 attributes on one element, at most 4,096
    // distinct element and attribute names, and at most 256 namespace
    // declarations in scope at once. Parsing takes time linear in the
    // packet, and memory for the packet and for what the object keeps.
    static constexpr std::size_t kMaxPacketBytes = 16u << 20;
    static constexpr int kMaxElementDepth = 64;
    static constexpr std::size_t kMaxNodes = 200000;
    static constexpr std::size_t kMaxAttributesPerElement = 1024;
    static constexpr std::size_t kMaxNames = 4096;
    static constexpr std::size_t kMaxNamespaceDeclarations = 256;

    XMPMeta() = default;

    // options: 0 (the whole packet in one buffer); any other bits throw.
    void ParseFromBuffer(const char* buffer, std::size_t size, std::uint32_t options = 0);

    bool GetProperty(std::string_view ns, std::string_view name, std::string* value,
                     std::uint32_t* options) const;
    // Chooses an item of the language alternative: the specific language,
    // else the first item of the generic language, else "x-default", else the
    // first item (languages compared without case). The property must be an
    // alternative-text array.
    bool GetLocalizedText(std::string_view ns, std::string_view name, std::string_view genericLang,
                          std::string_view specificLang, std::string* actualLang,
                          std::string* value, std::uint32_t* options) const;
    // index is 1-based; false past the last item. The property must be an array.
    bool GetArrayItem(std::string_view ns, std::string_view name, std::int32_t index,
                      std::string* value, std::uint32_t* options) const;
    // The property must be a struct.
    bool GetStructField(std::string_view ns, std::string_view structName, std::string_view fieldNs,
                        std::string_view fieldName, std::string* value,
                        std::uint32_t* options) const;

    // Called by the parser for each top-level property; a repeated property
    // keeps its first value, and one the object does not keep is dropped.
    void AddProperty(XMPNode node);
    // Takes over the top-level properties of other that this object lacks and
    // keeps, as a JPEG's extended XMP joins its main packet.
    void MergeFrom(XMPMeta&& other);

    using PropertyName = std::pair<std::string_view, std::string_view>;  // namespace, name
    struct PropertyNameLess {
        using is_transparent = void;
        bool operator()(PropertyName a, PropertyName b) const { return a < b; }
    };
    using PropertyNames = std::set<std::pair<std::string, std::string>, PropertyNameLess>;
    // From now on keeps only these top-level properties: the parses that
    // follow skip the others as they read them, so a packet costs memory for
    // what its reader asks and not for the rest. An object never told keeps
    // every property.
    void KeepOnly(PropertyNames properties);
    bool Keeps(std::string_view ns, std::string_view name) const;

  private:
    const XMPNode* Find(const char* operation, std::string_view ns, std::string_view name) const;

    std::map<std::pair<std::string, std::string>, XMPNode, std::less<>> properties_;
    std::optional<PropertyNames> kept_;
};
