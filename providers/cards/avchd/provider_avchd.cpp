#include "providers/cards/avchd/provider_avchd.h"

#include <algorithm>
#include <cstdint>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/xmp_value.h"
#include "platform/framewick/kpix_video_frame.h"
#include "platform/framewick/xq_convert.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/lorbase/static_image_factory.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/trace.h"
#include "providers/cards/avchd/avchd_companion_files.h"
#include "providers/cards/avchd/avchd_names.h"
#include "providers/cards/avchd/avchd_structure.h"
#include "providers/cards/avchd/avchd_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace AVCHDUtils;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

constexpr int kClaimed = 100;
constexpr int kClaimedWithReservations = 40;
constexpr int32_t kMaxThumbnailHeight = 16;

int ScoreFor(bool foreignFiles) {
    return foreignFiles ? kClaimedWithReservations : kClaimed;
}

// Sub-folders and visible files of the folder. (The hidden-file filter drops
// every name beginning with '.', so no such file is left to discount.)
size_t CountEntries(const UTF16String& folder) {
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(folder).GetContainedFileAndDirectoryPaths(files, folders,
                                                                                 false);
    Kel::PathUtils::FilterHiddenFiles(files);
    return folders.size() + files.size();
}

UTF16String BDMVFolderOf(const UTF16String& path) {
    const UTF16String direct = JoinPath(path, kBDMV);
    return Kel::PathUtils::IsDirectory(direct) ? direct : JoinPath(JoinPath(path, kAVCHD), kBDMV);
}

bool IsPlaylist(const UTF16String& path) {
    return Kel::PathUtils::FileHasExtension(path, u"MPL") ||
           Kel::PathUtils::FileHasExtension(path, u"MPLS");
}

// A name that can make a stream-file name: five ASCII digits.
bool IsClipNumber(const std::string& name) {
    return name.size() == 5 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The distinct clip names that begin a shot in any of the card's playlists.
// Cards repeat one clip in many playlists and playlists can be large, so the
// names are gathered first and each is looked up on disk once. False when the
// request was aborted between two playlists.
bool CollectShotHeadNames(const UTF16String& bdmv, ProviderRequest* request,
                          std::set<std::string>& heads) {
    std::vector<UTF16String> playlists;
    Kel::Directory::ConstructDirectory(JoinPath(bdmv, kPlaylist))
        .GetContainedFilePaths(playlists, false);
    Kel::PathUtils::FilterHiddenFiles(playlists);
    std::vector<std::string> names;
    for (const UTF16String& playlist : playlists) {
        if (IsRequestAborted(request)) return false;
        if (!IsPlaylist(playlist)) continue;
        names.clear();
        AVCHDUtils::GetShotHeadClipNames(playlist, names);
        for (const std::string& name : names)
            if (IsClipNumber(name)) heads.insert(name);
    }
    return true;
}

// The stream files that begin a shot, in name order.
std::vector<UTF16String> ShotHeads(const UTF16String& bdmv, const std::set<std::string>& names) {
    std::vector<UTF16String> heads;
    AVCHDUtils::ClipNamesToStreamFiles(oxucore::filesupport::Dir(JoinPath(bdmv, kStream)),
                                       std::vector<std::string>(names.begin(), names.end()), heads);
    return heads;
}

// Every visible stream file of STREAM, in name order: what a card whose
// playlists are missing or damaged still holds.
std::vector<UTF16String> StreamFiles(const UTF16String& bdmv) {
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(JoinPath(bdmv, kStream)).GetContainedFilePaths(files, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    return files;
}

// Adds one item per stream file of `files` that passes the name test, one
// per title. False when the request was aborted (the result is then empty).
bool AddItems(const std::vector<UTF16String>& files, const UTF16String& card,
              const UTF16String& bdmv, const XMPSupport::FieldBitSet& fields,
              ProviderRequest* request, Provider::ContentMap& result) {
    std::string lastStem;
    for (const UTF16String& file : files) {
        if (IsRequestAborted(request)) {
            result.clear();
            return false;
        }
        const UTF16String name = Kel::PathUtils::GetFullFilePart(file);
        if (!IsAVCHDStreamFileName(name)) continue;
        const UTF16String stem = name.substr(0, name.find(u'.'));
        const std::string stem8 = UTF16to8(stem);
        if (stem8 == lastStem || MediaFileOnCard(file, card).empty()) continue;
        Provider::Value_t item = XMPSupport::MakeValue(UTF16to8(file), fields);
        item[kSDKNameField] = stem8;
        item[kSDKPathField] = UTF16to8(file);
        if (fields.test(XMPSupport::kExtraPath))
            item[kSDKExtraPathField] = AVCHDCompanionFiles(card, bdmv, stem);
        result[UTF16to8(name)] = std::move(item);
        lastStem = stem8;
    }
    return true;
}

}  // namespace

Provider::ContentMap ProviderAVCHD::GetContent(const Path_t& path, const any_value_t&,
                                               const std::set<std::string>& wantedFields,
                                               ProviderRequest* request) const {
    ContentMap result;
    const UTF16String card = UTF8to16(path);
    const UTF16String bdmv = BDMVFolderOf(card);
    std::set<std::string> names;
    if (!CollectShotHeadNames(bdmv, request, names)) return result;
    const XMPSupport::FieldBitSet fields = XMPSupport::ParseFields(wantedFields);
    if (!AddItems(ShotHeads(bdmv, names), card, bdmv, fields, request, result)) return result;
    if (!result.empty()) return result;
    // Playlists missing, cut short or unreadable must not make a card with
    // clips look empty: each stream file becomes an item of its own.
    if (AddItems(StreamFiles(bdmv), card, bdmv, fields, request, result) && !result.empty())
        oxucore::debug::Trace("ProviderAVCHD", 0,
                              "No usable playlist, listing the stream files of: " + path);
    return result;
}

std::set<std::string> ProviderAVCHD::GetFieldList() const {
    return XMPSupport::AllFieldNames();
}

std::vector<std::string> ProviderAVCHD::GetDefaultFieldList() const {
    return {"Name", "Path", "shotDate", "Make", "Model", "startTimecode"};
}

std::map<std::string, std::string> ProviderAVCHD::GetFieldLabelList() const {
    namespace X = XMPSupport;
    return X::FieldLabels({X::kName, X::kVideoFrameRate, X::kVideoFrameSize, X::kAudioChannelType,
                           X::kAudioSampleRate, X::kShotDate, X::kStartTimecode, X::kMake,
                           X::kModel, X::kSerialNumber, X::kGood, X::kShotName, X::kShotLocation,
                           X::kCreator, X::kIdentifier, X::kPath});
}

int ProviderAVCHD::CanProvideFor(const Path_t& path, const any_value_t&,
                                 DirectoryContents& contents,
                                 const boost::function<bool()>&) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    const UTF16String folder = UTF8to16(path);
    bool foreignFiles = false;
    if (IsAVCHDStructure(folder, foreignFiles)) return ScoreFor(foreignFiles);
    // A folder that holds nothing but "AVCHD" is the card's root too.
    if (IsAVCHDStructure(JoinPath(folder, kAVCHD), foreignFiles) && CountEntries(folder) < 2)
        return ScoreFor(foreignFiles);
    return 0;
}

std::string ProviderAVCHD::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderAVCHD::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/AVCHDUIString=AVCHD");
}

unsigned ProviderAVCHD::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return int32_t(requestedHeight) < kMaxThumbnailHeight ? requestedHeight
                                                          : unsigned(kMaxThumbnailHeight);
}

Kpix** ProviderAVCHD::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned width,
                                   unsigned height, ProviderRequest*) const {
    const bool sized = width != 0 && height != 0;
    const unsigned requestedWidth = sized ? width : 48;
    const unsigned requestedHeight = sized ? height : 32;
    const int32_t h = int32_t(GetMaximumThumbnailHeight(requestedHeight));
    const int32_t w = std::min(int32_t(requestedWidth), h);
    KpixHandle converted = FW::NewKpixFromVideoFrame(LB::StaticImageFactory::LoadImage(
        LB::kVideoClipStillImage, w, h, oxumediatypes::kPixelFormat_BGRA_4444_8u,
        oxumediatypes::kPixelAspectRatio_Square, 4));
    if (!converted) return nullptr;
    const KpixRect bounds = kpixGetBounds(converted);
    KpixHandle flipped = kpixNew(bounds);
    if (flipped) {
        kpixLockPixels(converted);
        kpixLockPixels(flipped);
        const auto* source = static_cast<const uint8_t*>(kpixGetPixels(converted));
        void* target = kpixGetPixels(flipped);
        const int32_t rowBytes = kpixGetRowbytes(converted);
        const int32_t rows = int32_t(bounds.bottom) - bounds.top;
        // Starting at the last row with a negative stride copies it upside down.
        if (source && target)
            XQ_Convert(source + ptrdiff_t(rows - 1) * rowBytes, -rowBytes, kXQFormat32, target,
                       kpixGetRowbytes(flipped), kXQFormat32, int32_t(bounds.right) - bounds.left,
                       rows, kXQFlagPlain);
        kpixUnlockPixels(flipped);
        kpixUnlockPixels(converted);
    }
    kpixDispose(converted);
    return flipped;
}

}  // namespace Vyr
