#pragma once
// Vyr::ProviderSonyHDV: the folder a Sony HDV recorder writes, a root
// holding VIDEO/HVR. It claims such a root (100, or 40 when HVR holds files
// that are neither recordings nor their companions), lists one row per
// recording keyed by its file name, named by its clip number (with its
// position when several files share the number), with its index, track and
// sidecar files as "ExtraPath" and the XMP columns of the recording; it draws
// the recording's file icon as the thumbnail.
//
// Stateless but for the process-wide answer whether the host imports "DV"
// files, asked once. Every call works on its own data on the caller's
// thread and blocks on the disk. GetContent polls the request's abort state
// before each row and answers an empty map once aborted. Nothing is caught
// here: exceptions of the host's file utilities, the XMP reader and the icon
// drawing pass on.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderSonyHDV : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // Name, Path.
    std::vector<std::string> GetDefaultFieldList() const override;
    // The label keys of Name, videoFrameSize, videoPixelAspectRatio,
    // duration, startTimecode, CreateDate, videoFrameRate and Path.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderSonyHDV";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // At most 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The icon of <containerPath>/VIDEO/HVR/<itemKey>, at most 16 high and no
    // wider than high; null when it cannot be drawn or for a zero size.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
