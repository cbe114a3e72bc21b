// libFuzzer target: any bytes as a card's XML file on disk, through the
// bounded file parse, every DOM reader over each element of the result, and
// the P2 clip-XML reader. Nothing may crash, hang or read without bound.

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/xml_dom_utils.h"
#include "fuzz/card_workspace.h"
#include "providers/cards/p2/p2_clip_xml.h"

namespace {

// The names the card readers look for, and one that no card uses.
const UTF16String kNames[] = {u"P2Main",       u"ClipContent", u"ClipName",  u"GlobalClipID",
                              u"GlobalShotID", u"Duration",    u"EditUnit",  u"OffsetInShot",
                              u"Relation",     u"Connection",  u"Top",       u"Next",
                              u"Previous",     u"EssenceList", u"FrameRate", u"DropFrameFlag",
                              u"Material",     u"uri",         u"unknown"};

UTF16String Text(const XMLCh* text) {
    return text ? UTF16String(reinterpret_cast<const char16_t*>(text)) : UTF16String();
}

// Every reader over one element. Each look-up walks the element's own
// children or attributes at most once per name, so that reading the whole
// document stays linear in its size, as the card readers do.
void ReadElement(xercesc::DOMElement* element) {
    for (const UTF16String& name : kNames) {
        Vyr::FindChildElement(element, name);
        std::uint32_t number = 7;
        Vyr::GetChildElementUInt(element, name, number);
        UTF16String text;
        Vyr::GetChildElementText(element, name, text);
        Vyr::IsTrueText(text);
        Vyr::ParseUnsignedDecimal(text);
        Vyr::GetAttributeText(element, name, text);
        bool flag = false;
        Vyr::GetAttributeBool(element, name, flag);
    }
    // Runs of same-named children, walked as the readers walk Materials,
    // clips and refs: by two card names and by the first child's own name,
    // so that readers also meet what the input holds.
    if (xercesc::DOMElement* first = element->getFirstElementChild()) {
        const UTF16String tag = Text(first->getTagName());
        for (const UTF16String* name : {&kNames[1], &kNames[16], &tag}) {
            for (xercesc::DOMElement* child = Vyr::FindChildElement(element, *name); child;
                 child = Vyr::FindSiblingElement(child, name->c_str())) {
                UTF16String uri;
                Vyr::GetAttributeText(child, u"uri", uri);
            }
        }
    }
    // The element's own attribute names (a look-up by name searches the
    // attributes in turn, so only the first few: readers ask for a handful).
    if (xercesc::DOMNamedNodeMap* attributes = element->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength() && i < 16; ++i) {
            UTF16String value;
            Vyr::GetAttributeText(element, Text(attributes->item(i)->getNodeName()), value);
            Vyr::ParseUnsignedDecimal(value);
        }
    }
    UTF16String clipName;
    UTF16String globalClipID;
    Vyr::P2Utils::ReadClipLink(element, u"Top", clipName, globalClipID);
}

// Every element of the document, without recursion: nesting depth is the
// input's to choose.
void ReadDocument(xercesc::DOMDocument* document) {
    std::vector<xercesc::DOMNode*> pending{document->getDocumentElement()};
    while (!pending.empty()) {
        xercesc::DOMNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE)
            ReadElement(static_cast<xercesc::DOMElement*>(node));
        for (xercesc::DOMNode* child = node->getFirstChild(); child;
             child = child->getNextSibling())
            pending.push_back(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CardWorkspace& workspace = CardWorkspace::Get();
    {
        std::ofstream out(workspace.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        xercesc::XercesDOMParser parser;
        xercesc::DOMDocument* document = nullptr;
        const bool parsed = Vyr::ParseXMLFile(
            parser, reinterpret_cast<const XMLCh*>(workspace.path.c_str()), document);
        if (parsed != (document != nullptr)) std::abort();
        if (parsed && size > Vyr::kMaxXMLFileSize) std::abort();
        if (parsed) ReadDocument(document);
    }
    Vyr::P2Utils::P2ClipInfo info;
    Vyr::P2Utils::ReadClipXML(workspace.path, info);
    Vyr::P2Utils::GetClipEssencePath(workspace.path);
    return 0;
}
