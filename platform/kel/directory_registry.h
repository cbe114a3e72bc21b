#pragma once
// Kel::DirectoryRegistry: the host's folders known by name.
//
//   "capsules"           the user's installed motion-graphics templates:
//                        $XDG_DATA_HOME/vyr/capsules/ (~/.local/share/... by default)
//   "tutorialfootage"    the sample media: $XDG_DATA_HOME/vyr/tutorialfootage/
//   "document.templates" the host's document templates (thumbnail art): the
//                        "templates" folder of the library's resources
//   "application"        the host application's bundle (the pictures it
//                        lends): the "application" folder of the resources
//
// A found path always ends with one separator, so callers append a relative
// path directly; an unknown name answers the empty path. Whether the folder
// exists is the caller's question. A host or test may register a name to a
// folder of its own (RegisterDirectory) and put the defaults back (Reset).
// Safe from any thread.

#include <string_view>

#include "platform/oxucore/strings.h"

namespace Kel {

class DirectoryRegistry {
  public:
    DirectoryRegistry() = delete;

    static UTF16String FindDirectory(std::string_view name);
    static void RegisterDirectory(std::string_view name, const UTF16String& folder);
    static void Reset();
};

}  // namespace Kel
