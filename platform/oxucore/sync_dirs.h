#pragma once
// oxucore::filesupport::syncdirs: where the sync clients of cloud services
// keep their local folders on this machine. Each lookup answers the folder
// the client would use, which may not exist (test with Dir::Exists), or a Dir
// with no path when the service has no folder here.
//
// The lookups read the environment (HOME, XDG_CONFIG_HOME) and the clients'
// small settings files on every call, so a client set up while the process
// runs is seen; they may be called from any thread and block only on reading
// those files. Settings files are untrusted: size-bounded, malformed ones are
// ignored.

#include "platform/oxucore/file_support.h"

namespace oxucore::filesupport::syncdirs {

// The maker's cloud-files folder: ~/Nimbara Files for the personal account;
// no folder for any other.
Dir NimbaraSyncDir(bool personal);

// The personal or business folder named in ~/.dropbox/info.json; without
// that file the personal folder is ~/Dropbox and there is no business folder.
Dir DropboxSyncDir(bool personal);

// ~/Google Drive, else ~/GoogleDrive when only that one exists.
Dir GoogleDriveSyncDir();

// ~/iCloud Drive, else ~/iCloudDrive when only that one exists.
Dir ICloudSyncDir();

// Personal: the sync_dir of the OneDrive client's settings
// ($XDG_CONFIG_HOME/onedrive/config), ~/OneDrive when none is set. Business:
// the first folder in the home folder, by name, whose name begins with
// "OneDrive - " (the client's naming for an organisation's account).
Dir OneDriveSyncDir(bool personal);

}  // namespace oxucore::filesupport::syncdirs
