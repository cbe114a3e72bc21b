#pragma once
// oxucore::filesupport::syncdirs: where the cloud-sync clients keep their
// local folders on this machine.
//
// Each lookup answers a folder object, possibly of a folder that does not
// exist (callers test Exists), or an empty one when the service keeps no
// folder here. The flag selects the personal (true) or the business (false)
// folder. Lookups read the environment (HOME) and, for Dropbox, the client's
// small info file on every call; safe from any thread.
//
// Dropbox: the "personal"/"business" paths of ~/.dropbox/info.json, else
// ~/Dropbox for the personal folder. OneDrive: ~/OneDrive (personal only, the
// Linux client's default). Google Drive: ~/Google Drive. The maker's cloud
// files: ~/Nimbara Files (personal only). iCloud Drive has no Linux folder.

#include "platform/oxucore/file_support.h"

namespace oxucore::filesupport::syncdirs {

Dir NimbaraSyncDir(bool personal);
Dir DropboxSyncDir(bool personal);
Dir GoogleDriveSyncDir();
Dir ICloudSyncDir();
Dir OneDriveSyncDir(bool personal);

// The folder that a Dropbox info.json text names for the account kind, ""
// when it names none. Untrusted text: malformed JSON gives "".
std::string DropboxFolderFromInfo(std::string_view infoJson, bool personal);

}  // namespace oxucore::filesupport::syncdirs
