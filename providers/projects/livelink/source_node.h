#pragma once
// Vyr::SourceNode: reads one level of a project over the live link (its top
// level or the inside of one bin) into the caller's listing, and opens the
// caller's gate when the level is complete or cannot be read.
//
// The read is a chain of live-link requests (server, project, container,
// then one source per item that is not a bin, all sent before the first
// answer is awaited); every answer comes on a live-link thread, several may
// come at once. Every path through the chain ends by opening the gate, once.
// The reader writes the result map, under its own mutex, only before it
// opens the gate; from then on the map is the caller's again, to read
// without a lock.
//
// Answers that come after the gate opened (a live link that answers twice),
// or after the caller abandoned the read, are dropped.
//
// Hold it by shared pointer: each request holds the reader until its answer
// has run, so the reader outlives every request it made. Its destruction
// removes the progress callback it installed on its server, so that the live
// link stops calling into the provider through it.
//
// The peer is untrusted: a level of more than kMaxLevelItems children is
// read up to that many, and extras it cannot read tell nothing (see
// live_link_rows.h).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/provider_types.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/recursive_mutex.h"
#include "platform/tethra/live_link.h"

namespace Vyr {

class SourceNode : public std::enable_shared_from_this<SourceNode> {
  public:
    using ServerCallback =
        std::function<void(tethra::ConnectionStatus, std::shared_ptr<tethra::Server>)>;
    // Asks the live link for a connected server; the file is the project's.
    using GetServerFunction =
        std::function<void(ServerCallback, const oxucore::filesupport::File&)>;

    static constexpr size_t kMaxLevelItems = 100000;

    // Closes `gate`. `result` must stay valid until the gate is open.
    SourceNode(GetServerFunction getServer, tethra::ProgressCallback progress,
               std::shared_ptr<oxucore::threads::Gate> gate, ProviderContentMap* result);
    virtual ~SourceNode();
    SourceNode(const SourceNode&) = delete;
    SourceNode& operator=(const SourceNode&) = delete;

    // Starts the read of the container `containerGuid` (the null GUID for
    // the top level) of the project file `projectFile`; returns at once.
    // Throws boost::bad_function_call for an empty get-server function.
    void Open(const oxucore::filesupport::File& projectFile,
              const oxucore::utility::Guid& containerGuid);
    // For a caller that stops waiting before the gate opened: from its
    // return on, nothing reaches the result map or the progress function,
    // and the read asks the live link for nothing more. Any thread.
    void Abandon();

  private:
    void OnServer(const oxucore::filesupport::File& projectFile, tethra::ConnectionStatus status,
                  std::shared_ptr<tethra::Server> server);
    void OnProject(tethra::ConnectionStatus status, std::shared_ptr<tethra::Project> project);
    void OnContainer(tethra::ConnectionStatus status, std::shared_ptr<tethra::Container> container);
    void OnSource(tethra::ConnectionStatus status, std::shared_ptr<tethra::Source> source,
                  std::shared_ptr<tethra::ItemInfo> item);
    void RequestSource(const tethra::ItemInfo& item);
    // Stores a row unless the read is finished.
    void Store(const std::string& key, ProviderValue row);
    // Whether the read is finished or abandoned.
    bool Stopped();
    // Counts one pending request done; the last finishes the read.
    void Done();
    // Lets go of the result map and opens the gate.
    void Finish();

    std::shared_ptr<tethra::Server> server_;
    std::shared_ptr<tethra::Project> project_;
    GetServerFunction getServer_;
    tethra::ProgressCallback progress_;
    std::shared_ptr<oxucore::threads::Gate> gate_;
    ProviderContentMap* result_;
    oxucore::threads::RecursiveMutex mutex_;
    std::atomic<uint32_t> pending_{0};
    oxucore::utility::Guid containerGuid_;
    bool hostEditorProject_ = false;
};

}  // namespace Vyr
