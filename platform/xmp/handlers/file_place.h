#pragma once
// What a path says of a file before any byte of it is read: its name, its
// extension and the folders it lies in, compared ignoring ASCII letter case
// as cards are named on the host's file system. Cheap: no allocation.

#include <initializer_list>
#include <string_view>

namespace XMPHandlers {

// The last component of the path.
std::string_view FileName(std::string_view path);
// Whether the file's extension (after its last dot) is one of these.
bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions);
// Whether the folders holding the file end with these names, outermost
// first: {"BDMV", "STREAM"} for .../BDMV/STREAM/00001.MTS.
bool FolderNamesAre(std::string_view path, std::initializer_list<std::string_view> folders);

}  // namespace XMPHandlers
