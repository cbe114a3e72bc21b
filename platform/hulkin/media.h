#pragma once
// The host project model's media: the media items a project uses, the media
// information an importer gives for a file, and the factory that makes file
// media from it. Implemented by the host; tests supply their own. Used on the
// caller's thread.

#include <cstdint>
#include <map>

#include "platform/lorbase/media_trim.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"
#include "platform/oxumediatypes/time_display.h"
#include "platform/quormedia/binary_data.h"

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

// What an importer found in a file: the pieces of media it describes.
class IMediaInfo : public oxucore::classref::Unknown {
  public:
    // The number of media the information describes; callers bound it.
    virtual std::uint32_t GetMediaCount() const = 0;
};

class MediaFactory {
  public:
    MediaFactory() = delete;

    // Makes the media at `index` of `info` into `media`; answers a result
    // code, negative on failure. The settings and texts are those the
    // importer was given. The flags and the -1 are the host's own.
    static std::int32_t CreateFileMedia(const oxucore::classref::InterfaceRef<IMediaInfo>& info,
                                        const QM::BinaryData& settings,
                                        const std::map<UTF16String, UTF16String>& strings,
                                        oxumediatypes::FrameRate defaultVideoRate, bool flag1,
                                        bool flag2, std::int32_t value, std::uint32_t index,
                                        oxucore::classref::InterfaceRef<IMedia>& media);
};

}  // namespace HK
