#pragma once
// Kel::PathUtils: the host's path utilities on UTF-16 paths.
//
// The text functions never touch the disk and accept any text (empty,
// relative, holding NUL or lone surrogates) with a defined answer. The
// separator is "/" and a leaf's extension starts at its last '.', unless that
// '.' is the leaf's first character (".profile" has none). Paths that came
// from byte names that are not valid UTF-8 keep those bytes (see strings.h),
// so every path these functions build can be handed back to the disk.
//
// The disk functions go through the process-wide file-system backend; they
// answer false for a path that is not valid (IsValidPath) without asking the
// disk. Like the host's default file system the lookups (ExistsOnDisk,
// IsDirectory, GetOnDiskPath) ignore letter case unless told otherwise:
// "CONTENTS" is found as "Contents"; ExistsAsTyped and IsDirectoryAsTyped do
// not. They may block on the disk; safe from any thread.

#include <vector>

#include "platform/oxucore/strings.h"

namespace Kel::PathUtils {

inline const UTF16String kPathSeparator = u"/";
// The characters that begin an extension.
inline const UTF16String kExtension = u".";

// Absolute ("/..."), without NUL, and short enough for the system.
bool IsValidPath(const UTF16String& path);

// Ensures one trailing separator; the empty path stays empty.
UTF16String AddTrailingSlash(const UTF16String& path);
// Removes trailing separators, but "/" stays "/".
UTF16String RemoveTrailingSlash(const UTF16String& path);

// Everything up to and including the last separator ("/a/b.mov" -> "/a/"),
// empty when there is none. GetDirectoryPart is the same (no drive letters).
UTF16String GetFullDirectoryPart(const UTF16String& path);
UTF16String GetDirectoryPart(const UTF16String& path);
// The leaf with its extension ("/a/b.mov" -> "b.mov"; "/a/" -> "").
UTF16String GetFullFilePart(const UTF16String& path);
// The leaf without its extension ("/a/b.mov" -> "b", "/a/.hidden" -> ".hidden").
UTF16String GetFilePart(const UTF16String& path);
// The leaf's extension with its dot (".mov"), empty when it has none.
UTF16String GetExtensionPart(const UTF16String& path);
// Whether the leaf's extension equals `extension` (with or without its dot),
// ignoring ASCII letter case.
bool FileHasExtension(const UTF16String& path, const UTF16String& extension);

// `folder` and `leaf` with exactly one separator between them; leading
// separators of the leaf are dropped. An empty folder gives the leaf.
UTF16String CombinePaths(const UTF16String& folder, const UTF16String& leaf);

// Lexical normalisation: doubled separators collapse, "." components go and
// ".." removes the component before it (at the root it goes; in a relative
// path with nothing before it, it stays). A trailing separator is kept.
UTF16String ToNormalizedPath(const UTF16String& path);

// The relative path that leads from folder `from` to `to` (both absolute,
// normalised first): "b/c/" from "/a/" to "/a/b/c/", "../" from "/a/b/" to
// "/a/", "" for the same folder. False, `relative` untouched, when either
// path is not absolute.
bool ArePathsRelative(const UTF16String& from, const UTF16String& to, UTF16String& relative);

// Containment of paths that come from outside (card XML, a user's command,
// a library id, a copy list): the one set of rules every place that joins
// such a path below a folder, or checks that a path lies in one, calls. All
// lexical (no disk access); where links must be followed, compare the
// resolved forms (oxucore::filesupport::ResolvedPath) with IsBelowFolder.
// Components are compared whole: "/a/x..y" and "/ab" are not in "/a".

// Whether `relative`, joined below a folder, names that folder or an entry
// below it: not absolute, no NUL, no "." or ".." component ("x..y" is an
// ordinary name). The empty path names the folder itself and passes.
bool IsContainedRelativePath(const UTF16String& relative);
// Whether `name` is one plain entry name: not empty, not "." or "..", no
// separator and no NUL.
bool IsPlainName(const UTF16String& name);
// Whether `path` is `folder` itself or lies below it, both lexically
// normalised (trailing separators do not count). False when either is empty
// or holds a NUL, or when one is absolute and the other not.
bool IsAtOrBelowFolder(const UTF16String& folder, const UTF16String& path);
// The same, `folder` itself excluded.
bool IsBelowFolder(const UTF16String& folder, const UTF16String& path);

// The leaf as a user reads it: the last component without trailing
// separators ("/" for the root), with bytes that were not valid UTF-8 shown
// as U+FFFD. For display only: it cannot be handed back to the disk.
UTF16String GetLeafDisplayStringFromPath(const UTF16String& path);

// Hidden: the leaf begins with '.'.
bool IsHiddenPath(const UTF16String& path);
// Removes the hidden paths from `paths` in place, keeping the order.
void FilterHiddenFiles(std::vector<UTF16String>& paths);

// Removes from a file name the characters no file name may hold ('/', ':'
// and control characters); answers whether it removed any.
bool RemoveIllegalFileNameCharacters(UTF16String& name);

// A path handed in (by the host, a script, the command line) exists only as
// typed: these two test it exactly as written, letter case included, so that
// a provider's claim and the listing that follows find the same folder. The
// case-blind calls below are for the fixed and derived names looked up below
// such a path (a card's CONTENTS, a sidecar). Links are followed.
bool ExistsAsTyped(const UTF16String& path);
bool IsDirectoryAsTyped(const UTF16String& path);

// Whether a file or folder exists at the path; with `caseSensitive` false the
// components may differ in letter case from the names on disk.
bool ExistsOnDisk(const UTF16String& path, bool caseSensitive = false);
// Whether an existing folder is at the path (links followed, case ignored).
bool IsDirectory(const UTF16String& path);
// The path as it is on disk (letter case of the names on disk), or the empty
// path when nothing exists there.
UTF16String GetOnDiskPath(const UTF16String& path);

}  // namespace Kel::PathUtils
