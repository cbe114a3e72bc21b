#include "framework/file_list_for_copy.h"

#include <exception>
#include <map>
#include <optional>
#include <set>

#include "framework/companion_file_rule.h"
#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "platform/foundation/standardized_path.h"
#include "platform/kel/path_utils.h"
#include "platform/lorbase/metadata_manager.h"
#include "platform/oxucore/file_identity.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/trace.h"

namespace Vyr::FileListForCopy {
namespace {

using oxucore::classref::InterfaceRef;
using oxucore::filesupport::Dir;
using oxucore::filesupport::FileIdentity;
using oxucore::filesupport::GetFileIdentity;
namespace PathUtils = Kel::PathUtils;

const UTF16String kSidecarMediaExtension = u".mxf";
const UTF16String kSidecarExtension = u".xmp";

// The card folder and four of its ancestors: a file deeper in a card's tree
// is not matched to the card.
constexpr int kSearchLevels = 5;
// Bins nest far less deeply; the bound ends a project whose bins contain
// themselves.
constexpr int kMaxBinDepth = 256;

struct ProviderAndRoot {
    const ProviderWrapper* provider = nullptr;
    UTF16String root;
};

// Where both exist, the disk decides (two names that differ only in case are
// two files on a disk that tells case apart); otherwise the normalised texts
// compare, ignoring ASCII case as the host's file system does.
bool NameSameFile(const UTF16String& a, const UTF16String& b) {
    const std::optional<FileIdentity> first = GetFileIdentity(PathUtils::GetOnDiskPath(a));
    const std::optional<FileIdentity> second = GetFileIdentity(PathUtils::GetOnDiskPath(b));
    if (first && second) return *first == *second;
    return oxucore::string::EqualIgnoringASCIICase(PathUtils::ToNormalizedPath(a),
                                                   PathUtils::ToNormalizedPath(b));
}

UTF16String StringField(const FieldMap& item, const UTF16String& field) {
    const auto it = item.find(field);
    if (it == item.end()) return {};
    const UTF16String* text = it->second.get_if<UTF16String>();
    return text ? *text : UTF16String();
}

void LogFailure(const char* context) {
    oxucore::logging::LogException(std::current_exception(), context);
}

std::optional<ProviderAndRoot> FindProviderAndRootUpwards(const UTF16String& path) {
    Dir folder(PathUtils::GetFullDirectoryPart(path));
    for (int level = 0; level < kSearchLevels; ++level) {
        if (!folder.FullPath().empty()) {
            const UTF16String root = PathUtils::ToNormalizedPath(folder.FullPath());
            const auto claimants = ProviderHost::GetProviderList(root, any_value_t());
            if (!claimants.empty() && !claimants.front()->IsDefaultDirectoryAssetProvider())
                return ProviderAndRoot{claimants.front(), root};
        }
        if (folder.IsTopLevelDir()) break;
        folder = folder.Parent();
    }
    return std::nullopt;
}

// Whatever kind of provider it is.
std::optional<ProviderAndRoot> BestClaimantOfOwnFolder(const UTF16String& path) {
    const UTF16String folder =
        PathUtils::ToNormalizedPath(Dir(PathUtils::GetFullDirectoryPart(path)).FullPath());
    const auto claimants = ProviderHost::GetProviderList(folder, any_value_t());
    if (claimants.empty()) return std::nullopt;
    return ProviderAndRoot{claimants.front(), folder};
}

// Companion paths are made from names in the card's own files: one that leads
// out of the card's folder, by ".." or through a link, or names no regular
// file, is left out.
bool IsAcceptableCompanion(const UTF16String& path, const UTF16String& cardFolder) {
    return !path.empty() &&
           !CompanionOnDisk(foundation::StandardizingPath(path), cardFolder, CompanionKind::kFile)
                .empty();
}

// A recording spanned over several cards names the clip files of every card
// that holds a part of it: each such file is held to its own card, a folder
// beside the listed card that the same provider claims.
class CompanionCards {
  public:
    explicit CompanionCards(const ProviderAndRoot& listed)
        : listed_(listed),
          parent_(PathUtils::GetFullDirectoryPart(PathUtils::RemoveTrailingSlash(listed.root))) {}

    // The card folder `path` must stay in: the card beside the listed one
    // that the path names, else the listed card.
    const UTF16String& CardOf(const UTF16String& path) {
        const UTF16String standard =
            PathUtils::ToNormalizedPath(foundation::StandardizingPath(path));
        if (parent_.empty() || PathUtils::IsAtOrBelowFolder(listed_.root, standard) ||
            !PathUtils::IsBelowFolder(parent_, standard))
            return listed_.root;
        const UTF16String below = standard.substr(PathUtils::AddTrailingSlash(parent_).size());
        const UTF16String sibling =
            PathUtils::CombinePaths(parent_, below.substr(0, below.find(u'/')));
        const auto [at, added] = claimedBySameProvider_.try_emplace(sibling, false);
        if (added) {
            const auto claimants = ProviderHost::GetProviderList(sibling, any_value_t());
            at->second = !claimants.empty() && claimants.front() == listed_.provider;
        }
        return at->second ? at->first : listed_.root;
    }

  private:
    const ProviderAndRoot& listed_;
    const UTF16String parent_;
    std::map<UTF16String, bool> claimedBySameProvider_;
};

void AppendCompanions(const any_value_t& extraPaths, CompanionCards& cards, FileList& candidates) {
    auto append = [&](const any_value_t& value) {
        const UTF16String* path = value.get_if<UTF16String>();
        if (path && IsAcceptableCompanion(*path, cards.CardOf(*path))) candidates.push_back(*path);
    };
    if (const array_t* paths = extraPaths.get_if<array_t>()) {
        for (const any_value_t& value : *paths) append(value);
    } else {
        append(extraPaths);
    }
}

// Providers key their items by file name (AVCHD), by title (Canon XF) or by
// full path (XDCAM): the item is the file's when its key is the file's name
// or its "Path" names the file.
bool IsItemOfFile(const UTF16String& key, const FieldMap& item, const UTF16String& path) {
    if (oxucore::string::EqualIgnoringASCIICase(key, PathUtils::GetFullFilePart(path))) return true;
    const UTF16String itemPath = StringField(item, kPathField);
    return !itemPath.empty() && NameSameFile(itemPath, path);
}

void AppendProviderCompanions(const UTF16String& path, FileList& candidates) {
    try {
        const std::optional<ProviderAndRoot> found = FindProviderAndRootUpwards(path);
        if (!found) return;
        const ContentMap listing = found->provider->GetContent(
            found->root, any_value_t(), {kNameField, kPathField, kExtraPathField}, nullptr);
        CompanionCards cards(*found);
        for (const auto& [key, item] : listing) {
            if (!IsItemOfFile(key, item, path)) continue;
            if (const auto extra = item.find(kExtraPathField); extra != item.end())
                AppendCompanions(extra->second, cards, candidates);
        }
    } catch (...) {
        LogFailure("void Vyr::FileListForCopy::GetFileListFromPath(provider companions)");
    }
}

void AppendMediaTrimFiles(const HK::IMedia& media, FileList& candidates) {
    try {
        const InterfaceRef<LB::IMedia> object = media.GetMediaObject();
        const LB::IMediaTrim* trim = object ? object->GetMediaTrim() : nullptr;
        if (!trim) return;
        FileList files;
        trim->GetFileList(media.GetMediaTrimContext(), files);
        for (const UTF16String& file : files)
            candidates.push_back(PathUtils::ToNormalizedPath(file));
    } catch (...) {
        LogFailure("void Vyr::FileListForCopy::GetFileListFromPath(media trim)");
    }
}

void AppendSidecar(const UTF16String& path, FileList& candidates) {
    if (!PathUtils::FileHasExtension(path, kSidecarMediaExtension)) return;
    const UTF16String sidecar = path + kSidecarExtension;
    if (!CompanionOnDisk(sidecar, PathUtils::GetFullDirectoryPart(path), CompanionKind::kFile)
             .empty())
        candidates.push_back(sidecar);
}

// Each candidate that is an existing regular file (never a folder, FIFO or
// device), in its standard form and named as on disk, once per file.
void AppendExistingFiles(const FileList& candidates, FileList& files) {
    std::set<FileIdentity> seen;
    for (const UTF16String& candidate : candidates) {
        const UTF16String onDisk =
            PathUtils::GetOnDiskPath(foundation::StandardizingPath(candidate));
        if (onDisk.empty() || !oxucore::filesupport::File(onDisk).Exists()) continue;
        const std::optional<FileIdentity> identity = GetFileIdentity(onDisk);
        if (identity && seen.insert(*identity).second) files.push_back(onDisk);
    }
}

void CollectProjectItemFiles(const InterfaceRef<HK::IProjectItemContainer>& container, int depth,
                             FileList& files) {
    if (!container || depth > kMaxBinDepth) return;
    for (const InterfaceRef<HK::IProjectItem>& item : container->GetItems()) {
        if (!item) continue;
        if (const InterfaceRef<HK::IProjectItemContainer> bin = item->GetContainer())
            CollectProjectItemFiles(bin, depth + 1, files);
        else if (const InterfaceRef<HK::IMedia> media = HK::ProjectItemUtils::GetMedia(item))
            GetFileListForMedia(media, files);
    }
}

}  // namespace

void GetFileListForMedia(const InterfaceRef<HK::IMedia>& media, FileList& files) {
    if (media) GetFileListFromPath(media->GetFilePath(), media, files);
}

void GetFileListFromPath(const UTF16String& path, const InterfaceRef<HK::IMedia>& media,
                         FileList& files) {
    if (!media) return;
    FileList candidates{path};
    LB::MetadataManager::GetAssociatedFiles(path, candidates);
    AppendProviderCompanions(path, candidates);
    AppendMediaTrimFiles(*media, candidates);
    AppendSidecar(path, candidates);
    AppendExistingFiles(candidates, files);
}

void GetFileListForMediaInProject(const InterfaceRef<HK::IProject>& project, FileList& files) {
    if (!project) return;
    const InterfaceRef<HK::IProjectItem> root = project->GetRootProjectItem();
    if (root) CollectProjectItemFiles(root->GetContainer(), 0, files);
}

void GetProviderAndRootFromPath(const UTF16String& path, const ProviderWrapper** provider,
                                UTF16String& root, UTF16String& itemKey) {
    try {
        std::optional<ProviderAndRoot> found = FindProviderAndRootUpwards(path);
        if (!found) found = BestClaimantOfOwnFolder(path);
        if (!found) return;
        if (provider) *provider = found->provider;
        root = found->root;
        const ContentMap listing =
            found->provider->GetContent(found->root, any_value_t(), {kPathField}, nullptr);
        for (const auto& [key, item] : listing) {
            if (NameSameFile(StringField(item, kPathField), path)) {
                itemKey = key;
                return;
            }
        }
    } catch (...) {
        LogFailure("void Vyr::FileListForCopy::GetProviderAndRootFromPath");
    }
}

}  // namespace Vyr::FileListForCopy
