#pragma once
// The host metadata manager's list of files that belong with a media file
// (its importer's associated files). This host knows no importer, so a media
// file has none unless a test installs a source; the source is process-wide.
// GetAssociatedFiles may be called from any thread; installing a source
// while others call it is not safe.

#include <functional>
#include <vector>

#include "platform/oxucore/strings.h"

namespace LB {

class MetadataManager {
  public:
    using AssociatedFilesSource =
        std::function<void(const UTF16String& path, std::vector<UTF16String>& files)>;

    // Appends the files associated with the media file at `path`.
    static void GetAssociatedFiles(const UTF16String& path, std::vector<UTF16String>& files);

    // Replaces the source; an empty function restores "no associated files".
    static void SetAssociatedFilesSource(AssociatedFilesSource source);
};

}  // namespace LB
