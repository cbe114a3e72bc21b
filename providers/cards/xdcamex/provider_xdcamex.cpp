#include "providers/cards/xdcamex/provider_xdcamex.h"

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
#include "providers/cards/card_file_icon.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcamex/ex_card_names.h"
#include "providers/cards/xdcamex/ex_clip_candidates.h"
#include "providers/cards/xdcamex/ex_clip_files.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using namespace XDCAMEXUtils;
namespace X = XMPSupport;

constexpr unsigned kMaximumThumbnailHeight = 16;

// The claim compares listed names exactly, unlike the lookups below the card:
// the clip-file test needs the upper-case "M01" of a card's own names, so a
// copy whose names were changed in case would be claimed and list nothing,
// and the folder would be hidden from the directory provider.
bool IsCardName(std::u16string_view listed, std::u16string_view name) {
    return listed == name;
}

// The card folder among the card root's entries; empty when there is none.
UTF16String FindCardFolder(DirectoryContents& contents, const UTF16String& root,
                           const boost::function<bool()>& abort) {
    // The path the card folder has under the root, matched against the
    // entries' paths (the folder as listed, then the name) without making
    // them; the names of a folder are unique, so at most one matches.
    contents.GatherPaths(abort);
    const UTF16String wanted = Kel::PathUtils::AddTrailingSlash(root) + kCardFolder;
    const UTF16String folder = contents.PathOf(u"");
    if (!std::u16string_view(wanted).starts_with(folder)) return UTF16String();
    const std::u16string_view leaf = std::u16string_view(wanted).substr(folder.size());
    return contents.HoldsEntryNamed(leaf, abort) ? wanted : UTF16String();
}

// 100 for a card folder holding the card index, the clip folder and the take
// folder among 3 to 6 visible entries; 40 without the take folder; else 0.
int ScoreCardFolder(const UTF16String& cardFolder) {
    std::vector<UTF16String> entries;
    Kel::Directory::ConstructDirectory(cardFolder).GetContainedPaths(entries, false);
    Kel::PathUtils::FilterHiddenFiles(entries);
    if (entries.size() < 3 || entries.size() > 6) return 0;
    bool index = false, clips = false, takes = false;
    for (const UTF16String& entry : entries) {
        const UTF16String name = LeafName(entry);
        if (IsCardName(name, kCardIndexFile))
            index = true;
        else if (IsCardName(name, kClipFolder))
            clips = true;
        else if (IsCardName(name, kTakeFolder))
            takes = true;
    }
    if (!index || !clips) return 0;
    return takes ? 100 : 40;
}

// The clip's media file <clip>.MP4 of its metadata file <clip>M01.XML, as
// formed from the key; empty for a key of another form.
std::string MediaPathOfKey(const std::string& key) {
    const std::string suffix = UTF16to8(kClipMetadataSuffix);
    if (key.size() <= suffix.size() || !EndsWithIgnoringASCIICase(key, suffix)) return {};
    return key.substr(0, key.size() - suffix.size()) + UTF16to8(kMediaExtension);
}

// The shot name to show as the row's Name when the shot name is not a column
// of its own: in that case the Name is the media file's name.
std::string SeparateShotName(const std::string& key, const X::FieldBitSet& fields) {
    if (fields.test(X::kShotName)) return {};
    return ReadXMPColumnText(key, X::kShotName);
}

}  // namespace

Provider::ContentMap ProviderXDCAMEX::GetContent(const Path_t& path, const any_value_t&,
                                                 const std::set<std::string>& wantedFields,
                                                 ProviderRequest* request) const {
    const std::vector<UTF16String> clipFiles = ListExClipFiles(UTF8to16(path));
    const X::FieldBitSet fields = X::ParseFields(wantedFields);
    // Every clip of a card shares its card index and often its take lists:
    // each is read once for the whole listing.
    ExCardReadings readings;
    ContentMap result;
    for (const UTF16String& clipFile : clipFiles) {
        if (IsRequestAborted(request)) return {};
        const Path_t key = UTF16to8(clipFile);
        const std::string formedMediaPath = MediaPathOfKey(key);
        if (formedMediaPath.empty()) continue;
        // The media file as it is named on disk, whatever the letter case of
        // its extension; a clip without one on the card gets no row.
        const UTF16String mediaPath = MediaFileOnCard(UTF8to16(formedMediaPath), UTF8to16(path));
        if (mediaPath.empty()) continue;
        Value_t row = X::MakeValue(key, fields);
        const std::string shotName = SeparateShotName(key, fields);
        row[kSDKPathField] = UTF16to8(mediaPath);
        row[kSDKNameField] =
            shotName.empty() ? UTF16to8(Kel::PathUtils::GetFilePart(mediaPath)) : shotName;
        if (fields.test(X::kExtraPath))
            row[kSDKExtraPathField] = ExClipExtraPaths(mediaPath, readings);
        result[key] = std::move(row);
    }
    return result;
}

std::set<std::string> ProviderXDCAMEX::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderXDCAMEX::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> ProviderXDCAMEX::GetFieldLabelList() const {
    return DiscColumnLabels({X::kVideoPixelAspectRatio, X::kShotName});
}

int ProviderXDCAMEX::CanProvideFor(const Path_t& path, const any_value_t&,
                                   DirectoryContents& contents,
                                   const boost::function<bool()>& abort) const {
    if (!contents.pathIsValid || !contents.isDirectory) return 0;
    const UTF16String cardFolder = FindCardFolder(contents, UTF8to16(path), abort);
    return cardFolder.empty() ? 0 : ScoreCardFolder(cardFolder);
}

std::string ProviderXDCAMEX::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderXDCAMEX::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/XDCAMEXUIString=XDCAM-EX");
}

unsigned ProviderXDCAMEX::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return std::min(requestedHeight, kMaximumThumbnailHeight);
}

Kpix** ProviderXDCAMEX::GetThumbnail(const Path_t&, const Path_t& itemKey, const any_value_t&,
                                     unsigned width, unsigned height, ProviderRequest*) const {
    const unsigned h = GetMaximumThumbnailHeight(height);
    const unsigned w = std::min(h, width);
    // A zero size would ask the icon drawing for its largest icon.
    if (w == 0) return nullptr;
    const std::string formedMediaPath = MediaPathOfKey(itemKey);
    if (formedMediaPath.empty()) return nullptr;
    return CardFileIcon(UTF8to16(formedMediaPath), static_cast<int32_t>(w),
                        static_cast<int32_t>(h));
}

}  // namespace Vyr
