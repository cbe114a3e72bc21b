#pragma once
// Vyr::ProviderXDCAM: a Sony XDCAM HD disc (or a copy of one), in its
// classic layout (Clip, Sub, MEDIAPRO.XML, ...) or its PROAV layout
// (PROAV/CLPR/<clip>/, PROAV/INDEX.XML, ...). It claims a disc root (100, or
// 40 when foreign entries stand beside the layout's own), lists one row per
// clip metadata file <clip>M01.XML, keyed by that file's path, with the XMP
// columns of the clip, the media file as "Path" and its name as "Name"; a
// listing that asks for "ExtraPath" also gets the clip's companion files and,
// on a classic disc, the clip's title from MEDIAPRO.XML as "Name". The
// thumbnail is the media file's icon, at most 16 pixels high.
//
// Stateless: every call works on its own data, on the caller's thread, and
// blocks on the disk; calls on several threads share nothing. GetContent
// polls the request before each row and answers an empty map once it is
// aborted; a listing reads the disc's companion files and its index once
// for all its clips. Failures while the disc's index files are read are
// absorbed; other exceptions of the host's file utilities and the XMP reader
// pass on. Xerces-C must have been initialised by the host before the first
// listing.

#include <set>
#include <string>
#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderXDCAM : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // Name, Path.
    std::vector<std::string> GetDefaultFieldList() const override;
    // The label keys of 15 columns.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderXDCAM";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // At most 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The icon of the media file of the clip metadata file `itemKey`; null
    // for a key that names no clip metadata file.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }

    // The media file of a clip metadata file .../<clip>M01.XML (UTF-8):
    // .../<clip>.MXF when the file lies in a folder named Clip, else
    // .../<clip>V01.MXF when that exists, else .../<clip>A01.MXF (not
    // tested). Whatever follows the last "M01.XML" is dropped; the empty
    // string for a path without "M01.XML". Blocks on one existence test.
    static std::string GetMediaFileForClipXml(const std::string& clipXmlPath);
};

}  // namespace Vyr
