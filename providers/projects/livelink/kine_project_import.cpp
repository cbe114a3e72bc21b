#include "providers/projects/livelink/kine_project_import.h"

#include <memory>

#include "framework/result_codes.h"
#include "framework/valid_absolute_path.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/peer_wait.h"
#include "platform/oxumediatypes/media_time_text.h"
#include "platform/tethra/live_link.h"
#include "platform/tethra/tethra_media.h"
#include "providers/projects/livelink/kine_clip_item.h"
#include "providers/projects/livelink/kine_item_import.h"
#include "providers/projects/livelink/tethra_base.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;

namespace {

// The answer of one live-link request: its gate and what it delivered. The
// waiting import and the completion share it, so that either may finish first.
template <class T>
struct Reply {
    oxucore::threads::Gate gate;
    std::shared_ptr<T> result;
};

template <class T>
void StoreAndOpenGate(tethra::ConnectionStatus status, std::shared_ptr<T> result,
                      const std::shared_ptr<Reply<T>>& reply) {
    if (status != tethra::kConnectionStatus_Failed) reply->result = std::move(result);
    reply->gate.Open();
}

// No limit: the live link answers every request exactly once. Nothing when
// the wait ends early (a shut-down); the answer may still come, into the
// reply alone.
template <class T>
std::shared_ptr<T> WaitFor(const std::shared_ptr<Reply<T>>& reply,
                           oxucore::threads::PeerWait& wait) {
    if (!wait.PassThrough(reply->gate)) return nullptr;
    return reply->result;
}

// Makes the request `ask` with a completion that stores its answer, and
// waits for it.
template <class T, class Ask>
std::shared_ptr<T> Await(Ask&& ask, oxucore::threads::PeerWait& wait) {
    auto reply = std::make_shared<Reply<T>>();
    ask([reply](tethra::ConnectionStatus status, std::shared_ptr<T> result) {
        StoreAndOpenGate(status, std::move(result), reply);
    });
    return WaitFor(reply, wait);
}

// The connected server and the project opened on it; the server stays with
// the project for as long as the import reads it.
struct OpenedProject {
    std::shared_ptr<tethra::Server> server;
    std::shared_ptr<tethra::Project> project;
};

void OnServerReadyOpenProject(const oxucore::filesupport::File& file,
                              tethra::ConnectionStatus status,
                              std::shared_ptr<tethra::Server> server,
                              const std::shared_ptr<Reply<OpenedProject>>& reply) {
    if (status == tethra::kConnectionStatus_Failed || !server) {
        reply->gate.Open();
        return;
    }
    server->OpenProject(
        [server, reply](tethra::ConnectionStatus projectStatus,
                        std::shared_ptr<tethra::Project> project) {
            std::shared_ptr<OpenedProject> opened;
            if (project) opened = std::make_shared<OpenedProject>(OpenedProject{server, project});
            StoreAndOpenGate(projectStatus, std::move(opened), reply);
        },
        file);
}

std::shared_ptr<OpenedProject> OpenProject(const TethraBase::GetServerFunction& getServer,
                                           const oxucore::filesupport::File& file,
                                           oxucore::threads::PeerWait& wait) {
    auto reply = std::make_shared<Reply<OpenedProject>>();
    getServer(
        [file, reply](tethra::ConnectionStatus status, std::shared_ptr<tethra::Server> server) {
            OnServerReadyOpenProject(file, status, std::move(server), reply);
        },
        file);
    return WaitFor(reply, wait);
}

// The project as the import reads it, one live-link request at a time.
class LiveLinkKineProject : public KineProjectSource {
  public:
    LiveLinkKineProject(UTF16String projectPath, std::shared_ptr<tethra::Project> project,
                        oxucore::threads::PeerWait& wait)
        : projectPath_(std::move(projectPath)), project_(std::move(project)), wait_(wait) {}

    std::shared_ptr<tethra::Container> GetContainer(const Guid& id) override {
        return Await<tethra::Container>(
            [&](auto store) { project_->GetContainer(std::move(store), id); }, wait_);
    }

    InterfaceRef<HK::IProjectItem> CreateClipItem(const Guid& id) override {
        auto source = Await<tethra::Source>(
            [&](auto store) { project_->GetSource(std::move(store), id); }, wait_);
        if (!source) return nullptr;
        const QM::BinaryData settings = TethraMedia::SourceIDToPrefs(id);
        return MakeKineClipItem(projectPath_, settings,
                                oxumediatypes::GetTimeDisplayForFrameRate(
                                    source->GetFrameRate(), true, true,
                                    oxumediatypes::kTimeDisplay_2997DropTimecode, false));
    }

  private:
    UTF16String projectPath_;
    std::shared_ptr<tethra::Project> project_;
    oxucore::threads::PeerWait& wait_;
};

}  // namespace

std::int32_t ImportKineProjectItems(const std::vector<UTF16String>& paths, bool,
                                    std::vector<InterfaceRef<HK::IProjectItem>>& out) {
    UTF16String projectPath;
    std::vector<Guid> ids;
    TethraBase::ParseSourcePaths(paths, projectPath, ids);
    if (ids.empty()) return paths.empty() ? kResultSuccess : kResultFailed;
    if (!IsValidAbsolutePath(oxucore::string::UTF16to8(projectPath))) return kResultFailed;

    // Once a shut-down has cut one wait short, every later request is
    // answered with nothing at once.
    oxucore::threads::PeerWait wait;
    std::shared_ptr<tethra::ServerInfo> server;
    TethraBase::GetServerFunction getServer;
    TethraBase::ConnectToServer(projectPath, server, getServer, wait);
    if (!server || !getServer) return kResultFailed;
    const oxucore::filesupport::File file(projectPath);
    const std::shared_ptr<OpenedProject> opened = OpenProject(getServer, file, wait);
    if (!opened) return kResultFailed;

    LiveLinkKineProject project(projectPath, opened->project, wait);
    const std::size_t before = out.size();
    const std::int32_t result = ImportKineItems(project, ids, out);
    // A path without an id failed too; it counts only when nothing came over.
    return ids.size() != paths.size() && out.size() == before ? kResultFailed : result;
}

}  // namespace Vyr
