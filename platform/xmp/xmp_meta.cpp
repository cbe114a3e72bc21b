/*
 * Holds a packet's top-level properties in a map keyed by namespace and name, and answers queries
 * on them. Parsing fills the map through AddProperty, which applies the KeepOnly filter and lets
 * the first value win; MergeFrom goes the same way. Each read call looks its property up with
 * Find, checks that it has the form asked for, and hands the result out through Answer.
 */
#include "platform/xmp/xmp_meta.h"

#include <algorithm>

#include "platform/xmp/rdf_parser.h"
#include "platform/xmp/xmp_probes.h"

namespace {

// Writes what the read calls hand out; every out pointer may be null.
bool Answer(const XMPNode& node, std::string* value, std::uint32_t* options) {
    // For an array or struct the caller's string stays as it was; the options still tell what was
    // found.
    if (value && node.IsSimple()) *value = node.value;
    if (options) *options = node.options | (node.lang.empty() ? 0u : kXMP_PropHasLang);
    return true;
}

void CheckNames(std::string_view ns, std::string_view name) {
    if (ns.empty()) throw XMPError(kXMPErr_BadSchema, "Empty schema namespace URI");
    if (name.empty()) throw XMPError(kXMPErr_BadXPath, "Empty property name");
}

// Both arguments are normalised here but the items' own tags are compared as stored, so a tag in
// another spelling would not match. The result points into the array, and is null only when the
// array is empty.
const XMPNode* ChooseLanguage(const XMPNode& array, std::string_view genericLang,
                              std::string_view specificLang) {
    const std::string specific = NormalizedLanguage(specificLang);
    const std::string generic = NormalizedLanguage(genericLang);
    const auto& items = array.children;
    auto find = [&](auto matches) {
        auto it = std::find_if(items.begin(), items.end(), matches);
        return it == items.end() ? nullptr : &*it;
    };
    if (!specific.empty()) {
        if (auto* item = find([&](const XMPNode& i) { return i.lang == specific; })) return item;
    }
    if (!generic.empty()) {
        // The hyphen test keeps the match on whole subtags: "en" accepts "en" and "en-us" but not
        // "eng".
        auto isGeneric = [&](const XMPNode& i) {
            return i.lang == generic ||
                   (i.lang.size() > generic.size() && i.lang.starts_with(generic) &&
                    i.lang[generic.size()] == '-');
        };
        if (auto* item = find(isGeneric)) return item;
    }
    if (auto* item = find([](const XMPNode& i) { return i.lang == "x-default"; })) return item;
    return items.empty() ? nullptr : &items.front();
}

}  // namespace

// Lowers ASCII letters only and makes underscores hyphens, so "pt_BR" becomes "pt-br".
std::string NormalizedLanguage(std::string_view tag) {
    std::string normalized(tag);
    for (char& c : normalized) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = '-';
    }
    return normalized;
}

const XMPNode* XMPNode::FindChild(std::string_view childNs, std::string_view childName) const {
    XMPInternal::CountNameComparisons(children.size());
    for (const auto& child : children)
        if (child.ns == childNs && child.name == childName) return &child;
    return nullptr;
}

void XMPMeta::ParseFromBuffer(const char* buffer, std::size_t size, std::uint32_t options) {
    if (options != 0) throw XMPError(kXMPErr_BadOptions, "Unsupported parse options");
    // Earlier properties go first: AddProperty keeps the value already there, so leftovers would
    // win over the new packet's. The KeepOnly filter stays in force from parse to parse.
    properties_.clear();
    try {
        RDFParser::Parse(std::string_view(buffer, buffer ? size : 0), *this);
    } catch (...) {
        // Properties added before the failure are dropped, so no half-read packet can be queried.
        properties_.clear();
        throw;
    }
}

// Properties already held are not filtered again.
void XMPMeta::KeepOnly(PropertyNames properties) {
    kept_ = std::move(properties);
}

bool XMPMeta::Keeps(std::string_view ns, std::string_view name) const {
    // No set at all means everything is kept, whereas an empty set keeps nothing.
    return !kept_ || kept_->contains(PropertyName(ns, name));
}

void XMPMeta::AddProperty(XMPNode node) {
    if (!Keeps(node.ns, node.name)) return;
    auto key = std::make_pair(node.ns, node.name);
    // When the key exists, try_emplace leaves the map unchanged and the new node is discarded.
    properties_.try_emplace(std::move(key), std::move(node));
}

void XMPMeta::MergeFrom(XMPMeta&& other) {
    for (auto& [key, node] : other.properties_) AddProperty(std::move(node));
    // The nodes left behind have been moved from, even those this object did not take.
    other.properties_.clear();
}

// The hook runs before the names are checked, so it also sees calls that then throw. The returned
// pointer holds until the properties are cleared.
const XMPNode* XMPMeta::Find(const char* operation, std::string_view ns,
                             std::string_view name) const {
    XMPInternal::CallReadHook(operation, ns, name);
    CheckNames(ns, name);
    auto it = properties_.find(std::make_pair(std::string(ns), std::string(name)));
    return it == properties_.end() ? nullptr : &it->second;
}

bool XMPMeta::GetProperty(std::string_view ns, std::string_view name, std::string* value,
                          std::uint32_t* options) const {
    const XMPNode* node = Find("GetProperty", ns, name);
    return node && Answer(*node, value, options);
}

bool XMPMeta::GetLocalizedText(std::string_view ns, std::string_view name,
                               std::string_view genericLang, std::string_view specificLang,
                               std::string* actualLang, std::string* value,
                               std::uint32_t* options) const {
    const XMPNode* node = Find("GetLocalizedText", ns, name);
    if (!node) return false;
    if (!(node->options & kXMP_PropArrayIsAltText))
        throw XMPError(kXMPErr_BadXPath, "Localized text array is not alt-text");
    const XMPNode* item = ChooseLanguage(*node, genericLang, specificLang);
    // Reached with an alternative that has no items, which counts as not found.
    if (!item) return false;
    if (actualLang) *actualLang = item->lang;
    return Answer(*item, value, options);
}

bool XMPMeta::GetArrayItem(std::string_view ns, std::string_view name, std::int32_t index,
                           std::string* value, std::uint32_t* options) const {
    const XMPNode* node = Find("GetArrayItem", ns, name);
    if (!node) return false;
    if (!node->IsArray()) throw XMPError(kXMPErr_BadXPath, "Indexing applied to non-array");
    // Zero and negative indexes throw, while one past the end is a plain false. With three items,
    // index 3 reads children[2] and index 4 answers false. The sign check must precede the cast to
    // size_t, which would turn -1 into a huge number.
    if (index <= 0) throw XMPError(kXMPErr_BadParam, "Array index out of bounds");
    if (static_cast<std::size_t>(index) > node->children.size()) return false;
    return Answer(node->children[index - 1], value, options);
}

bool XMPMeta::GetStructField(std::string_view ns, std::string_view structName,
                             std::string_view fieldNs, std::string_view fieldName,
                             std::string* value, std::uint32_t* options) const {
    const XMPNode* node = Find("GetStructField", ns, structName);
    // Checked before the null test, so an empty field name throws even when the struct is absent.
    CheckNames(fieldNs, fieldName);
    if (!node) return false;
    if (!node->IsStruct())
        throw XMPError(kXMPErr_BadXPath, "Named children only allowed for schemas and structs");
    const XMPNode* field = node->FindChild(fieldNs, fieldName);
    return field && Answer(*field, value, options);
}
