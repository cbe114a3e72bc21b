#pragma once
// Vyr::TethraBase: the base of the providers that show the inside of
// projects read over the live link (a host-editor project, a
// compositing-application project, one bin of either).
//
// It lists a project's top level, or one bin given by its item path (see
// live_link_rows.h), with six columns; draws each row's kind (IconType, the
// row's state) as a theme image; watches the project file's folder; and
// answers the constant queries of the project-item interface. Subclasses
// add CanProvideFor, GetIdentification, GetUIString, IsSelectable and
// GetProjectItems, and no fields.
//
// Threads and blocking:
//  - GetContent runs on its caller's thread (a request worker) and blocks it
//    until the live link has delivered the whole level, the request is
//    aborted or the process starts shutting down (oxucore::threads::
//    PeerWait); there is no time limit otherwise. Two listings may run at once,
//    each with its own reader; the one that finishes last stays the current
//    reader, kept (with the progress callback it installed) until the next
//    listing, StopMonitoringPath or the provider's end.
//  - The live link reports progress on its own threads through
//    OnServerProgress, which calls the browser's progress callback under the
//    Provider lock; a report that comes after the provider's end (from a
//    read whose listing gave up) reaches nothing.
//  - The reader lock guards only the current-reader pointer and is never
//    held while waiting.
// Exceptions of the live link pass to the caller of GetContent.

#include <memory>
#include <string>
#include <vector>

#include "framework/export.h"
#include "framework/project_item_provider_interface.h"
#include "framework/provider.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/peer_wait.h"
#include "platform/oxucore/recursive_mutex.h"
#include "platform/tethra/live_link.h"
#include "providers/projects/livelink/icon_type.h"
#include "providers/projects/livelink/source_node.h"

namespace Vyr {

class VYR_EXPORT TethraBase : public Provider, public ProjectItemProviderInterface {
  public:
    using ServerCallback = SourceNode::ServerCallback;
    using GetServerFunction = SourceNode::GetServerFunction;

    TethraBase();
    ~TethraBase() override;

    // The state and the wanted fields are ignored (every row carries all its
    // fields); the request is only asked whether it was aborted. A path that
    // is neither an item path nor a valid absolute path, and an item path
    // whose tail is no GUID of a bin, list nothing without contacting the
    // live link; a failed connection lists nothing without further contact.
    // An aborted or shut-down listing ends at once with nothing.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    bool IsDefaultDirectoryAssetProvider() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The theme image of the state's IconType (none for another state); a
    // width or height of 0 draws at 48 by 48. A sequence is drawn as
    // "Sequence" in a host-editor project (by the container path or the
    // project of the item path it is), as "KineCompositions" otherwise.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsProjectBasedProvider() const override;
    bool PathHasAccessPermission(const Path_t& path) const override;
    bool ShouldMonitorPath(const UTF16String& path) const override;
    // Whether `candidate` is the folder of `path` (see
    // MonitoredDirectoryForPath), with or without a trailing separator; a
    // folder below or above it does not count.
    bool IsCurrentOrDescendentDirectory(const UTF16String& path,
                                        const UTF16String& candidate) const override;
    // Watch, or stop watching, the folder of the project file (not
    // recursive, no file changes). Stopping also drops the current reader.
    void MonitorPath(const UTF16String& path, const any_value_t& state) const override;
    void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const override;

    // The project-item interface's constant answers.
    int UnsupportedProjectItemOperation() override;
    // False for a bin's item path; else false for sequences and multi-camera
    // sequences, true for everything else (a state that is no IconType too).
    bool IsClipItem(const UTF16String& path, const any_value_t& state) override;
    bool HasProjectItemCapability1() override;
    bool HasProjectItemCapability2() override;
    bool HasProjectItemCapability3() override;

    // Connects to the live-link server of the application whose project
    // `projectPath` is (the host editor's for ".stvproj", else the
    // compositing application's). Fills both out-parameters, or leaves both
    // empty when the server cannot be made. Blocks until the live link
    // answers or a shut-down begins (leaving both empty then), without a
    // time limit. `getServer` connects that server when called, passing its
    // callback to the live link (the file is not used).
    static void ConnectToServer(const UTF16String& projectPath,
                                std::shared_ptr<tethra::ServerInfo>& server,
                                GetServerFunction& getServer);
    // The same as one of the waits of a job: both stay empty when `wait`
    // ends early.
    static void ConnectToServer(const UTF16String& projectPath,
                                std::shared_ptr<tethra::ServerInfo>& server,
                                GetServerFunction& getServer, oxucore::threads::PeerWait& wait);
    // The project path of the first path that has one (the text between the
    // first '@' and the last '/'), and the GUID of every path that ends in a
    // parsable GUID, in order. Only adds to the out-parameters.
    static void ParseSourcePaths(const std::vector<UTF16String>& paths, UTF16String& projectPath,
                                 std::vector<oxucore::utility::Guid>& guids);
    // The kind word of an item path (after "TtSource://", up to the first
    // '@' or the end) is "Bin".
    static bool IsBinSourcePath(const Path_t& path);
    // The text between the first '@' and the last '/' (empty when there is
    // no such text), and the GUID after the last '/' (null when it does not
    // parse).
    static UTF16String ProjectPathFromSourcePath(const Path_t& path);
    static oxucore::utility::Guid ContainerIdFromSourcePath(const Path_t& path);

    // The folder watched for a listed path: that of the project file.
    UTF16String MonitoredDirectoryForPath(const UTF16String& path) const;
    // The progress callback handed to the live link: the key's localised
    // text with "^0", "^1", ... replaced by the arguments, passed on to
    // NotifyGetContentProgress. Runs on live-link threads.
    void OnServerProgress(const std::string& key, double progress,
                          const std::vector<UTF16String>& arguments) const;

  private:
    // The server-created callbacks of ConnectToServer, on a live-link
    // thread: keep a created server and its connect function, then open the
    // gate whatever came.
    static void OnKineServerCreated(tethra::ConnectionStatus status,
                                    std::shared_ptr<tethra::KineServer> created,
                                    std::shared_ptr<tethra::ServerInfo>& server,
                                    GetServerFunction& getServer,
                                    std::shared_ptr<oxucore::threads::Gate> gate);
    static void OnStravoServerCreated(tethra::ConnectionStatus status,
                                      std::shared_ptr<tethra::StravoServer> created,
                                      std::shared_ptr<tethra::ServerInfo>& server,
                                      GetServerFunction& getServer,
                                      std::shared_ptr<oxucore::threads::Gate> gate);

    // What the live link's progress calls reach: this provider while it
    // lives. A late call, from a read whose listing gave up, finds nothing.
    struct ProgressRelay;
    const std::shared_ptr<ProgressRelay> progressRelay_;
    mutable oxucore::threads::RecursiveMutex readerLock_;
    mutable std::shared_ptr<SourceNode> reader_;
};

}  // namespace Vyr
