#pragma once
// LB::ImportableFileTypeUtils: the host's sets of importable file
// extensions, by importable type: upper case, without the separator ("MOV").
//
// Type 1 holds image extensions, 2 audio, 8 video; type 6 every extension
// the host imports as media (what a listing for scripts admits). Another
// type answers an empty set. The sets come from a process-wide source that a
// host or test may replace; the default is the stand-in host's own lists.
// Safe from any thread; replacing the source while others read is not.

#include <cstdint>
#include <functional>
#include <set>

#include "platform/oxucore/strings.h"

namespace LB {

enum ImportableFileType : int32_t {
    kImportableFileType_Image = 1,
    kImportableFileType_Audio = 2,
    kImportableFileType_Media = 6,
    kImportableFileType_Video = 8,
};

class ImportableFileTypeUtils {
  public:
    using ExtensionSet = std::set<UTF16String>;
    using Source = std::function<ExtensionSet(int32_t type)>;

    ImportableFileTypeUtils() = delete;

    static ExtensionSet GetImportableFileExtensions(int32_t type);
    // Whether `path` names a host-editor project file by its extension
    // (".stvproj", ignoring ASCII case). Text only; the disk is not asked.
    static bool IsStravoProject(const UTF16String& path);

    // An empty function puts the default lists back.
    static void SetImportableFileExtensionsSource(Source source);
};

}  // namespace LB
