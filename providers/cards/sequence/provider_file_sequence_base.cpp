/*
 * Implements everything frame-sequence formats share, leaving the format's own rules to virtual
 * calls. A claim scans the listing in DirectoryContents until IsSequenceFile accepts a name.
 * GetContent reads the folder itself, picks the first frame in sorted order to stand for the whole
 * clip, and builds one row from it. When companion files are wanted, that frame's path goes to
 * GetSequenceFrameFiles, whose overrides can add their own files through
 * SetFrameFilesAndCompanions.
 */
#include "providers/cards/sequence/provider_file_sequence_base.h"

#include <algorithm>

#include "framework/directory_contents.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/thumbnail_rendering.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/directory_registry.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_field_list.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

constexpr int kClaimed = 100;
constexpr int32_t kMaxThumbnailHeight = 16;

char16_t FoldASCII(char16_t c) {
    // In ASCII a lower-case letter lies 32 above its capital: A is 65 and a is 97. Other
    // characters pass unchanged, so the result does not depend on the locale.
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

const XMPSupport::XMPCrossReference& Row(int row) {
    return XMPSupport::kXMPCrossReference[row];
}

}  // namespace

bool ProviderFileSequenceBase::HasFrameExtension(const UTF16String& name,
                                                 const UTF16String& extension) {
    const UTF16String own = Kel::PathUtils::GetExtensionPart(name);
    // The sizes must be compared first, because std::equal is given no end for the second range
    // and would read past a shorter extension. For shot.dng against .DNG both have four units and
    // match after folding.
    return own.size() == extension.size() &&
           std::equal(own.begin(), own.end(), extension.begin(),
                      [](char16_t a, char16_t b) { return FoldASCII(a) == FoldASCII(b); });
}

Provider::ContentMap ProviderFileSequenceBase::GetContent(const Path_t& path, const any_value_t&,
                                                          const std::set<std::string>& wantedFields,
                                                          ProviderRequest* request) const {
    ContentMap result;
    std::vector<UTF16String> paths;
    std::vector<UTF16String> names;
    // The abort test also reaches the directory read, so a long listing can be cut short; the loop
    // below then discards whatever that partial listing produced.
    FindFirstSequenceFile(UTF8to16(path), paths, names, MakeAbortTest(request));
    const XMPSupport::FieldBitSet fields = XMPSupport::ParseFields(wantedFields);
    // FindFirstSequenceFile adds at most one entry to each vector, so this runs once or not at
    // all. A folder without frames gives an empty map.
    for (size_t i = 0; i < paths.size() && i < names.size(); ++i) {
        if (IsRequestAborted(request)) {
            result.clear();
            break;
        }
        const std::string clipPath = UTF16to8(paths[i]);
        Value_t item = XMPSupport::MakeValue(clipPath, fields);
        item[kSDKNameField] = UTF16to8(names[i]);
        item[kSDKPathField] = clipPath;
        // Listing the clip's files means a second read of the folder, so it is done only on
        // request. The call is virtual and receives the UTF-8 path that also keys the row.
        if (fields.test(XMPSupport::kExtraPath)) GetSequenceFrameFiles(item, clipPath);
        result[clipPath] = std::move(item);
    }
    return result;
}

std::set<std::string> ProviderFileSequenceBase::GetFieldList() const {
    return CardFieldList();
}

std::vector<std::string> ProviderFileSequenceBase::GetDefaultFieldList() const {
    return {Row(XMPSupport::kName).property, Row(XMPSupport::kPath).property};
}

std::map<std::string, std::string> ProviderFileSequenceBase::GetFieldLabelList() const {
    return {{Row(XMPSupport::kName).property, Row(XMPSupport::kName).label},
            {Row(XMPSupport::kPath).property, Row(XMPSupport::kPath).label}};
}

int ProviderFileSequenceBase::CanProvideFor(const Path_t& path, const any_value_t&,
                                            DirectoryContents& contents,
                                            const boost::function<bool()>& abort) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    // The flag is required by the signature, but its value does not affect the score.
    bool weakClaim = false;
    return DirectoryHasSequenceFile(UTF8to16(path), weakClaim, contents, abort) ? kClaimed : 0;
}

unsigned ProviderFileSequenceBase::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    // A request for 12 stays 12, while 16 and 40 both give 16.
    return int32_t(requestedHeight) < kMaxThumbnailHeight ? requestedHeight
                                                          : unsigned(kMaxThumbnailHeight);
}

bool ProviderFileSequenceBase::DirectoryHasSequenceFile(
    const UTF16String& directory, bool& weakClaim, DirectoryContents& contents,
    const boost::function<bool()>& abort) const {
    weakClaim = false;
    if (!Kel::PathUtils::IsDirectory(directory)) return false;
    std::vector<UTF16String> files;
    contents.GetFileList(files, abort);
    // Only the name part is passed on, as IsSequenceFile expects. One match is enough, so the
    // order of the listing does not change the answer.
    for (const UTF16String& file : files)
        if (IsSequenceFile(Kel::PathUtils::GetFullFilePart(file))) return true;
    return false;
}

void ProviderFileSequenceBase::FindFirstSequenceFile(const UTF16String& directory,
                                                     std::vector<UTF16String>& paths,
                                                     std::vector<UTF16String>& names,
                                                     const boost::function<bool()>& abort) const {
    // Only this vector is emptied, so callers pass an empty names vector to keep the two parallel,
    // as GetContent does.
    paths.clear();
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(directory).GetContainedFilePaths(
        files, false, Kel::Directory::kUnlimitedDepth, abort);
    Kel::PathUtils::FilterHiddenFiles(files);
    // Sorting makes the chosen frame, and with it the row's key, independent of the order in which
    // the disk lists files. The order is textual: shot_10 comes before shot_2, while zero-padded
    // numbers sort as expected.
    std::sort(files.begin(), files.end());
    for (const UTF16String& file : files) {
        const UTF16String name = Kel::PathUtils::GetFullFilePart(file);
        if (IsSequenceFile(name)) {
            names.push_back(name);
            paths.push_back(file);
            return;
        }
    }
}

void ProviderFileSequenceBase::GetSequenceFrameFiles(Value_t& item, const Path_t& clipPath) const {
    SetFrameFilesAndCompanions(item, clipPath, {});
}

void ProviderFileSequenceBase::SetFrameFilesAndCompanions(
    Value_t& item, const Path_t& clipPath, const std::vector<UTF16String>& companions) {
    const UTF16String clip = UTF8to16(clipPath);
    const UTF16String folder = Kel::PathUtils::GetDirectoryPart(clip);
    if (!Kel::PathUtils::IsDirectory(folder)) return;
    std::vector<UTF16String> frames;
    // The clip's own extension selects the frames, so this works for any format without knowing
    // its constant.
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(
        Kel::PathUtils::GetExtensionPart(clip), frames, false);
    array_t files;
    for (const UTF16String& frame : frames) files.emplace_back(UTF16to8(frame));
    // Companions follow the frames in the order given. Each is tested first, so callers may name
    // files that might not exist, and the on-disk path is stored instead of the constructed one.
    for (const UTF16String& companion : companions)
        if (Kel::PathUtils::ExistsOnDisk(companion, false))
            files.emplace_back(UTF16to8(Kel::PathUtils::GetOnDiskPath(companion)));
    // This replaces any earlier value of the field.
    item[kSDKExtraPathField] = std::move(files);
}

KpixHandle ProviderFileSequenceBase::RenderNamedFolderThumbnail(std::string_view folder,
                                                                const UTF16String& relativePath,
                                                                unsigned width,
                                                                unsigned height) const {
    // The two parts are joined without adding a separator, so the folder's path has to end in one.
    const UTF16String path = Kel::DirectoryRegistry::FindDirectory(folder) + relativePath;
    if (!Kel::PathUtils::ExistsOnDisk(path, false)) return nullptr;
    return RenderThumbnail(path, int(width), int(GetMaximumThumbnailHeight(height)));
}

}  // namespace Vyr
