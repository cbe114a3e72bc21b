#pragma once
// oxucore::utility::FileUtils: the host's quick questions about a path.
// They answer false for a path that is not valid (Kel::PathUtils::IsValidPath)
// without asking the disk, may block on the disk, and are safe from any thread.

#include "platform/oxucore/strings.h"

namespace oxucore::utility {

class FileUtils {
  public:
    FileUtils() = delete;

    // The leaf name begins with '.'; a text question, valid path or not.
    static bool IsHidden(const UTF16String& path);
    // An existing folder at the path as typed (links followed; letter case
    // counts: the path names this folder or none).
    static bool DirectoryExists(const UTF16String& path);
    // An existing folder that the user sees as one document: its extension
    // (ASCII case ignored) is one of the package extensions of kBundleExtensions.
    static bool IsBundleDirectory(const UTF16String& path);

    static constexpr const char16_t* kBundleExtensions[] = {
        u".app", u".bundle", u".framework", u".plugin", u".kext", u".rtfd", u".pkg", u".mpkg"};
};

}  // namespace oxucore::utility
