/*
 * Joins and splits card paths as plain text, leaving the separator's form to Kel::PathUtils.
 */
#include "providers/cards/card_paths.h"

#include "platform/kel/path_utils.h"

namespace Vyr {

UTF16String JoinPath(const UTF16String& base, const UTF16String& leaf) {
    return Kel::PathUtils::AddTrailingSlash(base) + leaf;
}

UTF16String JoinPath3(const UTF16String& base, const UTF16String& a, const UTF16String& b,
                      const UTF16String& c) {
    return JoinPath(JoinPath(JoinPath(base, a), b), c);
}

UTF16String StripTrailingPathSeparators(const UTF16String& path) {
    UTF16String stripped = path;
    const UTF16String& separator = Kel::PathUtils::kPathSeparator;
    // The size test must come first: on a path shorter than the separator the unsigned subtraction
    // would wrap. "/a//" is cut to "/a/", then to "/a".
    while (stripped.size() >= separator.size() &&
           stripped.compare(stripped.size() - separator.size(), separator.size(), separator) == 0)
        stripped.resize(stripped.size() - separator.size());
    return stripped;
}

UTF16String LeafName(const UTF16String& path) {
    // The trailing separator goes first, since the file part of "/a/b/" would otherwise be empty.
    return Kel::PathUtils::GetFullFilePart(Kel::PathUtils::RemoveTrailingSlash(path));
}

UTF16String ParentFolder(const UTF16String& path) {
    return Kel::PathUtils::GetFullDirectoryPart(Kel::PathUtils::RemoveTrailingSlash(path));
}

}  // namespace Vyr
