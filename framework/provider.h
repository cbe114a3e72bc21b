#pragma once
// Vyr::Provider: the abstract base of every provider.
//
// The framework scores a path with CanProvideFor, lists it with GetContent,
// asks for its columns, thumbnails, access and monitoring through this class
// only; the host reaches it through ProviderWrapper, which converts between
// the UTF16String of the exported boundary and the UTF-8 Path_t used here.
//
// Threads: the UI thread (menus, monitoring, favourites), the request workers
// (content, thumbnails, scores) and, for progress, the live link's threads all
// reach one provider at once; an override must be safe for that.
//  - The provider lock is recursive and guards the two callbacks only. A
//    callback runs with it held: it may notify the same provider again but
//    must not wait for another thread that needs the lock.
//  - The managed paths (the favourites) have a lock of their own, so that a
//    listing on a worker never reads them while another thread changes them.
//    GetProviderManagedPaths hands out a copy.
//
// Failures. A provider reports a failure by throwing (the host's file
// exceptions, the XMP toolkit's errors, bad value casts, std::exception)
// and need not catch to protect the framework; the wrapper passes the
// exception on unchanged. What becomes of it is fixed by the call:
//  - GetContent, GetThumbnail and GetHasPossibleDirectoryContent inside a
//    request: the request traces it and answers kResultFailed with an empty
//    payload (a thumbnail request still carries the badges it found).
//    Called directly, as the file list for copying does, it reaches that
//    caller.
//  - CanProvideFor during a choice of providers (ProviderHost's provider
//    list and the walk behind the registry requests, and any host that shows
//    the choice, such as vyr-browse): the exception ends the whole choice and
//    passes to the caller; a registry request then answers kResultFailed. No
//    claim is dropped quietly, so every host sees the same choice.
//  - CanProvideFor and the yes/no questions (IsProjectBasedProvider,
//    IsCloudStorageProvider, IsUserLoggedIn, Login) inside the registry's
//    yes/no queries: traced, and the query answers its fixed value.
//    HasProvider answers false when the directory or IsProjectBasedProvider
//    fails and true when a claim fails (a provider that fails while scoring
//    counts as a claimant); HasProjectBasedProvider and
//    HasCloudStorageProvider answer false; IsUserLoggedInToCloudStorage
//    answers true; LoginToCloudStorage does nothing more. The two policies
//    differ on purpose: a choice must not hide a broken provider, while a
//    yes/no query has an answer that keeps the browser usable.
//  - The favourites calls (ModifyFavorites, GetFavorites): it passes to the
//    caller.
// A provider catches only where a failure has a documented fallback of its
// own (a claim that scores 0 on a file exception, metadata that leaves a
// column empty), and traces what it swallows.
//
// Aborts. GetContent and GetThumbnail poll IsRequestAborted(request) (null
// for a direct call: never aborted), or an abort test made by
// MakeAbortTest(request) for the helpers they call: a listing polls before
// each entry, or before each batch and each entry of it where it reads the
// disk in batches; drawing polls between its steps. After an abort the call
// may return at once with what it has; the request empties the payload and
// answers kResultAborted (a frame drawn before the abort was seen stays). A
// listing that does not poll runs to its end and the request reports the
// abort afterwards. CanProvideFor gets an abort function that may be empty
// (test it before calling it); a claim cut short by it may answer 0, which
// then says nothing about the path.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "framework/export.h"
#include "framework/provider_types.h"
#include "platform/oxucore/recursive_mutex.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

// The host's pixel buffer record (platform/framewick/kpix.h); providers
// answer thumbnails as handles to it.
struct Kpix;

namespace Vyr {

class DirectoryContents;
class ProviderRequest;

class VYR_EXPORT Provider {
  public:
    // UTF-8 path (or item key) of the calls that list, score, describe, draw
    // and check access.
    using Path_t = ProviderPath;
    // One listed item: UTF-8 field name to value.
    using Value_t = ProviderValue;
    // A listing as providers produce it: item key to item. (Vyr::ContentMap
    // is the boundary's form.)
    using ContentMap = ProviderContentMap;

    using ProgressCallback = std::function<void(const UTF16String& path, const double& progress)>;
    using UnavailableCallback = std::function<void(const UTF16String& path)>;

    // The value of size columns: a byte count, compared by count only.
    class VYR_EXPORT ByteSize_t {
      public:
        ByteSize_t() = default;
        explicit ByteSize_t(uint64_t count) : byteCount(count) {}
        virtual ~ByteSize_t() = default;

        bool operator==(const ByteSize_t& other) const { return byteCount == other.byteCount; }
        bool operator!=(const ByteSize_t& other) const { return !(*this == other); }

        uint64_t byteCount = 0;
    };

    Provider();
    virtual ~Provider() = 0;
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    // Lists `path`, filling the wanted fields of each item; keys are the
    // provider's own item keys. Blocks the calling worker; failures and
    // aborts as the file's head says.
    virtual ContentMap GetContent(const Path_t& path, const any_value_t& state,
                                  const std::set<std::string>& wantedFields,
                                  ProviderRequest* request) const = 0;
    // Items the provider offers beside its listings. Default: none.
    virtual ContentMap GetProviderLibraryItems() const;
    // Whether `path` may hold anything worth opening. Default: true.
    virtual bool GetHasPossibleDirectoryContent(const Path_t& path, const any_value_t& state) const;
    // The field keys the provider can fill.
    virtual std::set<std::string> GetFieldList() const = 0;
    // The fields shown by default, in display order.
    virtual std::vector<std::string> GetDefaultFieldList() const = 0;
    // Field key to the localisation key of its label (the caller looks it up).
    virtual std::map<std::string, std::string> GetFieldLabelList() const = 0;
    // 0 = not mine, 30 = an ordinary directory, 40 = mine with reservations,
    // 100 = mine. `contents` is shared by every provider asked about the same
    // path. `abort` may be empty (the file's head: failures and aborts).
    virtual int CanProvideFor(const Path_t& path, const any_value_t& state,
                              DirectoryContents& contents,
                              const boost::function<bool()>& abort) const = 0;
    // Default: false.
    virtual bool IsDefaultDirectoryAssetProvider() const;
    // "com.vornic.Stravo." followed by the class name.
    virtual std::string GetIdentification() const = 0;
    // The localised display name, UTF-8.
    virtual std::string GetUIString() const = 0;
    virtual unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const = 0;
    // A new pixel buffer for the item (its key as GetContent made it, with
    // the listed folder as container), or null. The caller owns the result.
    virtual Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                const any_value_t& state, unsigned width, unsigned height,
                                ProviderRequest* request) const = 0;
    virtual bool ShouldCheckFilter() const = 0;
    virtual bool IsSelectable() const = 0;
    // Default: false.
    virtual bool IsProjectBasedProvider() const;
    // Default: false.
    virtual bool IsRestrictedToMediaOnlyViews() const;
    // Default: true for exactly "volumes:" and for cloud-storage providers,
    // else whether the file system grants read access.
    virtual bool PathHasAccessPermission(const Path_t& path) const;
    // Default: false for the virtual roots that list volumes, servers,
    // network volumes, favourites and cloud-sync folders; true otherwise.
    virtual bool ShouldMonitorPath(const UTF16String& path) const;
    // Whether `candidate` is `directory` or lies below it. Default: equal
    // texts; for two paths on disk, whole-component containment. A family
    // whose paths are not folders (the cloud libraries) answers its own.
    virtual bool IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                                const UTF16String& candidate) const;
    // Default: asks the host's directory-change monitor to watch (or stop
    // watching) the path when ShouldMonitorPath allows it.
    virtual void MonitorPath(const UTF16String& path, const any_value_t& state) const;
    virtual void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const;
    // The managed-path set (ordered by code units, no duplicates).
    virtual void AddProviderManagedPaths(const std::vector<UTF16String>& paths);
    virtual void RemoveProviderManagedPaths(const std::vector<UTF16String>& paths);
    // Inserts a copy of the set, in set order, in front of what `out` holds.
    virtual void GetProviderManagedPaths(std::vector<UTF16String>& out) const;
    // Replace the stored callback (null for none) under the provider lock.
    virtual void SetGetContentProgressCallback(const std::shared_ptr<ProgressCallback>& callback);
    virtual void SetGetContentUnavailableCallback(
        const std::shared_ptr<UnavailableCallback>& callback);
    // Defaults: false, false, and nothing.
    virtual bool IsCloudStorageProvider() const;
    virtual bool IsUserLoggedIn() const;
    virtual void Login() const;

    // Appends the badge names of one listed item (thumbnail_badges.h); the
    // thumbnail request asks for them for every item, whatever became of the
    // drawing. Any thread; blocks while it reads what the badges depend on.
    // Default: the template-package rule (GetTemplatePackageBadges), since a
    // package can lie in any folder; a family whose items carry badges of
    // their own answers them here.
    virtual void GetThumbnailBadges(const UTF16String& containerPath, const UTF16String& itemKey,
                                    std::vector<UTF8String>& badges) const;

    // Call the stored callback, if any, on the calling thread with the
    // provider lock held. A stored empty function throws
    // std::bad_function_call (the lock is released on the way out).
    void NotifyGetContentProgress(const UTF16String& path, const double& progress) const;
    void NotifyGetContentUnavailable(const UTF16String& path) const;

  private:
    std::set<UTF16String> managedPaths_;
    mutable std::mutex managedPathsLock_;
    std::shared_ptr<ProgressCallback> progressCallback_;
    std::shared_ptr<UnavailableCallback> unavailableCallback_;
    mutable oxucore::threads::RecursiveMutex lock_;
};

}  // namespace Vyr

VYR_VALUE_TYPE_NAME(Vyr::Provider::ByteSize_t, "ByteSize_t:Provider:Vyr");
