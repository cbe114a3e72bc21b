/*
 * Expands a leading tilde, splits the text at its slashes and joins the components that survive.
 * Expansion comes first because it can make a relative path absolute, which decides how ".." is
 * treated. The components are views into the expanded string, so that string has to outlive them.
 */
#include "platform/foundation/standardized_path.h"

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/oxucore/standard_folders.h"

namespace foundation {
namespace {

std::optional<std::string> HomeOf(const std::string& user) {
    if (user.empty()) {
        std::string home = oxucore::filesupport::GetUserHomeFolder();
        if (home.empty()) return std::nullopt;
        return home;
    }
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is reported as success with a null `found`, so both are tested. The strings
    // of the entry live in `buffer`, which is why the folder is copied out on return.
    if (getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

// "~" or "~user" at the start becomes the home folder; an unknown user keeps
// the text as it is.
UTF16String ExpandTilde(std::u16string_view path) {
    if (path.empty() || path.front() != u'~') return UTF16String(path);
    const std::size_t slash = path.find(u'/');
    // In "~ann/x" the slash is at 4, so three characters from 1 give "ann"; "~/x" gives an empty
    // name, meaning the current user.
    const std::u16string_view user = path.substr(1, slash == path.npos ? path.npos : slash - 1);
    const std::optional<std::string> home = HomeOf(oxucore::string::UTF16to8(user));
    if (!home) return UTF16String(path);
    UTF16String expanded = oxucore::string::UTF8to16(*home);
    if (slash != path.npos) expanded += path.substr(slash);
    return expanded;
}

std::vector<std::u16string_view> Components(std::u16string_view path) {
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'/', start);
        if (end == path.npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

UTF16String StandardizingPath(std::u16string_view path) {
    const UTF16String expanded = ExpandTilde(path);
    const bool absolute = !expanded.empty() && expanded.front() == u'/';
    std::vector<std::u16string_view> kept;
    for (std::u16string_view part : Components(expanded)) {
        if (part.empty() || part == u".") continue;
        if (part == u".." && absolute) {
            // At the root there is nothing left to remove, so "/a/../../b" ends as "/b".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    // With nothing kept, "/.." gives "/" and "./" gives an empty string.
    UTF16String result = absolute ? u"/" : u"";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) result += u'/';
        result += kept[i];
    }
    return result;
}

}  // namespace foundation
