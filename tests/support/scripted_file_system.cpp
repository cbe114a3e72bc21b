/*
 * Puts a counting backend in front of the POSIX one and makes it the process-wide file system
 * while the ScriptedFileSystem lives. Each operation raises the call count, may then be refused or
 * throw as scripted, and otherwise goes on to the real files. The throw flag and the call counter
 * are atomics, while the denied paths and the per-folder counts share lock_, so the test can set
 * and read them while other threads make calls.
 */
#include "tests/support/scripted_file_system.h"
#include "platform/testing/service_hooks.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace vyrtest {

namespace fsys = oxucore::filesupport;

class ScriptedFileSystem::Backend : public fsys::IFileSystem {
  public:
    std::atomic<bool> listingThrows{false};
    std::atomic<int> calls{0};

    // One path is held at a time: a second call replaces the first. The refusal is met in
    // CheckReadAccess alone; OpenForReading on the same path still reaches the real file.
    void Deny(std::string path) {
        const std::lock_guard guard(lock_);
        denied_ = std::move(path);
    }
    void DenySearch(std::string folder) {
        const std::lock_guard guard(lock_);
        deniedSearch_ = std::move(folder);
    }

    int Status(const std::string& path, fsys::FileStatus& status) override {
        ++calls;
        return posix_->Status(path, status);
    }
    int List(const std::string& folder, std::vector<fsys::DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        ++calls;
        {
            // The count goes up before the scripted throw, so failed listings are counted too. The
            // lock ends with this block and is not held while the real listing runs.
            const std::lock_guard guard(lock_);
            ++listings_[WithoutTrailingSeparator(folder)];
        }
        if (listingThrows) throw std::runtime_error("listing failed: " + folder);
        return posix_->List(folder, entries, cancel);
    }
    int OpenForReading(const std::string& path, int& fd) override {
        ++calls;
        return posix_->OpenForReading(path, fd);
    }
    int CheckReadAccess(const std::string& path) override {
        ++calls;
        {
            const std::lock_guard guard(lock_);
            if (path == denied_) return EACCES;
        }
        return posix_->CheckReadAccess(path);
    }
    int CheckSearchAccess(const std::string& folder) override {
        ++calls;
        {
            const std::lock_guard guard(lock_);
            if (folder == deniedSearch_) return EACCES;
        }
        return posix_->CheckSearchAccess(folder);
    }
    int Rename(const std::string& from, const std::string& to) override {
        ++calls;
        return posix_->Rename(from, to);
    }
    int RemoveFile(const std::string& path) override {
        ++calls;
        return posix_->RemoveFile(path);
    }
    int RemoveDirectory(const std::string& path) override {
        ++calls;
        return posix_->RemoveDirectory(path);
    }
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        ++calls;
        return posix_->ResolveLinks(path, resolved);
    }
    int LinkStatus(const std::string& path, fsys::FileStatus& status, bool& isLink) override {
        ++calls;
        return posix_->LinkStatus(path, status, isLink);
    }

    int Listings(const std::string& folder) {
        const std::lock_guard guard(lock_);
        // Uses find rather than operator[], so asking about an unlisted folder answers 0 without
        // adding an entry.
        const auto it = listings_.find(WithoutTrailingSeparator(folder));
        return it == listings_.end() ? 0 : it->second;
    }

  private:
    // Brings the spellings of one folder to one key: "/a/b//" becomes "/a/b". The size check keeps
    // "/" itself and stops an empty path from reaching back().
    static std::string WithoutTrailingSeparator(std::string path) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    }

    const std::shared_ptr<fsys::IFileSystem> posix_ = fsys::MakePosixFileSystem();
    std::mutex lock_;
    std::string denied_;
    std::string deniedSearch_;
    std::map<std::string, int> listings_;
};

ScriptedFileSystem::ScriptedFileSystem() : backend_(std::make_shared<Backend>()) {
    fsys::SetFileSystem(backend_);
}

ScriptedFileSystem::~ScriptedFileSystem() {
    // Goes back to the default backend, not to one installed before this object, so nested
    // instances do not restore each other.
    fsys::ResetFileSystem();
}

void ScriptedFileSystem::SetListingThrows(bool throws) {
    backend_->listingThrows = throws;
}

void ScriptedFileSystem::DenyReadAccess(std::string path) {
    backend_->Deny(std::move(path));
}

void ScriptedFileSystem::DenySearchAccess(std::string folder) {
    backend_->DenySearch(std::move(folder));
}

int ScriptedFileSystem::CallCount() const {
    return backend_->calls;
}

int ScriptedFileSystem::ListingCount(const std::string& folder) const {
    return backend_->Listings(folder);
}

}  // namespace vyrtest
