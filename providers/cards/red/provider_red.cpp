/*
 * Recognises a folder of RED clip folders and lists one row per clip. CanProvideFor makes the
 * claim from the framework's directory listing, while GetContent reads the disk again, first
 * choosing one file per sub-folder and then building the rows. Both rely on FirstClipFile, so a
 * folder without a visible clip file neither supports a claim nor yields a row.
 */
#include "providers/cards/red/provider_red.h"

#include <algorithm>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/xmp_cross_reference.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_columns.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/named_folder_picture.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
namespace X = XMPSupport;

const UTF16String kClipFileExtension = u".R3D";
const UTF16String kClipFolderExtension = u".RDC";
constexpr unsigned kMaximumThumbnailHeight = 16;

// The comparison is exact, so clip.r3d does not count as a clip file. The constants carry the
// leading dot because the extension part does too.
bool HasExtension(const UTF16String& path, const UTF16String& extension) {
    return Kel::PathUtils::GetExtensionPart(path) == extension;
}

// The visible files directly inside `folder`, in listing order.
std::vector<UTF16String> VisibleFiles(const Kel::Directory& folder) {
    std::vector<UTF16String> files;
    folder.GetContainedFilePaths(files, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    return files;
}

// The first R3D file of the folder in listing order; empty when it has none.
UTF16String FirstClipFile(const Kel::Directory& folder) {
    const std::vector<UTF16String> files = VisibleFiles(folder);
    // Files are tested by their name alone, so a dot in a parent folder's name cannot influence
    // the extension.
    const auto clip = std::find_if(files.begin(), files.end(), [](const UTF16String& file) {
        return HasExtension(Kel::PathUtils::GetFullFilePart(file), kClipFileExtension);
    });
    return clip == files.end() ? UTF16String() : *clip;
}

// The clip folder's other visible files of the clip: those named after the
// folder (A001_001.R3D, A001.RTN in A001.RDC) that stay inside `card`, the
// folder listed. Unset when the folder's name gives no base name.
void SetClipFiles(Provider::Value_t& row, const UTF16String& clipFile, const UTF16String& card) {
    const UTF16String folder = Kel::PathUtils::GetDirectoryPart(clipFile);
    // A trailing separator would leave no last component to take a name from, so it is stripped
    // first; A001.RDC then gives the base name A001.
    const UTF16String base = Kel::PathUtils::GetFilePart(StripTrailingPathSeparators(folder));
    // An empty base would be a prefix of every name and pull in unrelated files, so the row is
    // left without the field.
    if (base.empty()) return;
    const UTF16String clipName = Kel::PathUtils::GetFullFilePart(clipFile);
    array_t files;
    AddFilesIn(
        folder, card,
        [&](const UTF16String& name) {
            // The clip itself is left out because the row already carries it as its path. With
            // base A001, A001_002.R3D and A001.RTN are taken, while A002_001.R3D is not.
            return !Kel::PathUtils::IsHiddenPath(name) && name != clipName &&
                   Kel::PathUtils::GetFilePart(name).starts_with(base);
        },
        files);
    // The field is set even when no other file matched, and then holds an empty array.
    row[kSDKExtraPathField] = std::move(files);
}

}  // namespace

Provider::ContentMap ProviderRED::GetContent(const Path_t& path, const any_value_t&,
                                             const std::set<std::string>& wantedFields,
                                             ProviderRequest* request) const {
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(UTF8to16(path))
        .GetContainedFileAndDirectoryPaths(files, folders, false);
    std::vector<UTF16String> clipFiles;
    // The sub-folder's own extension is not tested here, whereas CanProvideFor asks for it; once
    // the folder is listed, any sub-folder with a clip file gives a row.
    for (const Kel::Directory& folder : folders) {
        UTF16String clip = FirstClipFile(folder);
        // An empty answer from MediaFileOnCard drops the clip, so a file that resolves outside the
        // listed folder gets no row.
        if (!clip.empty() && !MediaFileOnCard(clip, UTF8to16(path)).empty())
            clipFiles.push_back(std::move(clip));
    }
    const X::FieldBitSet fields = X::ParseFields(wantedFields);
    ContentMap result;
    for (const UTF16String& clip : clipFiles) {
        // Rows built so far are discarded on abort, so a caller gets either the full map or an
        // empty one. The check precedes MakeValue, which does the costly work for a row.
        if (IsRequestAborted(request)) return {};
        const Path_t clipPath = UTF16to8(clip);
        Value_t row = X::MakeValue(clipPath, fields);
        row[kSDKNameField] = UTF16to8(Kel::PathUtils::GetFullFilePart(clip));
        row[kSDKPathField] = clipPath;
        // Collecting the companions needs another folder read, so it happens only when the column
        // was requested.
        if (fields.test(X::kExtraPath)) SetClipFiles(row, clip, UTF8to16(path));
        result[clipPath] = std::move(row);
    }
    return result;
}

std::set<std::string> ProviderRED::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderRED::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> ProviderRED::GetFieldLabelList() const {
    return ClipColumnLabels();
}

int ProviderRED::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents& contents,
                               const boost::function<bool()>& abort) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    if (!Kel::Directory::IsDirectory(UTF8to16(path))) return 0;
    const std::vector<Kel::Directory>& folders = contents.Directories(abort);
    // The extension test comes first, so only folders named like clip folders are read from disk,
    // and the search ends at the first one that holds a clip.
    const bool hasClip = std::any_of(folders.begin(), folders.end(), [](const Kel::Directory& f) {
        return HasExtension(f.GetPath(), kClipFolderExtension) && !FirstClipFile(f).empty();
    });
    return hasClip ? 100 : 0;
}

std::string ProviderRED::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderRED::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/REDUIString=RED");
}

unsigned ProviderRED::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return std::min(requestedHeight, kMaximumThumbnailHeight);
}

Kpix** ProviderRED::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned width,
                                 unsigned height, ProviderRequest*) const {
    // The height is limited before drawing: a request for 40 is drawn at 16, one for 12 stays 12.
    return RenderNamedFolderPicture("document.templates", u"REDVideoThumb.png", width,
                                    GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
