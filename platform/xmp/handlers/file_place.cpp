/*
 * Cuts a path at its '/' separators and compares the pieces ignoring ASCII case; the pieces are
 * views into the caller's path, so they must not outlive it.
 */
#include "platform/xmp/handlers/file_place.h"

#include <algorithm>
#include <iterator>

namespace XMPHandlers {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // Given both ends, std::equal also compares lengths, so "MT" does not match "MTS".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// The path's directory part, without its trailing separator.
std::string_view Parent(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

std::string_view FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Dropping the folders first keeps their dots from counting: "a.b/clip" has no extension.
    const std::string_view name = FileName(path);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = name.substr(dot + 1);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view e) { return SameIgnoringCase(extension, e); });
}

bool FolderNamesAre(std::string_view path, std::initializer_list<std::string_view> folders) {
    std::string_view folder = Parent(path);
    // Goes from the innermost folder outwards: for .../BDMV/STREAM/00001.MTS, STREAM is compared
    // before BDMV.
    for (auto name = std::rbegin(folders); name != std::rend(folders); ++name) {
        // Once the path runs out of folders the name here is empty, which fails against a
        // non-empty one.
        if (!SameIgnoringCase(FileName(folder), *name)) return false;
        folder = Parent(folder);
    }
    return true;
}

}  // namespace XMPHandlers
