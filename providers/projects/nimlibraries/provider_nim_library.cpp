/*
 * Shows the elements of one cloud library and keeps open views of it current. A listing takes the
 * library id from the state, while thumbnails and watching cut it from the library path, so both
 * must name the same library. MonitorPath and StopMonitoringPath maintain the set of watched
 * paths, and ReceiveMessage walks that set when the library service reports a change. The lock
 * covers only this set and the monitor calls that go with it; listings and thumbnails work without
 * it.
 */
#include "providers/projects/nimlibraries/provider_nim_library.h"

#include <mutex>

#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/template_packages.h"
#include "framework/theme_thumbnails.h"
#include "framework/thumbnail_badges.h"
#include "platform/framewick/kpix_video_frame.h"
#include "platform/framewick/png_decompression.h"
#include "platform/kel/path_utils.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/nimlibraries/nim_libraries_support.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/quormedia/directory_change_monitor.h"
#include "platform/quormedia/directory_changed_message.h"
#include "providers/projects/name_path_fields.h"
#include "providers/projects/nimlibraries/cloud_library_paths.h"
#include "providers/projects/nimlibraries/nim_library_state.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// The library's folder on disk for a library path, without its trailing
// separator; empty when the path names no library.
UTF16String LibraryFolder(const UTF16String& libraryPath) {
    // The local cache access takes and returns UTF-8, whereas the host's paths are UTF-16, hence
    // the conversion both ways.
    const std::string folder =
        NimLibrariesLocal::GetLibraryDiskPath(LibraryIdOfPath(UTF16to8(libraryPath)));
    return Kel::PathUtils::RemoveTrailingSlash(UTF8to16(folder));
}

// Each way of having no picture (no file name, no cached path, no file on disk, a failed decode)
// gives null, which GetThumbnail takes as the sign to draw the theme image.
KpixHandle CachedThumbnail(const std::string& libraryId, const UTF16String& fileName) {
    if (fileName.empty()) return nullptr;
    const UTF16String path = UTF8to16(
        NimLibrariesLocal::GetCapsuleThumbnailPathForStorageID(libraryId, UTF16to8(fileName)));
    if (path.empty() || !Kel::PathUtils::ExistsOnDisk(path, false)) return nullptr;
    const QM::VideoFrameRef frame = FW::DecompressPNG(path);
    return frame ? FW::NewKpixFromVideoFrame(frame) : nullptr;
}

}  // namespace

ProviderNimLibrary::ProviderNimLibrary() : RootListProvider(kSDKNimLibrariesPath, "MacVolume") {
    // Registers this object by its address, so the destructor must remove it from the same
    // station; otherwise a later message would reach a destroyed provider.
    oxucore::messaging::AddListener(NimLibrariesSupport::kStation_NimLibraries, this);
}

ProviderNimLibrary::~ProviderNimLibrary() {
    oxucore::messaging::RemoveListener(NimLibrariesSupport::kStation_NimLibraries, this);
}

Provider::ContentMap ProviderNimLibrary::GetContent(const Path_t&, const any_value_t& state,
                                                    const std::set<std::string>& wantedFields,
                                                    ProviderRequest*) const {
    ContentMap result;
    const NimLibraryState* library = GetNimLibraryState(state);
    // A state of another kind ends here with an empty listing, before the cache is touched.
    if (!library) return result;
    const std::string& id = library->libraryId;
    const NamePathFields wanted(wantedFields);
    // Comes before the queries of this listing; further down, the clearing could drop the data the
    // rows are being built from.
    NimLibrariesLocal::ClearLibraryData(id);
    std::vector<std::string> elementIds;
    NimLibrariesLocal::GetCapsuleElementIDs(id, elementIds);
    for (const std::string& elementId : elementIds) {
        const std::string package = NimLibrariesLocal::GetCapsulePath(id, elementId);
        // The package path is the row's key, so elements without one would all fall together on a
        // single empty key.
        if (package.empty()) continue;
        Value_t& row = result[package];
        if (wanted.name)
            row[kSDKNameField] = NimLibrariesLocal::GetElementName(id, elementId, nullptr);
        if (wanted.path) row[kSDKPathField] = package;
        if (wanted.extraPath)
            row[kSDKExtraPathField] = NimLibrariesLocal::GetCapsuleSchemaPath(id, elementId);
        // An element's row carries the library's id, not its own, so CanProvideFor claims that
        // state as well.
        row[kSDKStateField] = MakeNimLibraryStateValue(id);
    }
    return result;
}

int ProviderNimLibrary::CanProvideFor(const Path_t&, const any_value_t& state, DirectoryContents&,
                                      const boost::function<bool()>&) const {
    // Only the state decides; a bare library path with no such state gets 0.
    return GetNimLibraryState(state) ? 100 : 0;
}

std::string ProviderNimLibrary::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderNimLibrary::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Library/Vyr/NimLibrary=Nimbara Library");
}

void ProviderNimLibrary::GetThumbnailBadges(const UTF16String& containerPath,
                                            const UTF16String& itemKey,
                                            std::vector<UTF8String>& badges) const {
    // Only this branch needs the container path to lead to a library; other items are left to the
    // base class.
    if (IsKineGraphicFile(itemKey))
        GetNimLibraryCapsuleBadges(containerPath, itemKey, badges);
    else
        RootListProvider::GetThumbnailBadges(containerPath, itemKey, badges);
}

Kpix** ProviderNimLibrary::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                        const any_value_t&, unsigned width, unsigned height,
                                        ProviderRequest* request) const {
    if (IsRequestAborted(request)) return nullptr;
    // The library comes from the container path and the picture's name from the file part of the
    // item key; the state is not consulted. The requested size applies only to the theme image
    // below, so a cached picture may come back larger or smaller than asked.
    if (KpixHandle cached = CachedThumbnail(LibraryIdOfPath(containerPath),
                                            Kel::PathUtils::GetFullFilePart(UTF8to16(itemKey))))
        return cached;
    return RenderSVGToThumbnail(u"SmartBin", int(width), int(GetMaximumThumbnailHeight(height)));
}

void ProviderNimLibrary::MonitorPath(const UTF16String& path, const any_value_t&) const {
    // Held until the monitor call returns, so that a stop for the same path on another thread
    // cannot slip in between recording the path and starting the watch.
    std::lock_guard lock(watchedLock_);
    // Recorded even when the library has no folder on disk, so change notices still reach its
    // view. The set keeps a path once: after two calls for one path, a single StopMonitoringPath
    // forgets it.
    watchedPaths_.insert(path);
    const UTF16String folder = LibraryFolder(path);
    if (!folder.empty()) QM::DirectoryChangeMonitor::MonitorDirectory(folder, false, false);
}

void ProviderNimLibrary::StopMonitoringPath(const UTF16String& path, const any_value_t&) const {
    std::lock_guard lock(watchedLock_);
    // Erasing an unknown path does nothing, and the folder is worked out again from the path, so
    // no earlier MonitorPath is needed.
    watchedPaths_.erase(path);
    const UTF16String folder = LibraryFolder(path);
    if (!folder.empty()) QM::DirectoryChangeMonitor::StopMonitoringDirectory(folder, false);
}

void ProviderNimLibrary::PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                                const std::vector<UTF16String>& paths,
                                                const std::vector<any_value_t>&) {
    // Without a selection the menu stays as the host built it.
    if (paths.empty()) return;
    // Removes from the end, so the remaining indices stay valid: three items go as 2, 1, 0. The
    // unsigned count is tested before 1 is subtracted, so an empty menu is left alone.
    for (size_t count = menu->GetItemCount(); count > 0; --count) menu->RemoveItemAt(count - 1);
}

bool ProviderNimLibrary::OnMenuItemID(unsigned, const std::vector<UTF16String>&,
                                      const std::vector<any_value_t>&) {
    return false;
}

bool ProviderNimLibrary::OnMenuItemIDStatus(unsigned, const std::vector<UTF16String>&,
                                            const std::vector<any_value_t>&, bool&) {
    return false;
}

void ProviderNimLibrary::ReceiveMessage(const oxucore::messaging::Message& message) {
    // Other messages on the station leave before the lock is taken.
    if (message.GetMessageID() != NimLibrariesSupport::NimLibrariesItemChangedMessage::ID()) return;
    std::lock_guard lock(watchedLock_);
    // The notice is not asked which library changed, so two watched libraries get two messages.
    // Each carries the library path as it was given to MonitorPath, not the folder on disk.
    for (const UTF16String& path : watchedPaths_)
        oxucore::messaging::PostMessageToUIThread(QM::kStation_DirectoryChange,
                                                  QM::DirectoryChangedMessage(path), true);
}

bool ProviderNimLibrary::IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                                        const UTF16String& candidate) const {
    // The second test is needed because elements lie in the local cache, outside the library path;
    // it runs only when the first says no.
    return RootListProvider::IsCurrentOrDescendentDirectory(directory, candidate) ||
           CloudLibraryHolds(directory, candidate);
}

}  // namespace Vyr
