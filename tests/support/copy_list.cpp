#include "tests/support/copy_list.h"

#include "framework/file_list_for_copy.h"
#include "tests/support/counted.h"

namespace vyrtest {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// Knows its path alone: the media object is an empty reference and the trim context is
// default-built.
class FileMedia : public Counted<HK::IMedia> {
  public:
    explicit FileMedia(const std::string& file) : path(UTF8to16(file)) {}
    UTF16String path;
    UTF16String GetFilePath() const override { return path; }
    oxucore::classref::InterfaceRef<LB::IMedia> GetMediaObject() const override { return {}; }
    LB::MediaTrimContext GetMediaTrimContext() const override { return {}; }
};

}  // namespace

std::vector<std::string> CopyListOf(const std::string& file) {
    Vyr::FileListForCopy::FileList files;
    // The temporary reference from Make keeps the item alive until this call returns.
    Vyr::FileListForCopy::GetFileListFromPath(UTF8to16(file), Make<FileMedia>(file), files);
    std::vector<std::string> out;
    for (const UTF16String& path : files) out.push_back(UTF16to8(path));
    return out;
}

}  // namespace vyrtest
