#pragma once
// The copy list the host asks for when it copies the media file at `file`
// (FileListForCopy::GetFileListFromPath with a media item of that path and
// no trim or associated files), as UTF-8 paths. Blocks on the disk; asks
// the registry's providers, as the host does.

#include <string>
#include <vector>

namespace vyrtest {

std::vector<std::string> CopyListOf(const std::string& file);

}  // namespace vyrtest
