#include "providers/cards/xdcam/disc_listing_readings.h"

#include "platform/oxucore/trace.h"

namespace Vyr::XDCAMUtils {

const std::vector<DiscIndexEntry>& DiscListingReadings::DiscIndexEntries(
    const UTF16String& path, const DiscIndexShape& shape) {
    if (indexRead_) return entries_;
    indexRead_ = true;
    try {
        index_.emplace(path);
        xercesc::DOMElement* table = FindChildElement(index_->Root(), shape.tableName);
        ForEachChildElement(table, shape.entryName, [&](xercesc::DOMElement* entry) {
            UTF16String key;
            GetAttributeText(entry, shape.keyName, key);
            entries_.push_back({std::move(key), entry});
        });
    } catch (...) {
        // The disc index is only a source of more companion files and of the
        // clips' titles: a disc whose index cannot be read lists its clips
        // without them.
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::XDCAMUtils::DiscListingReadings::DiscIndexEntries");
        entries_.clear();
    }
    return entries_;
}

}  // namespace Vyr::XDCAMUtils
