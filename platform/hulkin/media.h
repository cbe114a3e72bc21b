#pragma once
// The host project model's media item: one piece of media a project uses.
// Implemented by the host; tests supply their own. Used on the caller's
// thread.

#include "platform/lorbase/media_trim.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"

namespace HK {

class IMedia : public oxucore::classref::Unknown {
  public:
    // The path of the media's file.
    virtual UTF16String GetFilePath() const = 0;
    // The media layer's object behind this item; null when there is none.
    virtual oxucore::classref::InterfaceRef<LB::IMedia> GetMediaObject() const = 0;
    // What this item passes to the media object's file-list query.
    virtual LB::MediaTrimContext GetMediaTrimContext() const = 0;
};

}  // namespace HK
