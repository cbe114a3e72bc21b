#include "providers/cards/sonyhdv/provider_sony_hdv.h"

#include <algorithm>

#include "framework/directory_contents.h"
#include "framework/file_icons.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/xmp_cross_reference.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/sonyhdv/hdv_clip_list.h"
#include "providers/cards/sonyhdv/hdv_clip_names.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using namespace SonyHDVUtils;
namespace X = XMPSupport;

constexpr unsigned kMaximumThumbnailHeight = 16;

// <root>/VIDEO/HVR when both folders exist; empty otherwise.
UTF16String FindHVRFolder(const UTF16String& root) {
    const UTF16String video = JoinPath(root, kVideoFolder);
    if (!Kel::PathUtils::IsDirectory(video)) return {};
    const UTF16String hvr = JoinPath(video, kHVRFolder);
    return Kel::PathUtils::IsDirectory(hvr) ? hvr : UTF16String();
}

}  // namespace

Provider::ContentMap ProviderSonyHDV::GetContent(const Path_t& path, const any_value_t&,
                                                 const std::set<std::string>& wantedFields,
                                                 ProviderRequest* request) const {
    const UTF16String hvr = FindHVRFolder(UTF8to16(path));
    if (hvr.empty()) return {};
    const HDVClipList list = ListHDVClipFiles(hvr);
    const X::FieldBitSet fields = X::ParseFields(wantedFields);
    ContentMap result;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        if (IsRequestAborted(request)) return {};
        const UTF16String media = list.prefix + list.names[i];
        if (MediaFileOnCard(media, UTF8to16(path)).empty()) continue;
        const Path_t file = UTF16to8(media);
        Value_t row = X::MakeValue(file, fields);
        row[kSDKNameField] = MakeClipDisplayName(list.clipNumbers, i);
        row[kSDKPathField] = file;
        row[kSDKExtraPathField] = BuildHDVClipItem(list, i);
        result[UTF16to8(list.names[i])] = std::move(row);
    }
    return result;
}

std::set<std::string> ProviderSonyHDV::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderSonyHDV::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> ProviderSonyHDV::GetFieldLabelList() const {
    return X::FieldLabels({X::kName, X::kVideoFrameSize, X::kVideoPixelAspectRatio, X::kDuration,
                           X::kStartTimecode, X::kCreateDate, X::kVideoFrameRate, X::kPath});
}

int ProviderSonyHDV::CanProvideFor(const Path_t& path, const any_value_t&,
                                   DirectoryContents& contents,
                                   const boost::function<bool()>&) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    const UTF16String hvr = FindHVRFolder(UTF8to16(path));
    if (hvr.empty()) return 0;
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(hvr).GetContainedFilePaths(files, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    const bool dvImportable = IsDVImportable();
    const bool allBelong = std::all_of(files.begin(), files.end(), [&](const UTF16String& f) {
        return IsHDVClipFileName(Kel::PathUtils::GetFullFilePart(f), true, dvImportable);
    });
    return allBelong ? 100 : 40;
}

std::string ProviderSonyHDV::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderSonyHDV::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/SonyHDVUIString=Sony HDV");
}

unsigned ProviderSonyHDV::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return std::min(requestedHeight, kMaximumThumbnailHeight);
}

Kpix** ProviderSonyHDV::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                     const any_value_t&, unsigned width, unsigned height,
                                     ProviderRequest*) const {
    const unsigned h = GetMaximumThumbnailHeight(height);
    const unsigned w = std::min(h, width);
    // A zero size would ask the icon drawing for its largest icon.
    if (w == 0) return nullptr;
    const UTF16String container = UTF8to16(containerPath);
    const UTF16String folder = OnDiskPathOrAsGiven(
        container.empty() ? kVideoFolder + Kel::PathUtils::kPathSeparator + kHVRFolder
                          : JoinPath(JoinPath(container, kVideoFolder), kHVRFolder));
    return GetFileIconThumbnail(UTF16to8(folder), itemKey, static_cast<int32_t>(w),
                                static_cast<int32_t>(h));
}

}  // namespace Vyr
