/*
 * Reads one project level as a chain of callbacks: Open asks for a server, OnServer opens the
 * project, OnProject fetches the container, and OnContainer stores bins at once and requests a
 * source for the other items. Each OnSource adds a row to the caller's map. The counter pending_
 * tracks the walk and its open requests, and whoever brings it to zero calls Finish, which lets go
 * of the map and opens the gate. A null result_ is the shared sign that the read is finished or
 * abandoned.
 */
#include "providers/projects/livelink/source_node.h"

#include <mutex>

#include <boost/function/function_base.hpp>

#include "providers/projects/livelink/live_link_rows.h"

namespace Vyr {

using tethra::ConnectionStatus;
using tethra::kConnectionStatus_Failed;

SourceNode::SourceNode(GetServerFunction getServer, tethra::ProgressCallback progress,
                       std::shared_ptr<oxucore::threads::Gate> gate, ProviderContentMap* result)
    : getServer_(std::move(getServer)),
      progress_(std::move(progress)),
      gate_(std::move(gate)),
      result_(result) {
    // Closed before any request can be sent, so a wait on the gate cannot pass on a state left
    // from earlier use.
    gate_->Close();
}

SourceNode::~SourceNode() {
    if (server_) server_->SetProgressCallback({});
}

void SourceNode::Open(const oxucore::filesupport::File& projectFile,
                      const oxucore::utility::Guid& containerGuid) {
    hostEditorProject_ = projectFile.GetExtension(true) == u".stvproj";
    containerGuid_ = containerGuid;
    if (!getServer_) throw boost::bad_function_call();
    // The object must already be owned by a shared pointer here; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    std::shared_ptr<SourceNode> self = shared_from_this();
    getServer_(
        [self, projectFile](ConnectionStatus status, std::shared_ptr<tethra::Server> server) {
            self->OnServer(projectFile, status, std::move(server));
        },
        projectFile);
}

void SourceNode::Abandon() {
    // Store writes under this same mutex, so a row being written is complete before Abandon
    // returns and the caller may destroy the map. The gate is not opened here.
    std::lock_guard lock(mutex_);
    result_ = nullptr;
    progress_ = nullptr;
    if (server_) server_->SetProgressCallback({});
}

bool SourceNode::Stopped() {
    std::lock_guard lock(mutex_);
    return result_ == nullptr;
}

void SourceNode::OnServer(const oxucore::filesupport::File& projectFile, ConnectionStatus status,
                          std::shared_ptr<tethra::Server> server) {
    // No request is counted in pending_ yet, so a failure this early finishes the read directly
    // instead of through Done.
    if (status == kConnectionStatus_Failed || !server) return Finish();
    {
        // Beside Abandon, which removes what is installed here.
        std::lock_guard lock(mutex_);
        if (!result_) return;
        server_ = std::move(server);
        if (progress_) server_->SetProgressCallback(progress_);
    }
    std::shared_ptr<SourceNode> self = shared_from_this();
    server_->OpenProject(
        [self](ConnectionStatus status, std::shared_ptr<tethra::Project> project) {
            self->OnProject(status, std::move(project));
        },
        projectFile);
}

void SourceNode::OnProject(ConnectionStatus status, std::shared_ptr<tethra::Project> project) {
    if (status == kConnectionStatus_Failed) return Finish();
    project_ = std::move(project);
    if (!project_) return Finish();
    if (Stopped()) return;
    std::shared_ptr<SourceNode> self = shared_from_this();
    project_->GetContainer(
        [self](ConnectionStatus status, std::shared_ptr<tethra::Container> container) {
            self->OnContainer(status, std::move(container));
        },
        containerGuid_);
}

namespace {

// Calls `done` on the way out, however the scope is left, so that no failure
// keeps the gate shut.
template <class Done>
struct DoneOnExit {
    Done done;
    ~DoneOnExit() { done(); }
};
// Spelled out for compilers without deduction for aggregates.
template <class Done>
DoneOnExit(Done) -> DoneOnExit<Done>;

}  // namespace

void SourceNode::OnContainer(ConnectionStatus status,
                             std::shared_ptr<tethra::Container> container) {
    // The walk counts as one pending request, so that sources answered
    // while it goes on cannot open the gate before every item was asked for.
    pending_.fetch_add(1);
    DoneOnExit walkDone{[this] { Done(); }};
    // A failed or missing container skips the walk; walkDone then takes the count from 1 to 0 and
    // the gate opens on an empty map.
    if (status != kConnectionStatus_Failed && container && !Stopped()) {
        const UTF16String projectFile = project_->GetFile().FullPath();
        size_t walked = 0;
        for (const tethra::ItemInfo& item : container->GetContainedItems()) {
            // Items 0 to 99999 are handled and the loop breaks at the next one. Items skipped for
            // an empty key count towards the limit too.
            if (walked++ == kMaxLevelItems) break;
            const std::string key = item.guid.AsUTF8String();
            if (key.empty()) continue;
            if (item.kind == tethra::kItemKind_Bin || item.kind == tethra::kItemKind_SmartBin) {
                Store(key, LiveLinkUtils::BinRow(item, projectFile));
            } else {
                RequestSource(item);
            }
        }
    }
}

void SourceNode::RequestSource(const tethra::ItemInfo& item) {
    pending_.fetch_add(1);
    std::shared_ptr<SourceNode> self = shared_from_this();
    try {
        // The item is copied because its answer may come after the container's list is gone.
        auto shared = std::make_shared<tethra::ItemInfo>(item);
        project_->GetSource(
            [self, shared](ConnectionStatus status, std::shared_ptr<tethra::Source> source) {
                self->OnSource(status, std::move(source), shared);
            },
            item.guid);
    } catch (...) {
        // Never answered, so never counted down by an answer.
        Done();
        // Only this request is counted down above; the walk's own count is released by walkDone as
        // the exception leaves OnContainer.
        throw;
    }
}

void SourceNode::OnSource(ConnectionStatus, std::shared_ptr<tethra::Source> source,
                          std::shared_ptr<tethra::ItemInfo> item) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it runs before the lock is released: Done, and perhaps Finish,
    // lock the mutex a second time on this thread, as Store does below. The mutex therefore has to
    // be recursive. An answer without a source adds no row but is still counted down.
    DoneOnExit sourceDone{[this] { Done(); }};
    if (!source) return;
    Store(item->guid.AsUTF8String(),
          LiveLinkUtils::AssetRow(*source, item->guid, hostEditorProject_));
}

void SourceNode::Store(const std::string& key, ProviderValue row) {
    std::lock_guard lock(mutex_);
    if (result_) (*result_)[key] = std::move(row);
}

void SourceNode::Done() {
    // fetch_sub returns the value before the subtraction, so 1 marks the last one. With one bin
    // and two clips the count rises to 3 at most (the walk and two requests), and the third Done
    // finishes, whichever thread it is on.
    if (pending_.fetch_sub(1) == 1) Finish();
}

void SourceNode::Finish() {
    std::lock_guard lock(mutex_);
    // The map is the caller's from now on, and may be gone: an answer a
    // misbehaving live link gives twice, or late, must not reach it.
    result_ = nullptr;
    // Opened only after result_ is cleared, since the waiting caller may read, move or destroy the
    // map as soon as it wakes.
    gate_->Open();
}

}  // namespace Vyr
