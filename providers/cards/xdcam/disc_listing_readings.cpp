#include "providers/cards/xdcam/disc_listing_readings.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "framework/xml_dom_utils.h"

namespace Vyr::XDCAMUtils {

const std::vector<DiscIndexEntry>& DiscListingReadings::DiscIndexEntries(
    const UTF16String& path, const DiscIndexShape& shape) {
    if (indexRead_) return entries_;
    indexRead_ = true;
    try {
        parser_ = std::make_unique<xercesc::XercesDOMParser>(
            nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, nullptr);
        xercesc::DOMDocument* document = nullptr;
        if (!ParseXMLFile(*parser_, path.c_str(), document)) return entries_;
        xercesc::DOMElement* root = document->getDocumentElement();
        if (!root || !root->hasChildNodes()) return entries_;
        xercesc::DOMElement* table = FindChildElement(root, shape.tableName);
        for (xercesc::DOMElement* entry = FindChildElement(table, shape.entryName); entry;
             entry = FindSiblingElement(entry, shape.entryName.c_str())) {
            UTF16String key;
            GetAttributeText(entry, shape.keyName, key);
            entries_.push_back({std::move(key), entry});
        }
    } catch (...) {
        // The disc index is only a source of more companion files and of the
        // clips' titles: a disc whose index cannot be read lists its clips
        // without them.
        entries_.clear();
    }
    return entries_;
}

}  // namespace Vyr::XDCAMUtils
