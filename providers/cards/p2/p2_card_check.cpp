#include "providers/cards/p2/p2_card_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/xml_dom_utils.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/debug_database.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/p2/p2_card_names.h"
#include "providers/cards/p2/p2_clip_xml.h"

namespace Vyr::P2Utils {
namespace {

using oxucore::string::FoldCase;

constexpr const char* kMissingMediaCheckKey = "P2.EnableMissingMediaCheck";

bool IsHiddenName(const UTF16String& name) {
    return !name.empty() && name.front() == u'.';
}

bool HoldsFileNamed(const NameList& files, const UTF16String& name) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (MatchesCardName(files[i], name)) return true;
    return false;
}

// The card's CONTENTS folder as listed (its name as on disk), or empty; sets
// `foreign` for a visible root folder that is neither CONTENTS nor Desktop.
UTF16String ScanRootFolders(const std::vector<Kel::Directory>& folders, bool& foreign) {
    UTF16String contentsFolder;
    bool desktopSeen = false;
    for (const Kel::Directory& folder : folders) {
        const UTF16String name = LeafName(folder.GetPath());
        if (MatchesCardName(name, kContentsFolder)) {
            if (contentsFolder.empty()) contentsFolder = folder.GetPath();
        } else if (MatchesCardName(name, kDesktopFolder)) {
            desktopSeen = true;
        } else if (!IsHiddenName(name)) {
            foreign = true;
        }
        if (!contentsFolder.empty() && desktopSeen) break;
    }
    return contentsFolder;
}

// Whether the five required folders are among CONTENTS' folders; sets
// `foreign` for any folder of another name seen before the five were.
bool HasRequiredContentsFolders(const std::vector<Kel::Directory>& folders, bool& foreign) {
    const std::array<const UTF16String*, 5> required = {&kAudioFolder, &kClipFolder, &kIconFolder,
                                                        &kProxyFolder, &kVideoFolder};
    std::array<bool, 5> seen = {};
    auto allSeen = [&] { return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }); };
    for (const Kel::Directory& folder : folders) {
        if (allSeen()) break;
        const UTF16String name = LeafName(folder.GetPath());
        const auto match =
            std::find_if(required.begin(), required.end(),
                         [&](const UTF16String* r) { return MatchesCardName(name, *r); });
        if (match != required.end())
            seen[match - required.begin()] = true;
        else if (!MatchesCardName(name, kAVClipFolder))
            foreign = true;
    }
    return allSeen();
}

bool HasNoLinks(const P2ClipRelations& r) {
    return r.topClipName.empty() && r.topGlobalClipID.empty() && r.nextClipName.empty() &&
           r.nextGlobalClipID.empty();
}

// Passes when the chains reach every clip XML on the card. A chain starts at
// each Top clip on the card and, for a recording begun on another card, at
// each clip whose Top is not on this one, so that every card of a spanned
// recording is a card. A card may hold several recordings, and a recording
// may go on to another card: a link to a clip that is not on this card ends
// its walk without counting as missing. Links are looked up among the listed
// clip files only, so a clip name from the XML never leads out of the clip
// folder. Each clip is entered at most once, which bounds the walks by the
// number of clip files; a chain that comes back on itself fails.
bool PassesMissingMediaCheck(const UTF16String& contentsFolder) {
    const UTF16String clipFolder = JoinPath(contentsFolder, kClipFolder);
    std::vector<UTF16String> clipFiles;
    if (Kel::PathUtils::IsDirectory(clipFolder)) {
        std::vector<UTF16String> files;
        Kel::Directory::ConstructDirectory(clipFolder).GetContainedFilePaths(files, false);
        for (UTF16String& file : files)
            if (Kel::PathUtils::GetExtensionPart(file) == kXMLExtension)
                clipFiles.push_back(std::move(file));
    }
    if (clipFiles.empty()) return true;

    std::vector<P2ClipRelations> relations;
    for (const UTF16String& file : clipFiles) {
        relations.push_back(ReadClipRelations(file));
        if (HasNoLinks(relations.back())) return true;
    }
    std::map<UTF16String, UTF16String> clipPathsByID;
    for (std::size_t i = 0; i < clipFiles.size(); ++i)
        clipPathsByID[relations[i].globalClipID] = clipFiles[i];
    // Clip names as links give them, matched as the host's file system
    // matches names; the first listed file of a name is the clip.
    std::map<UTF16String, std::size_t> clipIndexByName;
    for (std::size_t i = 0; i < clipFiles.size(); ++i) {
        FillChainClipNames(relations[i], clipPathsByID);
        clipIndexByName.emplace(FoldCase(Kel::PathUtils::GetFilePart(clipFiles[i])), i);
    }
    auto clipNamed = [&](const UTF16String& name) -> std::optional<std::size_t> {
        const auto found = clipIndexByName.find(FoldCase(name));
        if (name.empty() || found == clipIndexByName.end()) return std::nullopt;
        return found->second;
    };

    // The walk that first entered each clip, or none.
    // Where the walk of each clip starts: its Top on the card; the clip
    // itself when its Top lies on another card; nowhere without a Top.
    auto walkStart = [&](std::size_t clip) -> std::optional<std::size_t> {
        const P2ClipRelations& r = relations[clip];
        if (const auto top = clipNamed(r.topClipName)) return top;
        if (r.topClipName.empty() && r.topGlobalClipID.empty()) return std::nullopt;
        return clip;
    };

    std::vector<std::optional<std::size_t>> enteredBy(clipFiles.size());
    for (std::size_t walk = 0; walk < clipFiles.size(); ++walk) {
        std::optional<std::size_t> current = walkStart(walk);
        while (current) {
            if (enteredBy[*current]) {
                // Rejoining an earlier walk adds nothing; meeting its own
                // trail again is a loop.
                if (*enteredBy[*current] == walk) return false;
                break;
            }
            enteredBy[*current] = walk;
            current = clipNamed(relations[*current].nextClipName);
        }
    }
    return std::all_of(enteredBy.begin(), enteredBy.end(),
                       [](const std::optional<std::size_t>& w) { return w.has_value(); });
}

// Steps on CONTENTS itself: its folders, its files and the missing-media
// check. `foreign` reports foreign entries inside CONTENTS.
bool CheckContentsFolder(const UTF16String& contentsFolder, bool& foreign) {
    if (!Kel::PathUtils::IsDirectory(contentsFolder)) return false;
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(contentsFolder)
        .GetContainedFileAndDirectoryPaths(files, folders, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    if (folders.size() < 5) return false;
    if (!HasRequiredContentsFolders(folders, foreign)) return false;
    if (!foreign && !files.empty())
        foreign = !(files.size() == 1 && MatchesCardName(LeafName(files.front()), kDSStoreFile));
    if (!oxucore::debug::DebugDatabase::GetBooleanEntry(kMissingMediaCheckKey, true)) return true;
    return PassesMissingMediaCheck(contentsFolder);
}

}  // namespace

// The card's root is known through `contents`; its path is not needed here.
bool CheckP2Card(const UTF16String&, bool& foreign, DirectoryContents& contents,
                 const boost::function<bool()>& abort) {
    foreign = false;
    if (!contents.isDirectory) return false;
    const std::vector<Kel::Directory>& folders = contents.Directories(abort);
    if (folders.empty()) return false;
    const UTF16String contentsFolder = ScanRootFolders(folders, foreign);
    if (contentsFolder.empty()) return false;
    // The files' names only now: most folders asked are no card.
    const NameList& files = contents.FileNames(abort);
    if (!files.empty() && (!HoldsFileNamed(files, kLastClipFile) || files.size() > 1))
        foreign = true;
    bool contentsForeign = false;
    const bool isCard = CheckContentsFolder(contentsFolder, contentsForeign);
    foreign = foreign || contentsForeign;
    return isCard;
}

P2ClipRelations ReadClipRelations(const UTF16String& clipXMLPath) {
    P2ClipRelations relations;
    if (!Kel::PathUtils::ExistsOnDisk(clipXMLPath, false)) return relations;
    const ParsedXMLFile clip(clipXMLPath);
    xercesc::DOMElement* content = FindClipContent(clip);
    if (!content) return relations;
    GetChildElementText(content, kGlobalClipIDElement, relations.globalClipID);
    xercesc::DOMElement* connection =
        FindChildElement(FindChildElement(content, kRelationElement), kConnectionElement);
    ReadClipLink(connection, kTopElement, relations.topClipName, relations.topGlobalClipID);
    ReadClipLink(connection, kNextElement, relations.nextClipName, relations.nextGlobalClipID);
    return relations;
}

void FillChainClipNames(P2ClipRelations& relations,
                        std::map<UTF16String, UTF16String>& clipPathsByID) {
    auto fill = [&](UTF16String& name, const UTF16String& id) {
        if (!name.empty()) return;
        const auto found = clipPathsByID.find(id);
        if (found != clipPathsByID.end() && !found->second.empty())
            name = Kel::PathUtils::GetFilePart(found->second);
    };
    fill(relations.topClipName, relations.topGlobalClipID);
    fill(relations.nextClipName, relations.nextGlobalClipID);
}

}  // namespace Vyr::P2Utils
