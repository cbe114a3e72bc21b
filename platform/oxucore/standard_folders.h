#pragma once
// The user's home and standard folders, from the XDG user folders
// ($XDG_CONFIG_HOME/user-dirs.dirs, ~/.config/user-dirs.dirs by default).
// Movies is the XDG Videos folder. A folder the file does not name takes the
// usual name under the home folder (~/Desktop, ~/Videos, ...).
//
// The lookups read the environment and the file on every call (tests change
// HOME and XDG_CONFIG_HOME); they may be called from any thread and block
// only on reading that small file and testing one folder.

#include <string>
#include <string_view>

#include "platform/oxucore/strings.h"

namespace oxucore::filesupport {

enum class StandardFolder { kDesktop, kDocuments, kDownloads, kMovies, kMusic, kPictures };

// $HOME, or the home folder of the user's account entry; "" when neither is known.
std::string GetUserHomeFolder();

// $XDG_CONFIG_HOME when it is absolute, else `home`/.config.
std::string GetUserConfigFolder(const std::string& home);

// The folder's path, or empty when the user has none: no home folder, the
// XDG file turns it off (names the home folder itself), or no folder exists
// there.
UTF16String GetStandardFolderPath(StandardFolder folder);

// The path that a user-dirs.dirs text gives for the folder (the usual name
// under `home` when the text names none; the home folder itself when the
// text turns it off), before any test that it exists. Lines are shell
// assignments: XDG_VIDEOS_DIR="$HOME/Films", or an absolute path in quotes.
std::string StandardFolderFromUserDirs(std::string_view userDirsText, const std::string& home,
                                       StandardFolder folder);

}  // namespace oxucore::filesupport
