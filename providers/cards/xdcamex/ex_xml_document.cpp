#include "providers/cards/xdcamex/ex_xml_document.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "framework/xml_dom_utils.h"

namespace Vyr::XDCAMEXUtils {

ExXMLDocument::ExXMLDocument(const UTF16String& path)
    : parser(std::make_unique<xercesc::XercesDOMParser>(
          nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, nullptr)) {
    xercesc::DOMDocument* document = nullptr;
    if (!ParseXMLFile(*parser, path.c_str(), document)) return;
    xercesc::DOMElement* element = document->getDocumentElement();
    if (element && element->hasChildNodes()) root = element;
}

}  // namespace Vyr::XDCAMEXUtils
