#pragma once
// HK::ReadProjectLockFile: the host's project model reports who holds a host
// project open. A project "X.stvproj" is locked while the lock file
// "X.stvlock" lies beside it; the lock file's first line names the holder.
//
// Reading blocks on the disk briefly: at most kMaxLockFileRead bytes of a
// regular file. Anything else, a FIFO included, is never read (opening it
// does not wait) and counts as no lock. Any thread. The lock file object counts its own
// references atomically.

#include <cstddef>

#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace HK {

class IProjectLockFile {
  public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    // A description of the lock for the user, never empty.
    virtual UTF16String GetLockDescription() const = 0;

  protected:
    virtual ~IProjectLockFile() = default;
};

constexpr size_t kMaxLockFileRead = 4096;

// The lock of `projectPath`, or null when it is not locked or its lock file
// cannot be read. The user and machine names are part of the host's call; this
// model does not use them. Never throws.
oxucore::classref::InterfaceRef<IProjectLockFile> ReadProjectLockFile(
    const UTF16String& projectPath, const UTF16String& userName, const UTF16String& machineName);

}  // namespace HK
