/*
 * Supplies the defaults a concrete provider inherits and keeps its callbacks and managed paths.
 * The access and monitoring defaults ask the virtual IsCloudStorageProvider and ShouldMonitorPath,
 * so overriding either question changes those calls too. Callbacks and managed paths sit under
 * separate locks, and no method here takes both itself.
 */
#include "framework/provider.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/provider_constants.h"
#include "framework/thumbnail_badges.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_access.h"
#include "platform/quormedia/directory_change_monitor.h"

namespace Vyr {
namespace {

bool IsUnmonitoredRoot(const UTF16String& path) {
    // Whole strings are compared, so a longer path that merely begins with one of these roots is
    // still monitored.
    const std::array<const UTF16String*, 5> roots = {&kVolumeListPath, &kUbServerListPath,
                                                     &kNetworkVolumeListPath, &kFavoritesListPath,
                                                     &kCloudSyncListPath};
    return std::any_of(roots.begin(), roots.end(),
                       [&](const UTF16String* root) { return path == *root; });
}

}  // namespace

Provider::Provider() = default;

Provider::~Provider() = default;

Provider::ContentMap Provider::GetProviderLibraryItems() const {
    return {};
}

bool Provider::GetHasPossibleDirectoryContent(const Path_t&, const any_value_t&) const {
    return true;
}

bool Provider::IsDefaultDirectoryAssetProvider() const {
    return false;
}

bool Provider::IsProjectBasedProvider() const {
    return false;
}

bool Provider::IsRestrictedToMediaOnlyViews() const {
    return false;
}

bool Provider::PathHasAccessPermission(const Path_t& path) const {
    // This test and the next come before the file system is asked, so neither kind of path has to
    // exist on disk.
    if (path == kSDKVolumeListPath) return true;
    if (IsCloudStorageProvider()) return true;
    return oxucore::filesupport::HasReadAccess(path);
}

bool Provider::ShouldMonitorPath(const UTF16String& path) const {
    return !IsUnmonitoredRoot(path);
}

void Provider::GetThumbnailBadges(const UTF16String& containerPath, const UTF16String& itemKey,
                                  std::vector<UTF8String>& badges) const {
    GetTemplatePackageBadges(containerPath, itemKey, badges);
}

bool Provider::IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                              const UTF16String& candidate) const {
    // Equal texts answer before the disk is touched, so a virtual root counts as within itself.
    // Otherwise both must exist: for "/media/a", an existing "/media/a/b" is inside and
    // "/media/ab" is not.
    if (directory == candidate) return true;
    return Kel::PathUtils::ExistsOnDisk(candidate, false) &&
           Kel::PathUtils::ExistsOnDisk(directory, false) &&
           Kel::PathUtils::IsAtOrBelowFolder(directory, candidate);
}

void Provider::MonitorPath(const UTF16String& path, const any_value_t&) const {
    if (ShouldMonitorPath(path)) QM::DirectoryChangeMonitor::MonitorDirectory(path, false, false);
}

void Provider::StopMonitoringPath(const UTF16String& path, const any_value_t&) const {
    // An override of ShouldMonitorPath must answer here as it did in MonitorPath, or the watch is
    // left running.
    if (ShouldMonitorPath(path)) QM::DirectoryChangeMonitor::StopMonitoringDirectory(path, false);
}

void Provider::AddProviderManagedPaths(const std::vector<UTF16String>& paths) {
    // One lock spans the whole batch, so a reader never sees it half added.
    const std::lock_guard guard(managedPathsLock_);
    managedPaths_.insert(paths.begin(), paths.end());
}

void Provider::RemoveProviderManagedPaths(const std::vector<UTF16String>& paths) {
    const std::lock_guard guard(managedPathsLock_);
    for (const auto& path : paths) managedPaths_.erase(path);
}

void Provider::GetProviderManagedPaths(std::vector<UTF16String>& out) const {
    std::vector<UTF16String> copy;
    {
        const std::lock_guard guard(managedPathsLock_);
        copy.assign(managedPaths_.begin(), managedPaths_.end());
    }
    // Moves from the local copy, never from the set: with a and b in the set and x in out, the
    // result is a, b, x. The lock is already released, so growing out holds up no other thread.
    out.insert(out.begin(), std::make_move_iterator(copy.begin()),
               std::make_move_iterator(copy.end()));
}

void Provider::SetGetContentProgressCallback(const std::shared_ptr<ProgressCallback>& callback) {
    // A notification keeps this lock through its call, so replacing the callback from another
    // thread waits for a running one to end.
    const std::lock_guard guard(lock_);
    progressCallback_ = callback;
}

void Provider::SetGetContentUnavailableCallback(
    const std::shared_ptr<UnavailableCallback>& callback) {
    const std::lock_guard guard(lock_);
    unavailableCallback_ = callback;
}

bool Provider::IsCloudStorageProvider() const {
    return false;
}

bool Provider::IsUserLoggedIn() const {
    return false;
}

void Provider::Login() const {}

void Provider::NotifyGetContentProgress(const UTF16String& path, const double& progress) const {
    const std::lock_guard guard(lock_);
    if (progressCallback_) (*progressCallback_)(path, progress);
}

void Provider::NotifyGetContentUnavailable(const UTF16String& path) const {
    const std::lock_guard guard(lock_);
    if (unavailableCallback_) (*unavailableCallback_)(path);
}

}  // namespace Vyr
