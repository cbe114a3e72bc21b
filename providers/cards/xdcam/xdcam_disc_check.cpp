#include "providers/cards/xdcam/xdcam_disc_check.h"

#include <cstdint>
#include <span>
#include <vector>

#include "framework/directory_contents.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcam/xdcam_disc_names.h"

namespace Vyr::XDCAMUtils {
namespace {

// A name a layout knows; a zero bit marks a name that is allowed but not
// required.
struct LayoutEntry {
    const UTF16String& name;
    std::uint16_t bit;
};

struct Layout {
    std::size_t minimumEntries;
    std::span<const LayoutEntry> entries;
    std::uint16_t required;
};

const LayoutEntry kClassicEntries[] = {
    {kClipFolder, 0x0001},   {kSubFolder, 0x0004}, {kMediaproFile, 0x0040},
    {kDiscmetaFile, 0x0080}, {kGeneralFolder, 0},  {kAliasFile, 0},
};
const Layout kClassicLayout = {6, kClassicEntries, 0x00C5};

const LayoutEntry kProavEntries[] = {
    {kClprFolder, 0x0200},   {kIndexFile, 0x0020},     {kDiscmetaFile, 0x0080},
    {kDiscinfoFile, 0x4000}, {kDiscinfoBackupFile, 0}, {kIndexBackupFile, 0},
};
const Layout kProavLayout = {4, kProavEntries, 0x42A0};

// Judged on the entries' names alone: each name of the layout is looked up
// in the listing, no list is made.
int Judge(const Layout& layout, DirectoryContents& contents, const boost::function<bool()>& abort) {
    // A disc is judged on what a user sees: hidden entries are left out.
    const std::size_t visible = contents.CountVisibleEntries(abort);
    if (visible < layout.minimumEntries) return 0;
    std::vector<std::u16string_view> names;
    for (const LayoutEntry& entry : layout.entries) names.push_back(entry.name);
    const std::vector<bool> held = contents.HoldsEntriesNamed(names, abort);
    std::uint16_t mask = 0;
    std::size_t known = 0;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        if (!held[i]) continue;
        mask |= layout.entries[i].bit;
        ++known;
    }
    // Every bit an entry sets is a required one, so what is found does not
    // depend on the order the entries are met in.
    if (mask != layout.required) return 0;
    // Every entry not of the layout is foreign (a folder's names are unique).
    return visible > known ? 40 : 100;
}

}  // namespace

int ScoreXDCAMDisc(const UTF16String& root, DirectoryContents& contents,
                   const boost::function<bool()>& abort) {
    const UTF16String proav = JoinPath(root, kProavFolder);
    if (!Kel::PathUtils::ExistsOnDisk(proav)) return Judge(kClassicLayout, contents, abort);
    DirectoryContents proavContents(proav);
    return Judge(kProavLayout, proavContents, abort);
}

}  // namespace Vyr::XDCAMUtils
