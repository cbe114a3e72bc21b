#include "platform/oxucore/sync_dirs.h"

#include <nlohmann/json.hpp>

#include "platform/oxucore/key_value_text.h"
#include "platform/oxucore/standard_folders.h"

namespace oxucore::filesupport::syncdirs {
namespace {

constexpr uint64_t kMaxInfoFileSize = 64 * 1024;

// <home>/<name>, or the empty folder when there is no home folder.
Dir InHome(const char* name) {
    const std::string home = GetUserHomeFolder();
    if (home.empty() || home.front() != '/') return Dir();
    return Dir(string::UTF8to16(home + "/" + name));
}

}  // namespace

std::string DropboxFolderFromInfo(std::string_view infoJson, bool personal) {
    const auto info = nlohmann::json::parse(infoJson, nullptr, false);
    if (!info.is_object()) return "";
    const auto account = info.find(personal ? "personal" : "business");
    if (account == info.end() || !account->is_object()) return "";
    const auto path = account->find("path");
    return path != account->end() && path->is_string() ? path->get<std::string>() : "";
}

Dir NimbaraSyncDir(bool personal) {
    return personal ? InHome("Nimbara Files") : Dir();
}

Dir DropboxSyncDir(bool personal) {
    const std::string home = GetUserHomeFolder();
    if (home.empty() || home.front() != '/') return Dir();
    std::string info;
    if (text::ReadRegularFile(home + "/.dropbox/info.json", kMaxInfoFileSize, info)) {
        const std::string folder = DropboxFolderFromInfo(info, personal);
        if (!folder.empty() && folder.front() == '/') return Dir(string::UTF8to16(folder));
    }
    return personal ? InHome("Dropbox") : Dir();
}

Dir GoogleDriveSyncDir() {
    return InHome("Google Drive");
}

Dir ICloudSyncDir() {
    return Dir();
}

Dir OneDriveSyncDir(bool personal) {
    return personal ? InHome("OneDrive") : Dir();
}

}  // namespace oxucore::filesupport::syncdirs
