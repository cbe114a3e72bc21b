#pragma once
// One parsed XDCAM EX card XML file (card index or take list): the parser
// that owns the DOM, kept alive with it, and the document element.
//
// Parsed with the shared card-XML settings (bounded size, no DTD or external
// entity loaded); a file that is missing or does not parse leaves `root`
// null. On the calling thread; Xerces-C must have been initialised.

#include <memory>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMEXUtils {

struct ExXMLDocument {
    explicit ExXMLDocument(const UTF16String& path);

    std::unique_ptr<xercesc::XercesDOMParser> parser;
    // The document element when it has child nodes; null otherwise.
    xercesc::DOMElement* root = nullptr;
};

}  // namespace Vyr::XDCAMEXUtils
