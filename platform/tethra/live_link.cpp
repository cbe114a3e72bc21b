/*
 * Turns each live-link request into one queued answer. A request locks its weak reference to the
 * service, has Record count it and choose the answer, builds the result on the asking thread, and
 * posts a closure that hands status and result to the callback. Creation takes the current service
 * instead, and from there server, connection and project pass the same service down the chain by
 * weak reference. Objects made from a service that has since been replaced therefore still ask the
 * old one, as long as something holds it.
 */
#include "platform/tethra/live_link.h"

#include "platform/tethra/live_link_service.h"

namespace tethra {
namespace {

using Step = LiveLinkService::Step;
using Answer = LiveLinkService::Answer;

ConnectionStatus StatusOf(Answer answer) {
    // Status and result vary independently: kFailWithResult gives Failed with a result, kNothing
    // gives OK with null.
    return answer == Answer::kFail || answer == Answer::kFailWithResult ? kConnectionStatus_Failed
                                                                        : kConnectionStatus_OK;
}

bool Delivers(Answer answer) {
    return answer == Answer::kDeliver || answer == Answer::kFailWithResult;
}

template <class ServerClass>
void CreateServer(
    const std::function<void(ConnectionStatus, std::shared_ptr<ServerClass>)>& callback,
    int32_t connectionType) {
    const std::shared_ptr<LiveLinkService> service = GetLiveLinkService();
    const Answer answer = service->Record(Step::kCreateServer, connectionType);
    std::shared_ptr<ServerClass> server;
    if (Delivers(answer)) server = std::make_shared<ServerClass>(service);
    service->Post(Step::kCreateServer,
                  [callback, answer, server] { callback(StatusOf(answer), server); });
}

}  // namespace

void Server::SetProgressCallback(ProgressCallback callback) {
    std::lock_guard lock(mutex_);
    progress_ = std::move(callback);
}

ProgressCallback Server::CurrentProgressCallback() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

void Server::OpenProject(ProjectCallback callback, const oxucore::filesupport::File& file) {
    const std::shared_ptr<LiveLinkService> service = service_.lock();
    // Without a service there is no queue to post to, so the callback runs before this call
    // returns.
    if (!service) return callback(kConnectionStatus_Failed, nullptr);
    const Answer answer = service->Record(Step::kOpenProject);
    // Stays null when no such file is served for this application. Under kDeliver that makes the
    // status Failed, whereas GetContainer and GetSource answer an unknown GUID with OK and null.
    // Under kNothing the status is OK even though the project is null.
    std::shared_ptr<Project> project;
    if (Delivers(answer) &&
        service->FindProject(file.FullPath(), LiveLinkService::Application(application_)))
        project = std::make_shared<Project>(service, application_, file);
    // A failure of the open itself: a project the server does not hold.
    const ConnectionStatus status =
        answer == Answer::kDeliver && !project ? kConnectionStatus_Failed : StatusOf(answer);
    // Weak, so that a queued answer does not keep the server alive; once the server is gone the
    // reports are skipped and the completion callback still runs.
    std::weak_ptr<Server> self = weak_from_this();
    service->Post(Step::kOpenProject,
                  [callback, status, project, self, reports = service->ProgressReports()] {
                      // The progress callback is fetched anew for each report, so a replacement
                      // takes effect from the next one. It is called through a copy, outside the
                      // server's mutex, and may therefore call SetProgressCallback itself.
                      for (const LiveLinkService::ProgressReport& report : reports)
                          if (std::shared_ptr<Server> server = self.lock())
                              if (ProgressCallback progress = server->CurrentProgressCallback())
                                  progress(report.key, report.progress, report.arguments);
                      callback(status, project);
                  });
}

void Project::GetContainer(ContainerCallback callback, const oxucore::utility::Guid& guid) const {
    const std::shared_ptr<LiveLinkService> service = service_.lock();
    if (!service) return callback(kConnectionStatus_Failed, nullptr);
    const Answer answer = service->Record(Step::kGetContainer);
    std::shared_ptr<Container> container;
    // The contents are looked up on every request, so a project already open sees what a later
    // AddProject put at the same path.
    if (Delivers(answer))
        if (auto contents =
                service->FindProject(file_.FullPath(), LiveLinkService::Application(application_)))
            container = contents->FindContainer(guid);
    service->Post(Step::kGetContainer,
                  [callback, answer, container] { callback(StatusOf(answer), container); });
}

void Project::GetSource(SourceCallback callback, const oxucore::utility::Guid& guid) const {
    const std::shared_ptr<LiveLinkService> service = service_.lock();
    if (!service) return callback(kConnectionStatus_Failed, nullptr);
    const Answer answer = service->Record(Step::kGetSource);
    std::shared_ptr<Source> source;
    if (Delivers(answer))
        if (auto contents =
                service->FindProject(file_.FullPath(), LiveLinkService::Application(application_)))
            if (std::optional<SourceInfo> info = contents->FindSource(guid))
                source = std::make_shared<Source>(std::move(*info), file_);
    service->Post(Step::kGetSource,
                  [callback, answer, source] { callback(StatusOf(answer), source); });
}

void GenericServer::Connect(ConnectCallback callback, int32_t connectionType) {
    const std::shared_ptr<LiveLinkService> service = service_.lock();
    if (!service) return callback(kConnectionStatus_Failed, nullptr);
    // The connection type is only recorded; it affects neither the answer nor the server made.
    const Answer answer = service->Record(Step::kConnect, connectionType);
    std::shared_ptr<Server> server;
    if (Delivers(answer)) server = std::make_shared<Server>(service, application_);
    service->Post(Step::kConnect,
                  [callback, answer, server] { callback(StatusOf(answer), server); });
}

StravoServer::StravoServer(std::weak_ptr<LiveLinkService> service)
    : GenericServer(std::move(service), LiveLinkService::kStravo) {}

void StravoServer::CreateTethraServer(CreatedCallback callback, int32_t connectionType) {
    CreateServer<StravoServer>(callback, connectionType);
}

KineServer::KineServer(std::weak_ptr<LiveLinkService> service)
    : GenericServer(std::move(service), LiveLinkService::kKinetra) {}

void KineServer::CreateTethraServer(CreatedCallback callback, int32_t connectionType) {
    CreateServer<KineServer>(callback, connectionType);
}

}  // namespace tethra
