/*
 * Sets up VolumeListProvider for local mounts and adds library items and volume watching to it.
 * GetProviderLibraryItems walks the fixed folder table, resolves each entry to a path and lets
 * BuildLibraryItemRow make the row. The two monitor methods keep no state here and pass straight
 * on to the directory-change monitor.
 */
#include "providers/filesystem/mac_provider_volume.h"

#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/standard_folders.h"
#include "platform/quormedia/directory_change_monitor.h"

namespace Vyr {

namespace {

using oxucore::filesupport::StandardFolder;

constexpr StandardFolder kLibraryFolders[] = {
    StandardFolder::kDesktop, StandardFolder::kDocuments, StandardFolder::kDownloads,
    StandardFolder::kMovies,  StandardFolder::kMusic,     StandardFolder::kPictures};

// Name and Path stay UTF-16 inside the row, while the caller keys the row by the same path in
// UTF-8.
Provider::Value_t BuildLibraryItemRow(const UTF16String& path) {
    return {{kSDKNameField, any_value_t(Kel::PathUtils::GetLeafDisplayStringFromPath(path))},
            {kSDKPathField, any_value_t(path)},
            {kSDKExtraPathField, any_value_t()}};
}

}  // namespace

MacProviderVolume::MacProviderVolume()
    : VolumeListProvider(false, kSDKVolumeListPath, "MacVolume") {}

Provider::ContentMap MacProviderVolume::GetProviderLibraryItems() const {
    ContentMap result;
    for (StandardFolder folder : kLibraryFolders) {
        const UTF16String path = oxucore::filesupport::GetStandardFolderPath(folder);
        // An empty path is skipped, or it would become a row under an empty key. If two folders
        // resolve to one path, the later one in the table replaces the earlier row.
        if (!path.empty()) result[oxucore::string::UTF16to8(path)] = BuildLibraryItemRow(path);
    }
    return result;
}

std::string MacProviderVolume::GetIdentification() const {
    return std::string(kIdentification);
}

std::string MacProviderVolume::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume");
}

void MacProviderVolume::MonitorPath(const UTF16String&, const any_value_t&) const {
    QM::DirectoryChangeMonitor::MonitorVolumeChanges();
}

void MacProviderVolume::StopMonitoringPath(const UTF16String&, const any_value_t&) const {
    QM::DirectoryChangeMonitor::StopMonitoringVolumeChanges();
}

}  // namespace Vyr
