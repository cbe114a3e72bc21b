#include "providers/cards/xdcam/proav_companion_files.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/provider_constants.h"
#include "framework/xml_dom_utils.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/trace.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcam/companion_paths.h"
#include "providers/cards/xdcam/xdcam_disc_names.h"

namespace Vyr::XDCAMUtils {
namespace {

using oxucore::string::UTF8to16;
using xercesc::DOMElement;

// The visible files of `folder` (below it at any depth when `recursive`), or
// the folder itself when it holds none.
void AddFolderFiles(const UTF16String& root, const UTF16String& folder, bool recursive,
                    array_t& list) {
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(files, recursive);
    Kel::PathUtils::FilterHiddenFiles(files);
    if (files.empty()) AddFolderIfExists(folder, root, list);
    // A listing below a folder link that leaves the disc names files elsewhere.
    for (const UTF16String& file : files) AddFileIfExists(file, root, list);
}

void AddDiscFiles(const UTF16String& root, array_t& list) {
    AddFolderFiles(root, JoinPath(root, kGeneralFolder), true, list);
    const UTF16String proav = JoinPath(root, kProavFolder);
    for (const UTF16String* file :
         {&kDiscinfoBackupFile, &kDiscinfoFile, &kIndexBackupFile, &kDiscmetaFile, &kIndexFile})
        AddFileIfExists(JoinPath(proav, *file), root, list);
    AddFolderFiles(root, JoinPath(proav, kEdtrFolder), false, list);
    AddFolderFiles(root, JoinPath(proav, kProavUserDataFolder), false, list);
}

// Whether a relative path names an entry below the folder it is joined to,
// not that folder itself: one of its components is neither empty nor ".".
bool NamesEntry(const UTF16String& relative) {
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find(u'/', start), relative.size());
        const std::u16string_view part = std::u16string_view(relative).substr(start, end - start);
        if (!part.empty() && part != u".") return true;
        start = end + 1;
    }
    return false;
}

// <clpr>/<clipId>/<file of element>, unless the clip table's names would
// lead out of the clip folder, or name no entry at all: CLPR itself would
// put every clip of the disc into the item's files.
void AddClipFile(const UTF16String& root, const UTF16String& clpr, const UTF16String& clipId,
                 DOMElement* element, array_t& list) {
    UTF16String file;
    GetAttributeText(element, kFileAttribute, file);
    if (Kel::PathUtils::IsContainedRelativePath(clipId) &&
        Kel::PathUtils::IsContainedRelativePath(file) && (NamesEntry(clipId) || NamesEntry(file)))
        AddPathIfExists(JoinPath(JoinPath(clpr, clipId), file), root, list);
}

void AddEachClipFile(const UTF16String& root, const UTF16String& clpr, const UTF16String& clipId,
                     DOMElement* clip, const UTF16String& name, array_t& list) {
    ForEachChildElement(clip, name,
                        [&](DOMElement* child) { AddClipFile(root, clpr, clipId, child, list); });
}

// The first clip of the table whose clipId the clip file's path holds.
const DiscIndexEntry* FindClip(const std::vector<DiscIndexEntry>& clips,
                               const UTF16String& clipXmlPath) {
    for (const DiscIndexEntry& clip : clips)
        if (clipXmlPath.find(clip.key) != UTF16String::npos) return &clip;
    return nullptr;
}

void AddIndexedClipFiles(const UTF16String& root, const UTF16String& clipXmlPath, array_t& list,
                         DiscListingReadings& readings) {
    try {
        const UTF16String proav = JoinPath(root, kProavFolder);
        const DiscIndexShape shape{kClipTableElement, kClipElement, kClipIdAttribute};
        const DiscIndexEntry* entry =
            FindClip(readings.DiscIndexEntries(JoinPath(proav, kIndexFile), shape), clipXmlPath);
        if (!entry) return;
        const UTF16String& clipId = entry->key;
        DOMElement* clip = entry->element;
        const UTF16String clpr = JoinPath(proav, kClprFolder);
        AddClipFile(root, clpr, clipId, clip, list);
        for (const UTF16String* single : {&kSubStreamElement, &kRtmetaElement})
            if (DOMElement* child = FindChildElement(clip, *single))
                AddClipFile(root, clpr, clipId, child, list);
        AddEachClipFile(root, clpr, clipId, clip, kMetaElement, list);
        AddEachClipFile(root, clpr, clipId, clip, kAudioElement, list);
    } catch (...) {
        // The clip table is only a source of more companion files; the disc
        // files gathered before it stay.
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::XDCAMUtils::AddIndexedClipFiles");
    }
}

}  // namespace

void CollectProavCompanionFiles(ProviderValue& row, const ProviderPath& discRoot,
                                const ProviderPath& clipXmlPath, DiscListingReadings& readings) {
    const UTF16String root = UTF8to16(discRoot);
    array_t list = readings.DiscFiles([&](array_t& files) { AddDiscFiles(root, files); });
    AddIndexedClipFiles(root, UTF8to16(clipXmlPath), list, readings);
    row[kSDKExtraPathField] = std::move(list);
}

}  // namespace Vyr::XDCAMUtils
