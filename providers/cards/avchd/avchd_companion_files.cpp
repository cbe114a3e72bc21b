#include "providers/cards/avchd/avchd_companion_files.h"

#include <string>
#include <vector>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/avchd/avchd_names.h"
#include "providers/cards/avchd/avchd_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace AVCHDNames;
using oxucore::string::UTF16to8;

// folder/subFolder/stem.first when it exists, else folder/subFolder/stem.second;
// an empty extension is not tried. `out` is the found path as named on disk,
// emptied when neither exists.
bool FindFileWithAlternativeExtensions(UTF16String& out, const UTF16String& folder,
                                       const UTF16String& subFolder, const UTF16String& stem,
                                       const UTF16String& first, const UTF16String& second) {
    const UTF16String base = JoinPath(JoinPath(folder, subFolder), stem);
    for (const UTF16String* extension : {&first, &second}) {
        if (extension->empty()) continue;
        out = Kel::PathUtils::GetOnDiskPath(base + u"." + *extension);
        if (!out.empty()) return true;
    }
    out.clear();
    return false;
}

bool FindStreamFile(UTF16String& out, const UTF16String& bdmv, const UTF16String& clip) {
    return FindFileWithAlternativeExtensions(out, bdmv, kStream, clip, u"MTS", u"mts") ||
           FindFileWithAlternativeExtensions(out, bdmv, kStream, clip, u"M2TS", u"m2ts");
}

bool FindClipInfoFile(UTF16String& out, const UTF16String& bdmv, const UTF16String& clip) {
    return FindFileWithAlternativeExtensions(out, bdmv, kClipInf, clip, u"clpi", u"CLP") ||
           FindFileWithAlternativeExtensions(out, bdmv, kClipInf, clip, u"CPI", u"");
}

void AddShotFiles(array_t& out, const UTF16String& bdmv, const UTF16String& stem,
                  const UTF16String& head) {
    std::vector<UTF16String> spanned;
    AVCHDUtils::FindSpannedClips(head, spanned);
    UTF16String found;
    for (const UTF16String& streamFile : spanned) {
        const UTF16String clip = Kel::PathUtils::GetFilePart(streamFile);
        if (FindClipInfoFile(found, bdmv, clip)) out.emplace_back(UTF16to8(found));
        if (FindFileWithAlternativeExtensions(found, bdmv, kStream, clip, u"xmp", u""))
            out.emplace_back(UTF16to8(found));
        if (clip != stem && FindStreamFile(found, bdmv, clip)) out.emplace_back(UTF16to8(found));
    }
}

void AddPlaylists(array_t& out, const UTF16String& bdmv) {
    const Kel::Directory playlists = Kel::Directory::ConstructDirectory(JoinPath(bdmv, kPlaylist));
    for (const char16_t* extension : {u".mpls", u".MPL"}) {
        std::vector<UTF16String> files;
        playlists.GetContainedFilePaths(extension, files, false);
        for (const UTF16String& file : files) out.emplace_back(UTF16to8(file));
    }
}

void AddFirstExisting(array_t& out, const UTF16String& bdmv, const UTF16String& name,
                      const UTF16String& otherName) {
    for (const UTF16String* candidate : {&name, &otherName}) {
        const UTF16String path = Kel::PathUtils::GetOnDiskPath(JoinPath(bdmv, *candidate));
        if (!path.empty()) {
            out.emplace_back(UTF16to8(path));
            return;
        }
    }
}

}  // namespace

array_t AVCHDCompanionFiles(const UTF16String& bdmv, const UTF16String& stem) {
    array_t out;
    UTF16String head;
    if (FindStreamFile(head, bdmv, stem)) {
        AddShotFiles(out, bdmv, stem, head);
        AddPlaylists(out, bdmv);
    }
    AddFirstExisting(out, bdmv, kMovieObjectBDMV, kMovieObjectBDM);
    AddFirstExisting(out, bdmv, kIndexBDMV, kIndexBDM);
    for (const UTF16String* folder : {&kBackup, &kStream, &kPlaylist, &kClipInf})
        AddPathIfExists(JoinPath(bdmv, *folder), out);
    return out;
}

}  // namespace Vyr
