/*
 * Lists, as UTF-8 paths, the files and folders that accompany one AVCHD shot. The stream file
 * found for the stem leads to the spanned clips, and each clip to its own clip info, sidecar and
 * stream. Without that stream file neither clips nor playlists are added, but the movie object,
 * the index and the card's folders are still looked up. Each lookup is given the card root along
 * with the path.
 */
#include "providers/cards/avchd/avchd_companion_files.h"

#include <string>
#include <vector>

#include "framework/companion_file_rule.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/avchd/avchd_names.h"
#include "providers/cards/avchd/avchd_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace AVCHDUtils;
using oxucore::string::UTF16to8;

// folder/subFolder/stem.first when that is a companion file of the card,
// else folder/subFolder/stem.second; an empty extension is not tried. `out`
// is the found path as named on disk, emptied when neither is one.
bool FindFileWithAlternativeExtensions(UTF16String& out, const UTF16String& card,
                                       const UTF16String& folder, const UTF16String& subFolder,
                                       const UTF16String& stem, const UTF16String& first,
                                       const UTF16String& second) {
    const UTF16String base = JoinPath(JoinPath(folder, subFolder), stem);
    for (const UTF16String* extension : {&first, &second}) {
        if (extension->empty()) continue;
        // Extensions are passed without their dot. With stem 00001, first MTS and second mts, this
        // tries 00001.MTS and then 00001.mts, stopping at the first hit.
        out = CompanionOnDisk(base + u"." + *extension, card, CompanionKind::kFile);
        if (!out.empty()) return true;
    }
    // When both extensions are empty the loop assigns nothing, and out would still hold the
    // caller's earlier path.
    out.clear();
    return false;
}

// Where one card's companions are looked up: its root (which they may not
// leave) and its BDMV folder.
struct CardFolders {
    // Both members are references, so the strings must outlive this object; it is built and used
    // within a single AVCHDCompanionFiles call.
    const UTF16String& card;
    const UTF16String& bdmv;

    bool Find(UTF16String& out, const UTF16String& subFolder, const UTF16String& stem,
              const UTF16String& first, const UTF16String& second) const {
        return FindFileWithAlternativeExtensions(out, card, bdmv, subFolder, stem, first, second);
    }
};

bool FindStreamFile(UTF16String& out, const CardFolders& at, const UTF16String& clip) {
    // The order sets the preference: MTS, mts, M2TS, m2ts. Short-circuiting matters, since a
    // second Find that failed would clear the path already found.
    return at.Find(out, kStream, clip, u"MTS", u"mts") ||
           at.Find(out, kStream, clip, u"M2TS", u"m2ts");
}

bool FindClipInfoFile(UTF16String& out, const CardFolders& at, const UTF16String& clip) {
    return at.Find(out, kClipInf, clip, u"clpi", u"CLP") ||
           at.Find(out, kClipInf, clip, u"CPI", u"");
}

void AddShotFiles(array_t& out, const CardFolders& at, const UTF16String& stem,
                  const UTF16String& head) {
    std::vector<UTF16String> spanned;
    AVCHDUtils::FindSpannedClips(head, spanned);
    UTF16String found;
    for (const UTF16String& streamFile : spanned) {
        const UTF16String clip = Kel::PathUtils::GetFilePart(streamFile);
        if (FindClipInfoFile(found, at, clip)) out.emplace_back(UTF16to8(found));
        if (at.Find(found, kStream, clip, u"xmp", u"")) out.emplace_back(UTF16to8(found));
        // The stem's own stream file is left out of the list. With stem 00001 and spanned clips
        // 00001 and 00002, both get clip info and xmp entries, but only 00002 gets a stream entry.
        if (clip != stem && FindStreamFile(found, at, clip)) out.emplace_back(UTF16to8(found));
    }
}

void AddPlaylists(array_t& out, const CardFolders& at) {
    const Kel::Directory playlists =
        Kel::Directory::ConstructDirectory(JoinPath(at.bdmv, kPlaylist));
    // Playlists are not matched against the shot: those found under either spelling of the
    // extension are offered for the list.
    for (const char16_t* extension : {u".mpls", u".MPL"}) {
        std::vector<UTF16String> files;
        playlists.GetContainedFilePaths(extension, files, false);
        for (const UTF16String& file : files) AddFileIfExists(file, at.card, out);
    }
}

void AddFirstExisting(array_t& out, const CardFolders& at, const UTF16String& name,
                      const UTF16String& otherName) {
    // At most one of the two names is added, and name wins when both exist.
    for (const UTF16String* candidate : {&name, &otherName}) {
        const UTF16String path =
            CompanionOnDisk(JoinPath(at.bdmv, *candidate), at.card, CompanionKind::kFile);
        if (!path.empty()) {
            out.emplace_back(UTF16to8(path));
            return;
        }
    }
}

}  // namespace

array_t AVCHDCompanionFiles(const UTF16String& card, const UTF16String& bdmv,
                            const UTF16String& stem) {
    const CardFolders at{card, bdmv};
    array_t out;
    UTF16String head;
    if (FindStreamFile(head, at, stem)) {
        AddShotFiles(out, at, stem, head);
        AddPlaylists(out, at);
    }
    AddFirstExisting(out, at, kMovieObjectBDMV, kMovieObjectBDM);
    AddFirstExisting(out, at, kIndexBDMV, kIndexBDM);
    for (const UTF16String* folder : {&kBackup, &kStream, &kPlaylist, &kClipInf})
        AddFolderIfExists(JoinPath(bdmv, *folder), card, out);
    return out;
}

}  // namespace Vyr
