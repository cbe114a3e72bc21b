/*
 * One table pairs each service key with a function that finds its folder, and both the key list
 * and the look-ups are drawn from it. Filling a map walks the keys in table order, looks up those
 * not yet present and keeps the folders that exist.
 */
#include "providers/filesystem/cloud_sync_paths.h"

#include <functional>

#include "platform/oxucore/sync_dirs.h"

namespace Vyr {

namespace {

namespace syncdirs = oxucore::filesupport::syncdirs;
using oxucore::filesupport::Dir;
using oxucore::utility::ImmutableString;

struct Service {
    ImmutableString key;
    // A function rather than a stored Dir, so that the search runs at each call and not once when
    // the table is made.
    std::function<Dir()> lookup;
};

const std::vector<Service>& Services() {
    static const std::vector<Service> services = {
        {"Nimbara Files", [] { return syncdirs::NimbaraSyncDir(true); }},
        {"Dropbox", [] { return syncdirs::DropboxSyncDir(true); }},
        {"Dropbox (Business)", [] { return syncdirs::DropboxSyncDir(false); }},
        {"Google Drive", [] { return syncdirs::GoogleDriveSyncDir(); }},
        {"iCloud Drive", [] { return syncdirs::ICloudSyncDir(); }},
        {"One Drive", [] { return syncdirs::OneDriveSyncDir(true); }},
        {"One Drive (Business)", [] { return syncdirs::OneDriveSyncDir(false); }},
    };
    return services;
}

Dir LookUp(const ImmutableString& key) {
    for (const Service& service : Services())
        if (service.key == key) return service.lookup();
    return {};
}

}  // namespace

const std::vector<ImmutableString>& CloudSyncServiceKeys() {
    static const std::vector<ImmutableString> keys = [] {
        std::vector<ImmutableString> result;
        for (const Service& service : Services()) result.push_back(service.key);
        return result;
    }();
    return keys;
}

void AddCloudSyncPath(const ImmutableString& key, CloudSyncPathMap& paths) {
    // Tested before the look-up, so a key already present costs no disk access.
    if (paths.contains(key)) return;
    const Dir dir = LookUp(key);
    // An unknown key arrives here as a default-made Dir and is dropped by the same test as a
    // missing folder.
    if (dir.Exists()) paths.emplace(key, CloudSyncPathStruct{dir.GetName(), dir});
}

void GetCloudSyncPaths(CloudSyncPathMap& paths) {
    for (const ImmutableString& key : CloudSyncServiceKeys()) AddCloudSyncPath(key, paths);
}

}  // namespace Vyr
