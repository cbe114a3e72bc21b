/*
 * Finds the local folders of file-sync clients. Dropbox and personal OneDrive are looked up in the
 * client's own settings first, with a default folder name to fall back on; the others are found by
 * folder names under the home folder alone. An empty Dir means that no folder is known, as when
 * there is no home folder. Other results need not exist, since configured paths and default names
 * are returned unchecked.
 */
#include "platform/oxucore/sync_dirs.h"

#include <dirent.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oxucore/settings_lines.h"
#include "platform/oxucore/standard_folders.h"

namespace oxucore::filesupport::syncdirs {

namespace {

// A home folder with more entries than this is not searched further.
constexpr std::size_t kMaxHomeEntries = 100000;

Dir DirOf(const std::string& path) {
    return path.empty() ? Dir() : Dir(oxucore::string::UTF8to16(path));
}

// The first of the folders under the home folder that exists, else the first.
Dir FirstExistingInHome(std::initializer_list<std::string_view> names) {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    Dir first;
    for (std::string_view name : names) {
        Dir dir = DirOf(home + "/" + std::string(name));
        if (dir.Exists()) return dir;
        if (first.FullPath().empty()) first = dir;
    }
    return first;
}

// Has three outcomes: nullopt when the text is no JSON object, so that the caller may use its
// default; an empty string when the object has no usable path for the account; else the path.
// Parsing with exceptions off turns broken JSON into a value that is no object.
std::optional<std::string> DropboxPathFromInfo(const std::string& home, const char* account) {
    const nlohmann::json info =
        nlohmann::json::parse(ReadSettingsFile(home + "/.dropbox/info.json"), nullptr, false);
    if (!info.is_object()) return std::nullopt;
    const auto entry = info.find(account);
    if (entry == info.end() || !entry->is_object()) return std::string();
    const auto path = entry->find("path");
    if (path == entry->end() || !path->is_string()) return std::string();
    return path->get<std::string>();
}

// The client's settings are `key = "value"` lines; "~" stands for the home folder.
std::string OneDriveSyncDirSetting(const std::string& home) {
    std::string value =
        LastQuotedSetting(ReadSettingsFile(GetUserConfigFolder(home) + "/onedrive/config"),
                          "sync_dir")
            .value_or("");
    // With /home/u as home, "~/Cloud" becomes "/home/u/Cloud"; "~x/Cloud" isn't expanded and, like
    // a relative path, ends up empty below.
    if (value == "~" || value.starts_with("~/")) value = home + value.substr(1);
    return value.starts_with('/') ? value : "";
}

Dir OneDriveBusinessDir(const std::string& home) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(home.c_str()), ::closedir);
    if (!listing) return {};
    std::optional<std::string> first;
    std::size_t seen = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (++seen > kMaxHomeEntries) break;
        const std::string name = entry->d_name;
        // readdir promises no order, so the smallest name wins; comparing before Exists() spares
        // the lookup for names that can't win.
        if (!name.starts_with("OneDrive - ") || (first && name >= *first)) continue;
        if (DirOf(home + "/" + name).Exists()) first = name;
    }
    return first ? DirOf(home + "/" + *first) : Dir();
}

}  // namespace

Dir NimbaraSyncDir(bool personal) {
    return personal ? FirstExistingInHome({"Nimbara Files"}) : Dir();
}

Dir DropboxSyncDir(bool personal) {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    // An empty path is an answer too: it gives an empty Dir, not the default.
    if (const auto path = DropboxPathFromInfo(home, personal ? "personal" : "business"))
        return DirOf(*path);
    return personal ? DirOf(home + "/Dropbox") : Dir();
}

Dir GoogleDriveSyncDir() {
    return FirstExistingInHome({"Google Drive", "GoogleDrive"});
}

Dir ICloudSyncDir() {
    return FirstExistingInHome({"iCloud Drive", "iCloudDrive"});
}

Dir OneDriveSyncDir(bool personal) {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    if (!personal) return OneDriveBusinessDir(home);
    const std::string setting = OneDriveSyncDirSetting(home);
    return DirOf(setting.empty() ? home + "/OneDrive" : setting);
}

}  // namespace oxucore::filesupport::syncdirs
