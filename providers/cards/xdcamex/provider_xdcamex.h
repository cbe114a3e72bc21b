#pragma once
// Vyr::ProviderXDCAMEX: a Sony XDCAM EX card (or a copy of one). It claims a
// card root (100, or 40 when the card has no take folder), lists one row per
// clip keyed by the clip's <clip>M01.XML (the pieces of one recording once,
// under the first), fills the XMP columns from that file, gives the clip's
// <clip>.MP4 as "Path", its shot name (or the media file's name) as "Name"
// and, when asked, its companion files and those of the other pieces of its
// take, also on the cards beside it, as "ExtraPath"; it draws the media
// file's icon as the thumbnail.
//
// The only member, the labelled fields, is written by the constructor: every
// call works on its own data on the caller's thread, blocks on the disk and
// takes no lock. GetContent polls the request's abort state before each row
// and answers an empty map once aborted; within one listing the card indexes
// and take lists are read once and shared by its rows, nothing being kept
// after it. Nothing is caught here: exceptions
// of the host's file utilities, the XMP reader and the card XML readers pass
// on.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderXDCAMEX : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // Name, Path.
    std::vector<std::string> GetDefaultFieldList() const override;
    // The label keys of the 17 labelled columns.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderXDCAMEX";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // At most 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The icon of the media file of the clip whose M01.XML is `itemKey`, at
    // most 16 high and no wider than high; null for another key or a zero
    // size.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
