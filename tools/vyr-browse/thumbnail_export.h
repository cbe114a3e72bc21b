#pragma once
// Writes the thumbnail of every listed item into a folder as a PNG file, as
// the browser draws them: ProviderWrapper::RequestThumbnail on the library's
// low-priority worker, each GetThumbnailMessage awaited on a station of our
// own while the main thread pumps the UI queue. A few requests run at a
// time, so that frames never pile up in the queue however long the listing.
// Main thread; blocks until every item is done or an interrupt aborted the
// rest.

#include <map>
#include <string>

#include "framework/provider_types.h"
#include "framework/provider_wrapper.h"

namespace vyrbrowse {

struct ThumbnailExport {
    // Item key to the file written.
    std::map<UTF16String, std::string> written;
    // Items for which the provider drew nothing (a warning names each).
    size_t missing = 0;
    // Files that could not be written (an error names each).
    size_t failed = 0;
    bool aborted = false;
};

inline constexpr unsigned kThumbnailWidth = 256;
inline constexpr unsigned kThumbnailHeight = 256;
// Requests in flight at once.
inline constexpr size_t kThumbnailRequestsInFlight = 8;

// Files are named after the items (thumbnail_names.h) and replace files of
// the same name. `folder` must exist. Each item is drawn with its "State"
// field, when it has one, as the listing's container path `container`.
ThumbnailExport ExportThumbnails(const Vyr::ProviderWrapper& wrapper, const UTF16String& container,
                                 const Vyr::ContentMap& contents, const std::string& folder);

}  // namespace vyrbrowse
