/*
 * Finds a standard folder in steps: the home folder, the config folder, then the user-dirs text,
 * whose value replaces the usual name when it expands. GetStandardFolderPath runs the whole chain
 * and tests that the folder exists, while StandardFolderFromUserDirs works on strings alone and
 * touches neither environment nor disk. Both the home folder and the result lose their trailing
 * slashes, so that comparing the two is a plain string comparison.
 */
#include "platform/oxucore/standard_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/oxucore/file_support.h"
#include "platform/oxucore/settings_lines.h"

namespace oxucore::filesupport {

namespace {

struct FolderNames {
    std::string_view xdgKey;
    std::string_view usualName;
};

FolderNames NamesOf(StandardFolder folder) {
    switch (folder) {
        case StandardFolder::kDesktop:
            return {"XDG_DESKTOP_DIR", "Desktop"};
        case StandardFolder::kDocuments:
            return {"XDG_DOCUMENTS_DIR", "Documents"};
        case StandardFolder::kDownloads:
            return {"XDG_DOWNLOAD_DIR", "Downloads"};
        case StandardFolder::kMovies:
            return {"XDG_VIDEOS_DIR", "Videos"};
        case StandardFolder::kMusic:
            return {"XDG_MUSIC_DIR", "Music"};
        case StandardFolder::kPictures:
            return {"XDG_PICTURES_DIR", "Pictures"};
    }
    return {};
}

// An unset variable and an empty one look the same to callers.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "$HOME/x" and "$HOME" expand; other values must be absolute.
std::optional<std::string> ExpandPath(const std::string& value, const std::string& home) {
    constexpr std::string_view kHome = "$HOME";
    if (value.starts_with(kHome)) {
        const std::string rest = value.substr(kHome.size());
        // With home /home/u, `$HOME/Films` gives /home/u/Films; `$HOMEx` would be another variable
        // and is refused.
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        return home + rest;
    }
    if (!value.empty() && value.front() == '/') return value;
    return std::nullopt;
}

// Stops at one character, so that "/" stays "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string GetUserHomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return WithoutTrailingSlashes(home);
    // getpwuid_r stores the entry's strings in this buffer, so pw_dir must be copied out before
    // the buffer goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an account entry gives 0 with `found` null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return WithoutTrailingSlashes(found->pw_dir);
    return "";
}

std::string GetUserConfigFolder(const std::string& home) {
    const std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (!configHome.empty() && configHome.front() == '/') return WithoutTrailingSlashes(configHome);
    return home + "/.config";
}

std::string StandardFolderFromUserDirs(std::string_view userDirsText, const std::string& home,
                                       StandardFolder folder) {
    const FolderNames names = NamesOf(folder);
    std::string path = home + "/" + std::string(names.usualName);
    const auto value = LastQuotedSetting(userDirsText, names.xdgKey);
    // A value that is missing or does not expand, such as a relative path, leaves the usual name
    // in place.
    if (const auto expanded = value ? ExpandPath(*value, home) : std::nullopt) path = *expanded;
    return WithoutTrailingSlashes(path);
}

UTF16String GetStandardFolderPath(StandardFolder folder) {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    const std::string path = StandardFolderFromUserDirs(
        ReadSettingsFile(GetUserConfigFolder(home) + "/user-dirs.dirs"), home, folder);
    Dir dir(oxucore::string::UTF8to16(path));
    // `$HOME/` expands to /home/u/, loses its slash and equals home here, so the folder counts as
    // turned off.
    if (path == home || !dir.Exists()) return {};
    return dir.FullPath();
}

}  // namespace oxucore::filesupport
