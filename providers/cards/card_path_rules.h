#pragma once
// Rules the camera-card providers share for the lists of companion files
// they hand out ("ExtraPath"): a listed companion exists, is named as on disk
// and keeps to the companion rule (framework/companion_file_rule.h): a
// regular file or folder, never a FIFO or device, whose location with links
// followed stays inside its folder. A relative path read from card XML is
// joined below its folder only when Kel::PathUtils::IsContainedRelativePath
// lets it.
//
// Any thread; the Add functions block on the disk. Errors of the host's file
// utilities pass on.

#include "framework/companion_file_rule.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

// Appends `path` as a UTF-8 string value when an entry exists there (found
// whatever its letter case; the path appended is the one on disk) that is a
// regular file, or a folder, and whose location, links followed, stays
// inside `card` (the card or media folder the entry was found in): a link
// inside a card that leads out of it, to another file or folder on the disk,
// adds nothing. An empty path appends nothing.
void AddFileIfExists(const UTF16String& path, const UTF16String& card, array_t& list);
void AddFolderIfExists(const UTF16String& path, const UTF16String& card, array_t& list);
// Either kind, for an entry that a card's layout lets be a file or a folder.
void AddPathIfExists(const UTF16String& path, const UTF16String& card, array_t& list);
// Appends, as UTF-8 string values in name order, the regular files directly
// inside `folder` whose names `accept` takes (hidden ones too) and whose
// location, links followed, stays inside `card`: a clip's frames or its
// folder's files. Ordinary files cost nothing beyond the folder's read
// (CompanionFilesIn).
void AddFilesIn(const UTF16String& folder, const UTF16String& card,
                const CompanionNameFilter& accept, array_t& list);

// A clip's own media file at `path`, as named on disk, when it is a regular
// file whose location, links followed, stays inside `card` (the card or
// media folder it was found in); else empty. A media file that leads out of
// the card is treated as missing, as such a companion is: listing it would
// hand the host another file of the disk to copy or import as the clip.
UTF16String MediaFileOnCard(const UTF16String& path, const UTF16String& card);

// The path as named on disk when something exists there; else as given.
UTF16String OnDiskPathOrAsGiven(const UTF16String& path);

}  // namespace Vyr
