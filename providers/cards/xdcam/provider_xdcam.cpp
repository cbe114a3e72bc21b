#include "providers/cards/xdcam/provider_xdcam.h"

#include <algorithm>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/xmp_cross_reference.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_support.h"
#include "providers/cards/card_columns.h"
#include "providers/cards/card_file_icon.h"
#include "providers/cards/card_names.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcam/disc_companion_files.h"
#include "providers/cards/xdcam/proav_companion_files.h"
#include "providers/cards/xdcam/xdcam_disc_check.h"
#include "providers/cards/xdcam/xdcam_disc_names.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16toStdString;
using oxucore::string::UTF8to16;
namespace X = XMPSupport;

constexpr unsigned kMaximumThumbnailHeight = 16;
constexpr std::string_view kClipMetadataSuffix = "M01.XML";
constexpr std::string_view kClassicMediaSuffix = ".MXF";
constexpr std::string_view kVideoMediaSuffix = "V01.MXF";
constexpr std::string_view kAudioMediaSuffix = "A01.MXF";

bool ExistsOnDisk(const std::string& path) {
    return Kel::PathUtils::ExistsOnDisk(UTF8to16(path));
}

// A PROAV clip's media: its video file when there is one, else its audio file.
std::string ProavMediaFile(const std::string& stem, std::string_view tail = {}) {
    const std::string video = stem + std::string(kVideoMediaSuffix) + std::string(tail);
    if (ExistsOnDisk(video)) return video;
    return stem + std::string(kAudioMediaSuffix) + std::string(tail);
}

// Whether the listed clip lies below a CLPR folder of the disc (whatever its
// letter case on disk), not merely below a folder of that name that holds the
// disc.
bool IsProavKey(const std::string& containerPath, const std::string& itemKey) {
    const std::size_t clpr = oxucore::string::UpperCase(itemKey).rfind("CLPR");
    return clpr != std::string::npos && clpr > containerPath.size();
}

std::string ThumbnailMediaFile(const std::string& containerPath, const std::string& itemKey) {
    const std::size_t at = itemKey.rfind(kClipMetadataSuffix);
    const std::string stem = itemKey.substr(0, at);
    const std::string_view tail = std::string_view(itemKey).substr(at + kClipMetadataSuffix.size());
    if (IsProavKey(containerPath, itemKey)) return ProavMediaFile(stem, tail);
    return stem + std::string(kClassicMediaSuffix) + std::string(tail);
}

void AddMediaFile(Provider::Value_t& row, const UTF16String& media) {
    row[kSDKPathField] = UTF16toStdString(media);
    row[kSDKNameField] = UTF16toStdString(Kel::PathUtils::GetFilePart(media));
}

}  // namespace

std::string ProviderXDCAM::GetMediaFileForClipXml(const std::string& clipXmlPath) {
    const std::size_t at = clipXmlPath.rfind(kClipMetadataSuffix);
    if (at == std::string::npos) return {};
    const std::string stem = clipXmlPath.substr(0, at);
    const UTF16String folder = oxucore::filesupport::File(UTF8to16(clipXmlPath)).Parent().GetName();
    if (MatchesCardName(folder, XDCAMUtils::kClipFolder))
        return stem + std::string(kClassicMediaSuffix);
    return ProavMediaFile(stem);
}

Provider::ContentMap ProviderXDCAM::GetContent(const Path_t& path, const any_value_t&,
                                               const std::set<std::string>& wantedFields,
                                               ProviderRequest* request) const {
    const UTF16String root = UTF8to16(path);
    const bool classic = Kel::PathUtils::ExistsOnDisk(JoinPath(root, XDCAMUtils::kClipFolder));
    const UTF16String clipFolder =
        classic ? JoinPath(root, XDCAMUtils::kClipFolder)
                : JoinPath(JoinPath(root, XDCAMUtils::kProavFolder), XDCAMUtils::kClprFolder);
    std::vector<UTF16String> candidates;
    Kel::Directory::ConstructDirectory(clipFolder)
        .GetContainedFilePaths(XDCAMUtils::kXMLExtension, candidates, !classic);
    Kel::PathUtils::FilterHiddenFiles(candidates);
    const X::FieldBitSet fields = X::ParseFields(wantedFields);
    // Every clip of a disc shares the disc's files and its index: each is
    // read once for the whole listing.
    XDCAMUtils::DiscListingReadings readings;

    ContentMap result;
    for (const UTF16String& candidate : candidates) {
        if (IsRequestAborted(request)) return {};
        const std::string key = UTF16toStdString(candidate);
        Value_t row = X::MakeValue(key, fields);
        // Empty when the clip has no media file (the empty path names none).
        const UTF16String onDisk = MediaFileOnCard(UTF8to16(GetMediaFileForClipXml(key)), root);
        if (!onDisk.empty()) {
            AddMediaFile(row, onDisk);
            if (fields.test(X::kExtraPath)) {
                if (classic)
                    XDCAMUtils::CollectDiscCompanionFiles(row, path, key, readings);
                else
                    XDCAMUtils::CollectProavCompanionFiles(row, path, key, readings);
            }
        }
        if (!row.empty()) result[key] = std::move(row);
    }
    return result;
}

std::set<std::string> ProviderXDCAM::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderXDCAM::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> ProviderXDCAM::GetFieldLabelList() const {
    return DiscColumnLabels();
}

int ProviderXDCAM::CanProvideFor(const Path_t& path, const any_value_t&,
                                 DirectoryContents& contents,
                                 const boost::function<bool()>& abort) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    return XDCAMUtils::ScoreXDCAMDisc(UTF8to16(path), contents, abort);
}

std::string ProviderXDCAM::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderXDCAM::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/XDCAMHDUIString=XDCAM-HD");
}

unsigned ProviderXDCAM::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return std::min(requestedHeight, kMaximumThumbnailHeight);
}

Kpix** ProviderXDCAM::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                   const any_value_t&, unsigned width, unsigned height,
                                   ProviderRequest*) const {
    const unsigned h = GetMaximumThumbnailHeight(height);
    const unsigned w = std::min(h, width);
    // A zero size would ask the icon drawing for its largest icon.
    if (w == 0) return nullptr;
    if (itemKey.size() < 8 || itemKey.find(kClipMetadataSuffix) == std::string::npos)
        return nullptr;
    return CardFileIcon(UTF8to16(ThumbnailMediaFile(containerPath, itemKey)), int32_t(w),
                        int32_t(h));
}

}  // namespace Vyr
