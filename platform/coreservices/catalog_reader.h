#pragma once
// The File Manager's bulk catalogue read: a folder is opened once and read in
// batches, each entry's name together with the parts of its catalogue record
// that the caller's bitmap asks for.
//
// On Linux a batch is getdents64 for the names and, per entry, one statx
// asking only for what the bitmap needs (none at all when the bitmap needs
// nothing but names). Entries are never followed (a link is reported as a
// link), never trigger an automount and are never opened, except a folder
// whose valence was asked for (opened as a folder only, without blocking).
// FIFOs, sockets and devices are therefore safe to list.
//
// The calls block on the disk; they may run on any thread, one thread per
// iterator at a time. They go to one process-wide backend, which a test may
// replace to script batches, and put back (platform/testing/service_hooks.h).

#include <memory>
#include <string>

#include "platform/coreservices/catalog_info.h"

namespace CoreServices {

// A resolved folder or file. Ours holds the path the caller made it from.
struct FSRef {
    std::string path;
};

// One open flat iteration over a folder.
class CatalogIterator {
  public:
    virtual ~CatalogIterator() = default;
    // Reads up to maxObjects entries, in directory order, into names[] and
    // (the parts in whichInfo) catalogInfos[]; *actualObjects tells how many.
    // Answers noErr, errFSNoMoreItems with the last entries, afpAccessDenied,
    // or another error after the *actualObjects entries read before it.
    // *containerChanged is set when the folder changed since the iteration
    // was opened; its entries may then be incomplete or repeated.
    virtual OSErr GetBulk(ItemCount maxObjects, ItemCount* actualObjects, bool* containerChanged,
                          FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos,
                          HFSUniStr255* names) = 0;
};

using FSIterator = std::unique_ptr<CatalogIterator>;

// What a process-wide backend implements; the contracts are the File
// Manager calls' below.
class CatalogBackend {
  public:
    virtual ~CatalogBackend() = default;
    virtual OSErr MakeRef(const std::string& path, FSRef* ref, bool* isDirectory) = 0;
    virtual OSErr OpenIterator(const FSRef& ref, FSIterator* iterator) = 0;
};

constexpr uint32_t kFSIterateFlat = 0;

// Resolves a path (following links, as a path given by a user is followed)
// and says whether it names a folder. fnfErr when nothing is there.
OSErr FSPathMakeRef(const std::string& path, FSRef* ref, bool* isDirectory);
// Opens a flat iteration over the folder; the iterator is empty on failure.
OSErr FSOpenIterator(const FSRef& ref, uint32_t flags, FSIterator* iterator);
// The refs and specs of the host's call are never asked for, so they are not
// offered here.
OSErr FSGetCatalogInfoBulk(FSIterator& iterator, ItemCount maxObjects, ItemCount* actualObjects,
                           bool* containerChanged, FSCatalogInfoBitmap whichInfo,
                           FSCatalogInfo* catalogInfos, HFSUniStr255* names);
void FSCloseIterator(FSIterator& iterator);

// The backend over the real file system.
std::shared_ptr<CatalogBackend> LinuxCatalogBackend();

}  // namespace CoreServices
