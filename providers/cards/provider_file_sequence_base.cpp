#include "providers/cards/provider_file_sequence_base.h"

#include <algorithm>

#include "framework/directory_contents.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/xmp_cross_reference.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/named_folder_picture.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
namespace X = XMPSupport;

constexpr unsigned kMaximumThumbnailHeight = 16;

}  // namespace

Provider::ContentMap ProviderFileSequenceBase::GetContent(const Path_t& path, const any_value_t&,
                                                          const std::set<std::string>& wantedFields,
                                                          ProviderRequest* request) const {
    ContentMap result;
    std::vector<UTF16String> paths;
    std::vector<UTF16String> names;
    FindFirstSequenceFile(UTF8to16(path), paths, names, MakeAbortTest(request));
    const X::FieldBitSet fields = X::ParseFields(wantedFields);
    // An override may hand back lists of unequal length; only pairs count.
    for (size_t i = 0; i < paths.size() && i < names.size(); ++i) {
        if (IsRequestAborted(request)) return {};
        if (MediaFileOnCard(paths[i], UTF8to16(path)).empty()) continue;
        const Path_t clipPath = UTF16to8(paths[i]);
        Value_t row = X::MakeValue(clipPath, fields);
        row[kSDKNameField] = UTF16to8(names[i]);
        row[kSDKPathField] = clipPath;
        if (fields.test(X::kExtraPath)) GetSequenceFrameFiles(row, clipPath);
        result[clipPath] = std::move(row);
    }
    return result;
}

std::set<std::string> ProviderFileSequenceBase::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderFileSequenceBase::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> ProviderFileSequenceBase::GetFieldLabelList() const {
    return X::FieldLabels({X::kName, X::kPath});
}

int ProviderFileSequenceBase::CanProvideFor(const Path_t& path, const any_value_t&,
                                            DirectoryContents& contents,
                                            const boost::function<bool()>& abort) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    return DirectoryHasSequenceFile(UTF8to16(path), contents, abort) ? 100 : 0;
}

unsigned ProviderFileSequenceBase::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return std::min(requestedHeight, kMaximumThumbnailHeight);
}

bool ProviderFileSequenceBase::DirectoryHasSequenceFile(
    const UTF16String& folder, DirectoryContents& contents,
    const boost::function<bool()>& abort) const {
    if (!Kel::PathUtils::IsDirectory(folder)) return false;
    const UTF16String extension = FrameExtension();
    if (!extension.empty()) return contents.HasFileWithExtension(extension, abort);
    // The names alone, tried in one reused string: a folder of many
    // thousand files makes no path and no string of each.
    const NameList& names = contents.FileNames(abort);
    UTF16String name;
    for (size_t i = 0; i < names.size(); ++i) {
        name.assign(names[i]);
        if (IsSequenceFile(name)) return true;
    }
    return false;
}

void ProviderFileSequenceBase::FindFirstSequenceFile(const UTF16String& folder,
                                                     std::vector<UTF16String>& paths,
                                                     std::vector<UTF16String>& names,
                                                     const boost::function<bool()>& abort) const {
    paths.clear();
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(
        files, false, Kel::Directory::kUnlimitedDepth, abort);
    Kel::PathUtils::FilterHiddenFiles(files);
    // The smallest accepted path is the first one a sorted walk would meet;
    // finding it directly spares sorting folders of many thousand frames.
    const UTF16String* first = nullptr;
    for (const UTF16String& file : files)
        if ((!first || file < *first) && IsSequenceFile(Kel::PathUtils::GetFullFilePart(file)))
            first = &file;
    if (!first) return;
    names.push_back(Kel::PathUtils::GetFullFilePart(*first));
    paths.push_back(*first);
}

bool ProviderFileSequenceBase::HasFrameExtension(const UTF16String& name,
                                                 const UTF16String& extension) {
    return Kel::PathUtils::FileHasExtension(name, extension);
}

void ProviderFileSequenceBase::GetSequenceFrameFiles(Value_t& row, const Path_t& clipPath) const {
    SetFrameFilesAndCompanions(row, clipPath, {});
}

void ProviderFileSequenceBase::SetFrameFilesAndCompanions(
    Value_t& row, const Path_t& clipPath, const std::vector<UTF16String>& companions) {
    const UTF16String clip = UTF8to16(clipPath);
    const UTF16String folder = Kel::PathUtils::GetDirectoryPart(clip);
    if (!Kel::Directory::IsDirectory(folder)) return;
    // The clip's folder is the media folder: a frame or companion that leads
    // out of it is none of the clip's.
    const UTF16String extension = Kel::PathUtils::GetExtensionPart(clip);
    array_t files;
    AddFilesIn(
        folder, folder,
        [&extension](const UTF16String& name) {
            return Kel::PathUtils::FileHasExtension(name, extension);
        },
        files);
    for (const UTF16String& companion : companions) AddFileIfExists(companion, folder, files);
    row[kSDKExtraPathField] = std::move(files);
}

KpixHandle ProviderFileSequenceBase::RenderNamedFolderThumbnail(std::string_view folder,
                                                                const UTF16String& relativePath,
                                                                unsigned width,
                                                                unsigned height) const {
    return RenderNamedFolderPicture(folder, relativePath, width, GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
