#pragma once
// Vyr::ProviderRED: the media RED cameras write, a folder of clip folders
// (".RDC") each holding the clip's ".R3D" files (both extensions exactly in
// upper case, as the cameras write them).
//
// It claims a folder holding a clip folder with an R3D file (100, else 0),
// lists one row per sub-folder holding an R3D file - the first R3D file in
// listing order stands for the clip, keyed by its full path, with its XMP
// columns, "Name", "Path" and, when asked for, the clip folder's other files
// of the clip as "ExtraPath" (regular files that, links followed, stay inside
// the folder listed; the clip itself likewise) - and shows the host's "REDVideoThumb.png"
// document template for every clip.
//
// Stateless: every call runs on its caller's thread and blocks on the disk.
// GetContent polls the request's abort before each row and answers an empty
// map once aborted; the folder reads before it are not abortable. Only the
// first R3D file of a clip is read (for its XMP). Exceptions of the host's
// file calls pass to the caller.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderRED : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // "Name", "Path".
    std::vector<std::string> GetDefaultFieldList() const override;
    // The labels of 18 columns.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderRED";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The requested height, at most 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The template drawn `width` wide and at most 16 high; null when it is
    // missing.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
