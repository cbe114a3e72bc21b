#pragma once
// A file-system backend for tests: it forwards to the POSIX backend, counts
// every call, and fails where the test says. While it lives it is the
// process-wide backend; on destruction the default backend is put back.
// Set the failures before the calls they should meet; the count may be read
// at any time.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/oxucore/file_system.h"

namespace vyrtest {

class ScriptedFileSystem {
  public:
    ScriptedFileSystem();
    ~ScriptedFileSystem();
    ScriptedFileSystem(const ScriptedFileSystem&) = delete;
    ScriptedFileSystem& operator=(const ScriptedFileSystem&) = delete;

    // While true, every folder listing throws std::runtime_error (as a host
    // file exception would).
    void SetListingThrows(bool throws);
    // Read access to exactly this path (bytes as given) is refused (EACCES).
    void DenyReadAccess(std::string path);
    // Search access to exactly this folder is refused (EACCES).
    void DenySearchAccess(std::string folder);
    // Backend calls made since construction.
    int CallCount() const;
    // Listings of the folder at `folder` since construction, however its
    // path was spelt (a trailing separator or not).
    int ListingCount(const std::string& folder) const;

  private:
    class Backend;
    std::shared_ptr<Backend> backend_;
};

}  // namespace vyrtest
