/*
 * Takes paths apart, joins, normalizes and compares them as UTF-16 text, and asks the disk about
 * them in the functions at the end. The text functions go by the characters alone: ".." cancels
 * the name before it without regard to links, and letter case counts except in extensions.
 * Normalizing and the folder tests share NormalizedComponents, so they agree on what a path means.
 * The disk queries require IsValidPath first, which refuses relative paths, and then pass UTF-8 to
 * the file system layer.
 */
#include "platform/kel/path_utils.h"

#include <algorithm>
#include <optional>

#include "platform/oxucore/file_system.h"

namespace Kel::PathUtils {
namespace {

namespace fs = oxucore::filesupport;

constexpr char16_t kSeparator = u'/';
constexpr char16_t kDot = u'.';

// A path that ends in a separator has an empty leaf: "/a/b/" gives 5, its length, so its directory
// part is the whole path.
size_t LeafStart(const UTF16String& path) {
    const size_t slash = path.rfind(kSeparator);
    return slash == UTF16String::npos ? 0 : slash + 1;
}

// Index of the extension's dot in the path, npos when the leaf has none.
size_t ExtensionStart(const UTF16String& path) {
    // One walk back from the end: the leaf's last dot, unless the leaf
    // begins with it (".mov" has no extension) or holds none.
    const size_t dot = path.find_last_of(u"/.");
    // If the last match is a separator, the leaf holds no dot, as in "/a.b/clip". For
    // "/a/clip.tar.gz" the result is 11, the dot of ".gz".
    if (dot == UTF16String::npos || path[dot] != kDot || dot == 0 || path[dot - 1] == kSeparator)
        return UTF16String::npos;
    return dot;
}

// Empty parts are dropped, so "/a//b/" yields "a" and "b". The result no longer tells whether the
// path was absolute or ended in a separator; callers that care must look at the path itself.
std::vector<UTF16String> SplitComponents(const UTF16String& path) {
    std::vector<UTF16String> parts;
    for (size_t i = 0; i < path.size();) {
        const size_t end = std::min(path.find(kSeparator, i), path.size());
        if (end > i) parts.push_back(path.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

std::vector<UTF16String> NormalizedComponents(const UTF16String& path) {
    const bool absolute = !path.empty() && path.front() == kSeparator;
    std::vector<UTF16String> out;
    for (auto& part : SplitComponents(path)) {
        if (part == u".") continue;
        if (part == u"..") {
            // With no name left to cancel, ".." is dropped in an absolute path, since the root has
            // no parent, but kept in a relative one: "/../a" gives "a", while "a/../../b" gives
            // ".." and "b".
            if (!out.empty() && out.back() != u"..")
                out.pop_back();
            else if (!absolute)
                out.push_back(std::move(part));
            continue;
        }
        out.push_back(std::move(part));
    }
    return out;
}

}  // namespace

bool IsValidPath(const UTF16String& path) {
    return !path.empty() && path.front() == kSeparator &&
           fs::IsDiskPath(oxucore::string::UTF16to8(path));
}

UTF16String AddTrailingSlash(const UTF16String& path) {
    if (path.empty() || path.back() == kSeparator) return path;
    return path + kSeparator;
}

UTF16String RemoveTrailingSlash(const UTF16String& path) {
    const size_t last = path.find_last_not_of(kSeparator);
    if (last == UTF16String::npos) return path.empty() ? path : kPathSeparator;
    return path.substr(0, last + 1);
}

UTF16String GetFullDirectoryPart(const UTF16String& path) {
    return path.substr(0, LeafStart(path));
}

UTF16String GetDirectoryPart(const UTF16String& path) {
    return GetFullDirectoryPart(path);
}

UTF16String GetFullFilePart(const UTF16String& path) {
    return path.substr(LeafStart(path));
}

UTF16String GetFilePart(const UTF16String& path) {
    const size_t leaf = LeafStart(path);
    const size_t dot = ExtensionStart(path);
    // For "/a/clip.mov" the leaf starts at 3 and the dot is at 7, so four characters are taken;
    // without an extension, npos takes the rest.
    return path.substr(leaf, dot == UTF16String::npos ? UTF16String::npos : dot - leaf);
}

UTF16String GetExtensionPart(const UTF16String& path) {
    const size_t dot = ExtensionStart(path);
    return dot == UTF16String::npos ? UTF16String() : path.substr(dot);
}

bool FileHasExtension(const UTF16String& path, const UTF16String& extension) {
    const std::u16string_view wanted = !extension.empty() && extension.front() == kDot
                                           ? std::u16string_view(extension).substr(1)
                                           : std::u16string_view(extension);
    // Read from the end, in place: a sequence claim asks this of every file
    // of a folder. The extension is what follows the leaf's last dot, so the
    // dot must stand just before the wanted text, with no dot or separator
    // after it and a leaf that does not begin with it.
    if (path.size() < wanted.size() + 2) return false;
    // The size check leaves room for the dot and one character before it, so neither this
    // subtraction nor path[dot - 1] leaves the string. For "/a/x.mov" and "mov", dot is 8 - 3 - 1
    // = 4.
    const size_t dot = path.size() - wanted.size() - 1;
    if (path[dot] != kDot || path[dot - 1] == kSeparator) return false;
    const std::u16string_view own = std::u16string_view(path).substr(dot + 1);
    if (std::any_of(own.begin(), own.end(),
                    [](char16_t c) { return c == kDot || c == kSeparator; }))
        return false;
    return oxucore::string::EqualIgnoringASCIICase(own, wanted);
}

UTF16String CombinePaths(const UTF16String& folder, const UTF16String& leaf) {
    // Leading separators of the leaf are dropped, so an absolute leaf is appended and does not
    // replace the folder: "/a" and "/b" give "/a/b".
    const size_t start = std::min(leaf.find_first_not_of(kSeparator), leaf.size());
    if (folder.empty()) return leaf.substr(start);
    return AddTrailingSlash(folder) + leaf.substr(start);
}

UTF16String ToNormalizedPath(const UTF16String& path) {
    if (path.empty()) return path;
    const bool absolute = path.front() == kSeparator;
    UTF16String out = absolute ? kPathSeparator : UTF16String();
    const auto parts = NormalizedComponents(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += kSeparator;
        out += parts[i];
    }
    // Only a relative path can end up empty, as "a/.." does; an absolute one still holds its
    // separator. The return comes before the trailing separator is restored, so "a/../" gives "."
    // as well.
    if (out.empty()) return u".";
    if (path.back() == kSeparator) out = AddTrailingSlash(out);
    return out;
}

bool ArePathsRelative(const UTF16String& from, const UTF16String& to, UTF16String& relative) {
    if (from.empty() || from.front() != kSeparator || to.empty() || to.front() != kSeparator)
        return false;
    const auto a = NormalizedComponents(from);
    const auto b = NormalizedComponents(to);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    UTF16String out;
    // `from` counts as a folder: one "../" climbs out of each of its components past the shared
    // ones, then the rest of `to` follows. From "/a/b" to "/a/c/d" gives "../c/d/", and equal
    // paths give an empty result.
    for (size_t i = common; i < a.size(); ++i) out += u"../";
    for (size_t i = common; i < b.size(); ++i) out += b[i] + kSeparator;
    relative = std::move(out);
    return true;
}

bool IsContainedRelativePath(const UTF16String& relative) {
    if (relative.find(u'\0') != UTF16String::npos) return false;
    if (!relative.empty() && relative.front() == kSeparator) return false;
    const auto parts = SplitComponents(relative);
    // A ".." is refused even where it would stay inside, as in "a/../b". The empty path passes.
    return std::none_of(parts.begin(), parts.end(),
                        [](const UTF16String& part) { return part == u"." || part == u".."; });
}

bool IsPlainName(const UTF16String& name) {
    return !name.empty() && name != u"." && name != u".." &&
           name.find(kSeparator) == UTF16String::npos && name.find(u'\0') == UTF16String::npos;
}

namespace {

// The number of components `path` has below `folder`; -1 when it is not at
// or below it.
long ComponentsBelow(const UTF16String& folder, const UTF16String& path) {
    if (folder.empty() || path.empty()) return -1;
    if (folder.find(u'\0') != UTF16String::npos || path.find(u'\0') != UTF16String::npos) return -1;
    if ((folder.front() == kSeparator) != (path.front() == kSeparator)) return -1;
    const auto outer = NormalizedComponents(folder);
    const auto inner = NormalizedComponents(path);
    // Whole components are compared, so "/a/bc" does not count as below "/a/b". The size test must
    // come first, because std::equal reads as many items from inner as outer holds.
    if (inner.size() < outer.size() || !std::equal(outer.begin(), outer.end(), inner.begin()))
        return -1;
    // A relative path keeps the ".." that climb above its start.
    if (std::find(inner.begin() + outer.size(), inner.end(), u"..") != inner.end()) return -1;
    // Zero means the same folder, which is where the two functions below differ; "/a" and "/a/b/c"
    // give 2.
    return static_cast<long>(inner.size() - outer.size());
}

}  // namespace

bool IsAtOrBelowFolder(const UTF16String& folder, const UTF16String& path) {
    return ComponentsBelow(folder, path) >= 0;
}

bool IsBelowFolder(const UTF16String& folder, const UTF16String& path) {
    return ComponentsBelow(folder, path) > 0;
}

UTF16String GetLeafDisplayStringFromPath(const UTF16String& path) {
    const UTF16String trimmed = RemoveTrailingSlash(path);
    // Without the trimming, "/a/b/" would have an empty leaf. The root is kept as it is, since it
    // has no leaf to show.
    UTF16String leaf = trimmed == kPathSeparator ? trimmed : GetFullFilePart(trimmed);
    // Surrogate pairs stay; lone surrogates carry undecodable bytes.
    for (size_t i = 0; i < leaf.size(); ++i) {
        const char16_t c = leaf[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < leaf.size() && leaf[i + 1] >= 0xDC00 && leaf[i + 1] <= 0xDFFF) {
            // The extra step passes the low half of the pair, which the next turn would otherwise
            // take for a lone surrogate and replace.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            leaf[i] = 0xFFFD;
        }
    }
    return leaf;
}

bool IsHiddenPath(const UTF16String& path) {
    // Read in place: a folder's listing asks this of every entry.
    std::u16string_view rest(path);
    while (rest.size() > 1 && rest.back() == kSeparator) rest.remove_suffix(1);
    // Only the leaf counts: "/a/.cache/" is hidden, "/a/.b/c" is not.
    const size_t slash = rest.rfind(kSeparator);
    const std::u16string_view leaf = slash == rest.npos ? rest : rest.substr(slash + 1);
    return !leaf.empty() && leaf.front() == kDot;
}

void FilterHiddenFiles(std::vector<UTF16String>& paths) {
    std::erase_if(paths, [](const UTF16String& p) { return IsHiddenPath(p); });
}

bool RemoveIllegalFileNameCharacters(UTF16String& name) {
    // The name can end up empty, as "//" does, and ".." passes unchanged; IsPlainName answers
    // false for both.
    return std::erase_if(name, [](char16_t c) { return c == u'/' || c == u':' || c < 0x20; }) > 0;
}

namespace {

// The status of the entry at `path` exactly as typed; nullopt when there is
// none or the path is not valid.
std::optional<fs::FileStatus> StatusAsTyped(const UTF16String& path) {
    fs::FileStatus status;
    if (!IsValidPath(path) || fs::StatusAsTyped(oxucore::string::UTF16to8(path), status) != 0)
        return std::nullopt;
    return status;
}

}  // namespace

bool ExistsAsTyped(const UTF16String& path) {
    return StatusAsTyped(path).has_value();
}

bool IsDirectoryAsTyped(const UTF16String& path) {
    const auto status = StatusAsTyped(path);
    return status && status->type == fs::EntryType::kDirectory;
}

bool ExistsOnDisk(const UTF16String& path, bool caseSensitive) {
    return IsValidPath(path) &&
           fs::ResolveOnDisk(oxucore::string::UTF16to8(path), caseSensitive).has_value();
}

bool IsDirectory(const UTF16String& path) {
    if (!IsValidPath(path)) return false;
    const auto status = fs::StatusOnDisk(oxucore::string::UTF16to8(path));
    return status && status->type == fs::EntryType::kDirectory;
}

UTF16String GetOnDiskPath(const UTF16String& path) {
    if (!IsValidPath(path)) return {};
    const auto resolved = fs::ResolveOnDisk(oxucore::string::UTF16to8(path));
    // An empty result stands for a path that leads to nothing as well as for one that is not
    // valid.
    return resolved ? oxucore::string::UTF8to16(*resolved) : UTF16String();
}

}  // namespace Kel::PathUtils
