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

const LayoutEntry* FindEntry(const Layout& layout, std::u16string_view name) {
    for (const LayoutEntry& entry : layout.entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool IsHiddenName(std::u16string_view name) {
    return !name.empty() && name.front() == u'.';
}

// Judged on the entries' names alone, the files' and then the folders'.
int Judge(const Layout& layout, DirectoryContents& contents, const boost::function<bool()>& abort) {
    const NameList& files = contents.FileNames(abort);
    const NameList& folders = contents.DirectoryNames(abort);
    // The listing keeps hidden folders; a disc is judged on what a user sees.
    std::size_t visibleFolders = 0;
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (!IsHiddenName(folders[i])) ++visibleFolders;
    if (files.size() + visibleFolders < layout.minimumEntries) return 0;
    std::uint16_t mask = 0;
    bool foreign = false;
    // Whether the walk may stop: every required entry is known and so is a foreign one.
    const auto see = [&](std::u16string_view name) {
        if (const LayoutEntry* entry = FindEntry(layout, name)) {
            mask |= entry->bit;
            return false;
        }
        foreign = true;
        return mask == layout.required;
    };
    bool stopped = false;
    for (std::size_t i = 0; i < files.size() && !stopped; ++i) stopped = see(files[i]);
    for (std::size_t i = 0; i < folders.size() && !stopped; ++i)
        if (!IsHiddenName(folders[i])) stopped = see(folders[i]);
    if (mask != layout.required) return 0;
    return foreign ? 40 : 100;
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
