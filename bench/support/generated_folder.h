#pragma once
// A folder of `count` empty files ("clipN.mov", with a few sub-folders and
// links among them) for the listing benchmarks (empty, so that a disk file
// system makes and frees no data block for each: a million of them come and
// go in seconds), made once per size and
// place and removed at exit: in the temporary folder (a disk file system
// here) or in /dev/shm (tmpfs). Benchmark threads only.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace vyrbench {

class GeneratedFolder {
  public:
    enum class Place { kTemporaryFolder, kMemory };

    GeneratedFolder(int count, Place place) {
        const std::filesystem::path base = place == Place::kMemory
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "vyr-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
        for (int i = 0; i < count; ++i) {
            const std::string name = path_ + "/clip" + std::to_string(i);
            if (i % 100 == 1) {
                mkdir(name.c_str(), 0755);
            } else if (i % 100 == 2) {
                symlink("clip0.mov", (name + ".link").c_str());
            } else {
                const int fd = open((name + ".mov").c_str(), O_WRONLY | O_CREAT, 0644);
                if (fd >= 0) close(fd);
            }
        }
    }
    ~GeneratedFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    const std::string& path() const { return path_; }

    static const GeneratedFolder& OfSize(int count, Place place = Place::kTemporaryFolder) {
        static std::map<std::pair<int, Place>, std::unique_ptr<GeneratedFolder>> folders;
        auto& folder = folders[{count, place}];
        if (!folder) folder = std::make_unique<GeneratedFolder>(count, place);
        return *folder;
    }

  private:
    std::string path_;
};

}  // namespace vyrbench
