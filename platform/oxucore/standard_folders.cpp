#include "platform/oxucore/standard_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace oxucore::filesupport {

namespace {

// user-dirs.dirs is a few hundred bytes; a larger file is not ours to trust.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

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

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Trim(std::string_view s) {
    const std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return "";
    const std::size_t end = s.find_last_not_of(" \t\r");
    return std::string(s.substr(begin, end - begin + 1));
}

// The text between the double quotes, with shell backslash escapes undone;
// nothing for a value that is not one quoted word.
std::optional<std::string> UnquoteValue(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            out.push_back(value[++i]);
        } else if (value[i] == '"') {
            return Trim(value.substr(i + 1)).empty() ? std::optional(out) : std::nullopt;
        } else {
            out.push_back(value[i]);
        }
    }
    return std::nullopt;
}

// "$HOME/x" and "$HOME" expand; other values must be absolute.
std::optional<std::string> ExpandPath(const std::string& value, const std::string& home) {
    constexpr std::string_view kHome = "$HOME";
    if (value.starts_with(kHome)) {
        const std::string rest = value.substr(kHome.size());
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        return home + rest;
    }
    if (!value.empty() && value.front() == '/') return value;
    return std::nullopt;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ReadUserDirsFile(const std::string& home) {
    std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    if (configHome.empty() || configHome.front() != '/') configHome = home + "/.config";
    std::ifstream in(configHome + "/user-dirs.dirs", std::ios::binary);
    std::string text(kMaxUserDirsBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string GetUserHomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return WithoutTrailingSlashes(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return WithoutTrailingSlashes(found->pw_dir);
    return "";
}

std::string StandardFolderFromUserDirs(std::string_view userDirsText, const std::string& home,
                                       StandardFolder folder) {
    const FolderNames names = NamesOf(folder);
    std::string path = home + "/" + std::string(names.usualName);
    std::size_t pos = 0;
    while (pos < userDirsText.size()) {
        const std::size_t end = std::min(userDirsText.find('\n', pos), userDirsText.size());
        const std::string line = Trim(userDirsText.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos ||
            Trim(std::string_view(line).substr(0, equals)) != names.xdgKey)
            continue;
        // As in the shell, the last assignment counts; a malformed one is ignored.
        const auto value = UnquoteValue(Trim(std::string_view(line).substr(equals + 1)));
        if (const auto expanded = value ? ExpandPath(*value, home) : std::nullopt) path = *expanded;
    }
    return WithoutTrailingSlashes(path);
}

UTF16String GetStandardFolderPath(StandardFolder folder) {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    const std::string path = StandardFolderFromUserDirs(ReadUserDirsFile(home), home, folder);
    if (path == home || !IsDirectory(path)) return {};
    return oxucore::string::UTF8to16(path);
}

}  // namespace oxucore::filesupport
