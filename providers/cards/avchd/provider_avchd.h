#pragma once
// ProviderAVCHD: the folder structure AVCHD cameras write to their cards
// (avchd_structure.h), listed as one item per shot.
//
// A card is claimed at its root, or at a folder that holds nothing but its
// "AVCHD" sub-folder with the structure inside. The listing finds the shots
// through the card's playlists (.MPL and .mpls, in any letter case): each
// item is the first stream file of a shot, keyed by its file name (as
// "00001.MTS"), its columns read from the file's XMP, with "Name" (the file's
// title) and "Path" always set and, when asked for, "ExtraPath"
// (avchd_companion_files.h). When the playlists are missing or damaged and
// yield no item, each stream file in STREAM is an item of its own (and the
// damage is traced), so a card with clips never lists as empty. The
// thumbnail is the host's small video-clip still image, at most 16 pixels
// high.
//
// No state: every call runs on its caller's thread (a request worker or the
// host's thread) and may run concurrently with any other. GetContent blocks
// on the card's reads (each playlist read once, each distinct shot head
// looked up once) and polls the request's abort before each playlist and
// each item; an aborted listing answers an empty map. Nothing is thrown for a
// missing or unreadable card, which lists nothing.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderAVCHD : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    // 100 for a card, 40 for one with foreign files in STREAM, else 0. Reads
    // only the two flags of `contents`; lists STREAM, and the path itself when
    // the card lies in its "AVCHD" sub-folder.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderAVCHD";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The requested height below 16 (as a signed value), else 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
