// libFuzzer target: any bytes as the kernel's mount table, parsed and turned
// into the volume list, both from the text and from a table file the way the
// volume providers read it. Nothing may crash, hang or read without bound.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"

namespace {

namespace fs = std::filesystem;
namespace files = oxucore::filesupport;

struct TableFile {
    TableFile() {
        std::string pattern = (fs::temp_directory_path() / "vyr_mount_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        path = root / "mountinfo";
        files::SetMountTablePath(path.string());
    }
    ~TableFile() {
        files::ResetMountTablePath();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static TableFile& Get() {
        static TableFile file;
        return file;
    }

    fs::path root;
    fs::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<files::MountEntry> entries = files::ParseMountInfo(text);
    // One entry per line at most.
    if (entries.size() > static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1)
        std::abort();
    const std::vector<files::MountedVolume> volumes = files::VolumesOfMountTable(entries);
    if (volumes.size() > entries.size()) std::abort();
    for (const files::MountEntry& entry : entries) files::ClassifyFileSystemType(entry.type);

    TableFile& file = TableFile::Get();
    {
        std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    files::GetMountedVolumes();
    return 0;
}
