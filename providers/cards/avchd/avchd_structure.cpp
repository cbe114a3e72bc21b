/*
 * Decides whether a folder is laid out as an AVCHD card by probing for its fixed folders and
 * files, and only then lists STREAM for visible files that are not stream files. The name test
 * behind that listing looks at text alone and never at the disk, so the card provider can apply it
 * to its items as well.
 */
#include "providers/cards/avchd/avchd_structure.h"

#include <vector>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/avchd/avchd_names.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

bool Exists(const UTF16String& path) {
    return Kel::PathUtils::ExistsOnDisk(path, false);
}

bool ExistsEither(const UTF16String& folder, const UTF16String& name,
                  const UTF16String& otherName) {
    return Exists(JoinPath(folder, name)) || Exists(JoinPath(folder, otherName));
}

}  // namespace

bool IsAVCHDStreamFileName(const UTF16String& name) {
    // Nine is the length of the shortest match, "00001.MTS"; past this test the reads at 0 to 5
    // and the substr at 6 stay in range.
    if (name.size() < 9) return false;
    for (size_t i = 0; i < 5; ++i)
        if (name[i] < u'0' || name[i] > u'9') return false;
    if (name[5] != u'.') return false;
    const std::u16string_view extension = std::u16string_view(name).substr(6);
    for (const UTF16String& streamExtension : AVCHDUtils::kStreamExtensions)
        if (extension == streamExtension) return true;
    return false;
}

bool IsAVCHDStructure(const UTF16String& root, bool& foreignFiles) {
    using namespace AVCHDUtils;
    foreignFiles = false;
    const UTF16String bdmv = JoinPath(root, kBDMV);
    if (!Kel::PathUtils::IsDirectory(bdmv)) return false;
    for (const UTF16String* folder : {&kStream, &kClipInf, &kPlaylist})
        if (!Kel::PathUtils::IsDirectory(JoinPath(bdmv, *folder))) return false;
    if (!ExistsEither(bdmv, kIndexBDMV, kIndexBDM)) return false;
    if (!ExistsEither(bdmv, kMovieObjectBDMV, kMovieObjectBDM)) return false;

    // The answer is settled by now, so the listing can only set the flag. Sub-folders are
    // collected but not looked at: one inside STREAM does not count as foreign.
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(JoinPath(bdmv, kStream))
        .GetContainedFileAndDirectoryPaths(files, folders, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    for (const UTF16String& file : files)
        if (!IsAVCHDStreamFileName(Kel::PathUtils::GetFullFilePart(file))) foreignFiles = true;
    return true;
}

}  // namespace Vyr
