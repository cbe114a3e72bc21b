#include "providers/cards/p2/p2_content_items.h"

#include <set>

#include "framework/duration_timecode.h"
#include "framework/provider_constants.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_support.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/p2/p2_card_file_index.h"
#include "providers/cards/p2/p2_card_names.h"

namespace Vyr::P2Utils {
namespace {

using oxucore::string::FoldCase;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
namespace X = XMPSupport;

// Whether `path` lies in `folder` or below it, by whole path components and
// ignoring letter case as the host's file system does.
bool LiesInFolder(const UTF16String& path, const UTF16String& folder) {
    const UTF16String prefix = Kel::PathUtils::AddTrailingSlash(folder);
    return path.size() >= prefix.size() &&
           oxucore::filesupport::CompareFileNames(
               std::u16string_view(path).substr(0, prefix.size()), prefix) == 0;
}

// The shot's name: its XMP shot name unless that is just its identifier (the
// clip name then says more), else its XMP name, else the clip name.
std::string RowName(XMPColumnCache& cache, const std::string& clipPath, const std::string& key) {
    std::string shotName;
    if (GetXMPColumnString(cache, clipPath, X::kShotName, shotName) && !shotName.empty()) {
        std::string identifier;
        const bool isIdentifier = GetXMPColumnString(cache, clipPath, X::kIdentifier, identifier) &&
                                  identifier == shotName;
        return isIdentifier ? key : shotName;
    }
    std::string name;
    if (GetXMPColumnString(cache, clipPath, X::kName, name) && !name.empty()) return name;
    return key;
}

const char* PropertyOf(X::CrossReferenceEnum row) {
    return X::kXMPCrossReference[row].property;
}

// A recording spanned over several clips starts where its first clip
// starts, whichever card the row shows.
void TakeFirstClipsStartTimecode(XMPColumnCache& cache, const P2ShotInfo& shot,
                                 ProviderValue& row) {
    if (!cache.fields.test(X::kStartTimecode) || !shot.primaryIsTop) return;
    const UTF16String firstClip = Kel::PathUtils::ToNormalizedPath(shot.primaryClip);
    if (firstClip == shot.representativeClip) return;
    any_value_t timecode;
    if (GetXMPColumnValue(cache, UTF16to8(firstClip), X::kStartTimecode, timecode))
        row[PropertyOf(X::kStartTimecode)] = std::move(timecode);
}

}  // namespace

X::FieldBitSet P2ListingFields(const std::set<std::string>& wantedFields) {
    X::FieldBitSet fields = X::ParseFields(wantedFields);
    for (X::CrossReferenceEnum row : {X::kIdentifier, X::kRelation, X::kShotName, X::kFrameCount})
        fields.set(row);
    return fields;
}

std::vector<std::string> P2DefaultFieldList() {
    std::vector<std::string> fields;
    for (X::CrossReferenceEnum row : {X::kName, X::kCreateDate, X::kModifyDate, X::kStartTimecode,
                                      X::kVideoFrameRate, X::kDuration, X::kGood})
        fields.push_back(PropertyOf(row));
    return fields;
}

// Clip paths of the listed card keep the listed path's form (with "." or
// ".." in it), those found beside it the plain form: every comparison and
// every path a row shows uses the plain form, so that both forms of a listed
// path give the same rows.
UTF16String GetShotClipOnCard(const P2ContentBuilder& builder, const P2ShotInfo& shot) {
    const UTF16String primary = Kel::PathUtils::ToNormalizedPath(shot.primaryClip);
    const UTF16String folder = Kel::PathUtils::ToNormalizedPath(UTF8to16(builder.listedFolder));
    if (folder.empty() || LiesInFolder(primary, folder)) return primary;
    for (const UTF16String& clip : shot.otherClips) {
        UTF16String normalized = Kel::PathUtils::ToNormalizedPath(clip);
        if (LiesInFolder(normalized, folder)) return normalized;
    }
    return primary;
}

void BuildP2ContentItems(P2ContentBuilder& builder,
                         std::pair<const std::string, P2ShotInfo>& entry) {
    P2ShotInfo& shot = entry.second;
    shot.representativeClip = GetShotClipOnCard(builder, shot);
    const std::string clipPath = UTF16to8(shot.representativeClip);
    const std::string key = UTF16to8(Kel::PathUtils::GetFilePart(shot.representativeClip));

    ProviderValue row;
    GetCachedXMPFields(*builder.cache, clipPath, row);
    row[kSDKNameField] = RowName(*builder.cache, clipPath, key);
    row[kSDKPathField] = UTF16to8(GetClipEssencePath(shot.representativeClip));
    TakeFirstClipsStartTimecode(*builder.cache, shot, row);
    if (builder.cache->fields.test(X::kDuration) && shot.duration > 0) {
        const std::string timecode =
            X::GetTimecodeFromDuration(shot.duration, shot.editUnit, shot.dropFrameFlag);
        if (!timecode.empty()) row[PropertyOf(X::kDuration)] = timecode;
    }
    if (builder.cache->fields.test(X::kExtraPath))
        CollectClipExtraPaths(row, shot, builder.cardIndexes);
    (*builder.result)[key] = std::move(row);
}

void CollectClipExtraPaths(ProviderValue& row, const P2ShotInfo& shot, P2CardFileIndexes& indexes) {
    const UTF16String essence = FoldCase(GetClipEssencePath(shot.representativeClip));
    array_t paths;
    std::vector<const UTF16String*> clips;
    for (const UTF16String& clip : shot.otherClips) clips.push_back(&clip);
    clips.push_back(&shot.primaryClip);
    std::set<UTF16String> roots;
    for (const UTF16String& root : shot.contentsRoots)
        roots.insert(Kel::PathUtils::ToNormalizedPath(root));
    for (const UTF16String& root : roots) {
        const UTF16String card = ParentFolder(root);
        const auto [at, added] = indexes.try_emplace(root);
        if (added) IndexCardFiles(at->second, root);
        const P2CardFileIndex& index = at->second;
        // A clip named twice in the shot adds its files once.
        std::set<UTF16String> titlesAdded;
        for (const UTF16String* clip : clips) {
            const UTF16String title = Kel::PathUtils::GetFilePart(*clip);
            const auto files = index.find(title);
            if (files == index.end() || !titlesAdded.insert(title).second) continue;
            // The walk follows folder links; a file it found through one that
            // leaves the card is no companion.
            for (const UTF16String& file : files->second)
                if (FoldCase(file) != essence) AddFileIfExists(file, card, paths);
        }
        for (const UTF16String* folder : {&kAudioFolder, &kClipFolder, &kIconFolder, &kProxyFolder,
                                          &kVideoFolder, &kVoiceFolder, &kAVClipFolder})
            AddFolderIfExists(Kel::PathUtils::CombinePaths(root, *folder), card, paths);
    }
    row[kSDKExtraPathField] = std::move(paths);
}

}  // namespace Vyr::P2Utils
