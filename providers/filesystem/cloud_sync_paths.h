#pragma once
// The local sync folders of the seven cloud services the host knows, by
// service key ("Nimbara Files", "Dropbox", "Dropbox (Business)",
// "Google Drive", "iCloud Drive", "One Drive", "One Drive (Business)").
//
// The folders are looked up afresh on every call (a client set up while the
// library runs is seen at once). Any thread; blocks on reading the clients'
// settings files and testing the folders. No state, no lock.

#include <map>
#include <vector>

#include "framework/export.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

struct CloudSyncPathStruct {
    UTF16String name;  // the folder's own name; empty when the lookup found no path
    oxucore::filesupport::Dir dir;

    bool operator==(const CloudSyncPathStruct&) const = default;
};

// Ordered by the keys' text, so every walk of the map meets the services in
// the same order.
using CloudSyncPathMap = std::map<oxucore::utility::ImmutableString, CloudSyncPathStruct>;

// The seven service keys, in the host's order.
const std::vector<oxucore::utility::ImmutableString>& CloudSyncServiceKeys();

// Adds the existing sync folder of the service `key` to `paths`, unless an
// entry is already there under that key (it is kept). A key of no service,
// a service with no folder here and a folder that does not exist add nothing.
void AddCloudSyncPath(const oxucore::utility::ImmutableString& key, CloudSyncPathMap& paths);

// AddCloudSyncPath for the seven services in order; `paths` is not emptied.
VYR_EXPORT void GetCloudSyncPaths(CloudSyncPathMap& paths);

}  // namespace Vyr
