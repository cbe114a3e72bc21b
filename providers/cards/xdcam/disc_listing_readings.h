#pragma once
// What one listing of an XDCAM HD disc reads once for all its clips: the
// disc-level companion files, the same for every clip, and the entries of
// the disc index (the Materials of MEDIAPRO.XML, the clips of
// PROAV/INDEX.XML), among which each clip looks for its own.
//
// One object belongs to one listing on one thread and is dropped with it;
// nothing is kept between listings. What it answers stays valid, unchanged,
// as long as the object lives. Xerces-C must have been initialised by the
// host.

#include <optional>
#include <utility>
#include <vector>

#include <xercesc/dom/DOMElement.hpp>

#include "framework/xml_dom_utils.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr::XDCAMUtils {

// One entry of a disc index: its element and the attribute it is found by.
struct DiscIndexEntry {
    UTF16String key;
    xercesc::DOMElement* element;
};

// Where a disc index keeps its entries: the child elements `entryName` of
// the first child element `tableName` of the document element, each found
// by its attribute `keyName` (empty when missing).
struct DiscIndexShape {
    const UTF16String& tableName;
    const UTF16String& entryName;
    const UTF16String& keyName;
};

class DiscListingReadings {
  public:
    // The entries of the disc index at `path` (the same index on every call
    // of a listing), in document order, read on the first call; none when
    // the index could not be read or its document element has no children,
    // the failure absorbed. Blocks on the disk on the first call.
    const std::vector<DiscIndexEntry>& DiscIndexEntries(const UTF16String& path,
                                                        const DiscIndexShape& shape);

    // The disc-level companion files, appended by `gather` to an empty list
    // on the first call. A failure thrown by `gather` passes on, and the
    // next call gathers again.
    template <class Gather>
    const array_t& DiscFiles(Gather&& gather) {
        if (!discFiles_) {
            array_t files;
            gather(files);
            discFiles_ = std::move(files);
        }
        return *discFiles_;
    }

  private:
    std::optional<array_t> discFiles_;
    bool indexRead_ = false;
    std::optional<ParsedXMLFile> index_;
    std::vector<DiscIndexEntry> entries_;
};

}  // namespace Vyr::XDCAMUtils
