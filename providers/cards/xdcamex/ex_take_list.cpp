#include "providers/cards/xdcamex/ex_take_list.h"

#include "framework/xml_dom_utils.h"
#include "providers/cards/xdcamex/ex_card_names.h"

namespace Vyr::XDCAMEXUtils {
namespace {

// A ref's src may carry a scheme ("urn:smpte:umid:<umid>"): the identifier
// is what follows the last ':'.
UTF16String IdentifierOfSource(const UTF16String& source) {
    const std::size_t colon = source.rfind(u':');
    return colon == UTF16String::npos ? source : source.substr(colon + 1);
}

}  // namespace

void ParseTakeSmil(const UTF16String& takeListPath, std::vector<UTF16String>& identifiers,
                   bool& complete) {
    CardXMLReader reader;
    ParseTakeSmil(reader, takeListPath, identifiers, complete);
}

void ParseTakeSmil(CardXMLReader& reader, const UTF16String& takeListPath,
                   std::vector<UTF16String>& identifiers, bool& complete) {
    complete = true;
    xercesc::DOMElement* root = reader.Parse(takeListPath);
    if (!root || UTF16String(root->getNodeName()) != kSmilElement) return;
    xercesc::DOMElement* par = FindChildElement(FindChildElement(root, kBodyElement), kParElement);
    ForEachChildElement(par, kRefElement, [&](xercesc::DOMElement* ref) {
        UTF16String source;
        GetAttributeText(ref, kSrcAttribute, source);
        identifiers.push_back(IdentifierOfSource(source));
        UTF16String clipEnd;
        GetAttributeText(ref, kClipEndAttribute, clipEnd);
        if (clipEnd.empty()) complete = false;
    });
}

}  // namespace Vyr::XDCAMEXUtils
