#pragma once
// tethra::LiveLinkService: the peer side of the live link, standing in for
// the host editor's and the compositing application's project services.
//
// It holds projects (ProjectContents) by the full path of their file, each
// served by one application's server, and answers the requests of
// live_link.h from them on threads of its own (kept apart from the host's
// executors, whose workers block while they wait for the answers). Tests
// fill it, choose how each kind of request is answered, hold answers back
// and count the requests made.
//
// Process-wide: GetLiveLinkService answers the current service, made with
// default threads on first use; SetLiveLinkService replaces it (a null one
// drops it, and the next use makes a fresh one). A service that goes away answers the
// requests already queued, then joins its threads; a request that reaches a
// server or project whose service is gone is answered at once, on the asking
// thread, with kConnectionStatus_Failed and nothing.
//
// Every call is safe from any thread, also while reads are under way.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/tethra/live_link.h"

namespace tethra {

// One project as its application holds it: bins by GUID, each with its
// children in order (the null GUID is the top level, made with the project),
// and sources by GUID.
class ProjectContents {
  public:
    explicit ProjectContents(UTF16String topLevelName);

    // Adds a new bin (kind kItemKind_Bin or kItemKind_SmartBin) as the last
    // child of `parent` and answers its GUID. Throws std::invalid_argument
    // when `parent` is no bin of this project.
    oxucore::utility::Guid AddBin(const oxucore::utility::Guid& parent, const UTF16String& name,
                                  uint32_t kind = kItemKind_Bin);
    // Adds a new source named by its information as the last child of
    // `parent` and answers its GUID.
    oxucore::utility::Guid AddSource(const oxucore::utility::Guid& parent, const SourceInfo& info);
    // Adds a child as given, for trees a well-behaved peer would not send:
    // a bin inside itself, one GUID twice, a child whose GUID names nothing.
    void AddItem(const oxucore::utility::Guid& parent, const ItemInfo& item);

    // Snapshots; null or nothing when the GUID names no bin or source.
    std::shared_ptr<Container> FindContainer(const oxucore::utility::Guid& guid) const;
    std::optional<SourceInfo> FindSource(const oxucore::utility::Guid& guid) const;
    // The bin or source `guid` names, as its container would list it.
    std::optional<ItemInfo> FindItem(const oxucore::utility::Guid& guid) const;

  private:
    struct Bin {
        UTF16String name;
        uint32_t kind = kItemKind_Bin;
        std::vector<ItemInfo> children;
    };
    Bin& BinOf(const oxucore::utility::Guid& parent);

    mutable std::mutex mutex_;
    std::map<oxucore::utility::Guid, Bin> bins_;
    std::map<oxucore::utility::Guid, SourceInfo> sources_;
};

class LiveLinkService {
  public:
    enum Application : int { kStravo = 0, kKinetra = 1 };
    enum class Step : size_t {
        kCreateServer,
        kConnect,
        kOpenProject,
        kGetContainer,
        kGetSource,
        kGetProjectItems,
        kCount
    };
    // How requests of one step are answered.
    enum class Answer {
        kDeliver,         // status OK (0) with what was asked for, or nothing if absent
        kFail,            // failure status with nothing (creation: status 1)
        kNothing,         // status OK with nothing
        kFailWithResult,  // failure status, but with what was asked for
    };
    struct ProgressReport {
        std::string key;
        double progress = 0;
        std::vector<UTF16String> arguments;
    };

    static constexpr int kDefaultThreads = 4;

    // `threads` answering threads (at least one).
    static std::shared_ptr<LiveLinkService> Create(int threads = kDefaultThreads);
    ~LiveLinkService();
    LiveLinkService(const LiveLinkService&) = delete;
    LiveLinkService& operator=(const LiveLinkService&) = delete;

    // Adds (or replaces) the project whose file is `projectPath`, served by
    // `application`'s server only. Its top level is named after the file.
    std::shared_ptr<ProjectContents> AddProject(const UTF16String& projectPath,
                                                Application application = kStravo);
    std::shared_ptr<ProjectContents> FindProject(const UTF16String& projectPath,
                                                 Application application) const;
    void SetAnswer(Step step, Answer answer);
    // Reported in order, on the server's progress callback, by every
    // OpenProject before it is answered.
    void SetProgressReports(std::vector<ProgressReport> reports);
    // While held, no answer is given; released, the queued answers go out.
    void HoldAnswers();
    // Holds only the answers of `step` (the earlier steps of a read are
    // answered, so that it stops there), until ReleaseAnswers.
    void HoldAnswers(Step step);
    void ReleaseAnswers();

    // The live link's media library, on the calling thread: the items of
    // the project at `projectPath` (of either application) that `guids`
    // name, in the order asked, GUIDs naming nothing left out. Answers 0, or
    // 1 when no project is served there.
    int32_t GetProjectItems(const UTF16String& projectPath,
                            const std::vector<oxucore::utility::Guid>& guids,
                            std::vector<ItemInfo>& found);

    uint32_t RequestCount(Step step) const;
    // The connection types of the creation and connect requests, in order.
    std::vector<int32_t> ConnectionTypes() const;

    // For the request classes of live_link.h: counts a request and answers
    // how it is to be answered; the progress reports; queues an answer for
    // a live-link thread.
    Answer Record(Step step, int32_t connectionType = 0);
    std::vector<ProgressReport> ProgressReports() const;
    void Post(Step step, std::function<void()> task);

  private:
    // The answers waiting to go out, shared with the answering threads: the
    // last holder of the service may let go inside an answer, and that
    // thread goes on with the queue after the service is gone.
    struct AnswerQueue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::pair<Step, std::function<void()>>> answers;
        bool held = false;
        std::array<bool, size_t(Step::kCount)> heldSteps{};
        bool stopping = false;
        // The oldest queued answer that may go out now, or the end.
        std::deque<std::pair<Step, std::function<void()>>>::iterator Next();
    };

    explicit LiveLinkService(int threads);
    static void Work(const std::shared_ptr<AnswerQueue>& queue);

    const std::shared_ptr<AnswerQueue> queue_ = std::make_shared<AnswerQueue>();
    mutable std::mutex mutex_;
    std::map<std::pair<int, UTF16String>, std::shared_ptr<ProjectContents>> projects_;
    std::array<Answer, size_t(Step::kCount)> answers_{};
    std::array<uint32_t, size_t(Step::kCount)> counts_{};
    std::vector<int32_t> connectionTypes_;
    std::vector<ProgressReport> progressReports_;
    std::vector<std::thread> threads_;
};

// The current service (made on first use).
std::shared_ptr<LiveLinkService> GetLiveLinkService();
// Makes `service` current and answers the one it replaces.
std::shared_ptr<LiveLinkService> SetLiveLinkService(std::shared_ptr<LiveLinkService> service);

}  // namespace tethra
