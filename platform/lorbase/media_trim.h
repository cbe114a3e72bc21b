#pragma once
// The host media layer's media object and its media-trim interface: the files
// that make up a piece of media as the host's importer sees it (a clip's
// spanned segments, for instance). Implemented by the host; tests supply
// their own. Calls run on the caller's thread and may block on file I/O.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"

namespace LB {

// What the media item passes along with a file-list query: the part of the
// media it stands for. Opaque to the library.
struct MediaTrimContext {
    UTF16String clipID;
};

class IMediaTrim {
  public:
    virtual ~IMediaTrim() = default;
    // Appends the paths of the media's files, as `context` selects them.
    virtual void GetFileList(const MediaTrimContext& context,
                             std::vector<UTF16String>& files) const = 0;
};

class IMedia : public oxucore::classref::Unknown {
  public:
    // The media-trim interface of this object, or null when it offers none.
    // The object keeps ownership.
    virtual const IMediaTrim* GetMediaTrim() const = 0;
};

}  // namespace LB
