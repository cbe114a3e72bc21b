/*
 * Holds the projects and plays the peer's part in a read. Record and FindProject run on the asking
 * thread under the service's mutex, while finished answers go through Post into a separate queue
 * with its own mutex, from which the Work threads take them. The threads share ownership of the
 * queue and never touch the service itself, so they can outlive it. Holding answers only changes
 * what Next may pick, and the destructor lifts the holds so that the queue can drain.
 */
#include "platform/tethra/live_link_service.h"

#include <algorithm>
#include <stdexcept>

#include "platform/oxucore/trace.h"

namespace tethra {

using oxucore::utility::Guid;

ProjectContents::ProjectContents(UTF16String topLevelName) {
    bins_[Guid()].name = std::move(topLevelName);
}

// The caller must hold mutex_ for as long as it uses the reference.
ProjectContents::Bin& ProjectContents::BinOf(const Guid& parent) {
    auto found = bins_.find(parent);
    if (found == bins_.end()) throw std::invalid_argument("no such bin in the project");
    return found->second;
}

Guid ProjectContents::AddBin(const Guid& parent, const UTF16String& name, uint32_t kind) {
    const Guid guid = Guid::CreateUnique();
    std::lock_guard lock(mutex_);
    // Comes first because BinOf throws on an unknown parent, which then leaves the project
    // unchanged.
    BinOf(parent).children.push_back({name, guid, kind});
    bins_[guid] = {name, kind, {}};
    return guid;
}

Guid ProjectContents::AddSource(const Guid& parent, const SourceInfo& info) {
    const Guid guid = Guid::CreateUnique();
    std::lock_guard lock(mutex_);
    BinOf(parent).children.push_back({info.name, guid, kItemKind_Source});
    sources_[guid] = info;
    return guid;
}

void ProjectContents::AddItem(const Guid& parent, const ItemInfo& item) {
    std::lock_guard lock(mutex_);
    // Only the parent's list grows: FindContainer, FindSource and FindItem do not learn of the
    // item's GUID from this.
    BinOf(parent).children.push_back(item);
}

std::shared_ptr<Container> ProjectContents::FindContainer(const Guid& guid) const {
    std::lock_guard lock(mutex_);
    auto found = bins_.find(guid);
    if (found == bins_.end()) return nullptr;
    return std::make_shared<Container>(found->second.name, found->second.children);
}

std::optional<SourceInfo> ProjectContents::FindSource(const Guid& guid) const {
    std::lock_guard lock(mutex_);
    auto found = sources_.find(guid);
    if (found == sources_.end()) return std::nullopt;
    return found->second;
}

std::optional<ItemInfo> ProjectContents::FindItem(const Guid& guid) const {
    std::lock_guard lock(mutex_);
    // The null GUID is passed over because the top level is no container's child, although it has
    // an entry in bins_.
    if (auto bin = bins_.find(guid); bin != bins_.end() && !guid.IsNull())
        return ItemInfo{bin->second.name, guid, bin->second.kind};
    if (auto source = sources_.find(guid); source != sources_.end())
        return ItemInfo{source->second.name, guid, kItemKind_Source};
    return std::nullopt;
}

std::shared_ptr<LiveLinkService> LiveLinkService::Create(int threads) {
    return std::shared_ptr<LiveLinkService>(new LiveLinkService(threads));
}

LiveLinkService::LiveLinkService(int threads) {
    answers_.fill(Answer::kDeliver);
    // A count of 0 or less still starts one thread, as otherwise no queued answer would ever go
    // out. Each thread captures the queue rather than `this`.
    for (int i = 0; i < std::max(threads, 1); ++i)
        threads_.emplace_back([queue = queue_] { Work(queue); });
}

LiveLinkService::~LiveLinkService() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
        // The holds must go before the joins: a thread leaves only when the queue is empty, so an
        // answer still held would keep it waiting for good.
        queue_->held = false;
        queue_->heldSteps.fill(false);
    }
    queue_->wake.notify_all();
    for (std::thread& thread : threads_) {
        // The last holder may let go inside an answer; that thread ends by
        // itself, once the queue is empty.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
}

void LiveLinkService::Work(const std::shared_ptr<AnswerQueue>& queue) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(queue->mutex);
            // Sleeps through held answers, and stops only when the queue is empty, so that
            // stopping never drops an answer.
            queue->wake.wait(lock, [&] {
                return queue->Next() != queue->answers.end() ||
                       (queue->stopping && queue->answers.empty());
            });
            // The wait has ended, so an empty queue here means stopping; otherwise Next has an
            // answer to give, as the lock has been kept since the check.
            if (queue->answers.empty()) return;
            const auto next = queue->Next();
            task = std::move(next->second);
            queue->answers.erase(next);
        }
        try {
            // Runs without the queue's lock, because an answer may post further requests or let go
            // of the service, whose destructor takes that lock. An exception that left the thread
            // function would end the process.
            task();
        } catch (...) {
            oxucore::logging::LogException(std::current_exception(),
                                           "tethra::LiveLinkService answer");
        }
    }
}

// Call with the queue's mutex held. A held step does not block those behind it: with kOpenProject
// held and the queue being kOpenProject, kGetSource, the kGetSource answer is picked.
std::deque<std::pair<LiveLinkService::Step, std::function<void()>>>::iterator
LiveLinkService::AnswerQueue::Next() {
    if (held) return answers.end();
    return std::find_if(answers.begin(), answers.end(),
                        [this](const auto& answer) { return !heldSteps[size_t(answer.first)]; });
}

void LiveLinkService::Post(Step step, std::function<void()> task) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->answers.emplace_back(step, std::move(task));
    }
    // Every thread: the one woken might find only held answers before it.
    queue_->wake.notify_all();
}

LiveLinkService::Answer LiveLinkService::Record(Step step, int32_t connectionType) {
    std::lock_guard lock(mutex_);
    ++counts_[size_t(step)];
    if (step == Step::kCreateServer || step == Step::kConnect)
        connectionTypes_.push_back(connectionType);
    // The answer is settled at request time, so a later SetAnswer does not alter what is already
    // queued.
    return answers_[size_t(step)];
}

std::vector<LiveLinkService::ProgressReport> LiveLinkService::ProgressReports() const {
    std::lock_guard lock(mutex_);
    return progressReports_;
}

std::shared_ptr<ProjectContents> LiveLinkService::AddProject(const UTF16String& projectPath,
                                                             Application application) {
    const oxucore::filesupport::File file(projectPath);
    auto contents = std::make_shared<ProjectContents>(file.GetTitle());
    std::lock_guard lock(mutex_);
    // Both AddProject and FindProject build the key from File's full path, so they agree on it.
    // Replacing an entry leaves earlier holders with the old contents.
    projects_[{application, file.FullPath()}] = contents;
    return contents;
}

std::shared_ptr<ProjectContents> LiveLinkService::FindProject(const UTF16String& projectPath,
                                                              Application application) const {
    const oxucore::filesupport::File file(projectPath);
    std::lock_guard lock(mutex_);
    auto found = projects_.find({application, file.FullPath()});
    return found == projects_.end() ? nullptr : found->second;
}

void LiveLinkService::SetAnswer(Step step, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[size_t(step)] = answer;
}

void LiveLinkService::SetProgressReports(std::vector<ProgressReport> reports) {
    std::lock_guard lock(mutex_);
    progressReports_ = std::move(reports);
}

void LiveLinkService::HoldAnswers() {
    std::lock_guard lock(queue_->mutex);
    // Answers a thread has already taken from the queue still complete.
    queue_->held = true;
}

void LiveLinkService::HoldAnswers(Step step) {
    std::lock_guard lock(queue_->mutex);
    queue_->heldSteps[size_t(step)] = true;
}

void LiveLinkService::ReleaseAnswers() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->held = false;
        // Lifts the holds on single steps as well as the general one.
        queue_->heldSteps.fill(false);
    }
    queue_->wake.notify_all();
}

int32_t LiveLinkService::GetProjectItems(const UTF16String& projectPath,
                                         const std::vector<Guid>& guids,
                                         std::vector<ItemInfo>& found) {
    // The answer chosen for this step is ignored and nothing is posted, so SetAnswer and
    // HoldAnswers have no effect here.
    Record(Step::kGetProjectItems);
    // When both applications serve the same path, kStravo's project wins.
    std::shared_ptr<ProjectContents> contents = FindProject(projectPath, kStravo);
    if (!contents) contents = FindProject(projectPath, kKinetra);
    if (!contents) return 1;
    // Appends to `found` without clearing it; a GUID asked for twice is listed twice.
    for (const Guid& guid : guids)
        if (std::optional<ItemInfo> item = contents->FindItem(guid)) found.push_back(*item);
    return 0;
}

uint32_t LiveLinkService::RequestCount(Step step) const {
    std::lock_guard lock(mutex_);
    return counts_[size_t(step)];
}

std::vector<int32_t> LiveLinkService::ConnectionTypes() const {
    std::lock_guard lock(mutex_);
    return connectionTypes_;
}

namespace {

std::mutex& CurrentLock() {
    static std::mutex lock;
    return lock;
}

// Use only with CurrentLock held.
std::shared_ptr<LiveLinkService>& Current() {
    static std::shared_ptr<LiveLinkService> current;
    return current;
}

}  // namespace

std::shared_ptr<LiveLinkService> GetLiveLinkService() {
    std::lock_guard lock(CurrentLock());
    // Made under the lock, so that threads racing on first use share one service.
    if (!Current()) Current() = LiveLinkService::Create();
    return Current();
}

std::shared_ptr<LiveLinkService> SetLiveLinkService(std::shared_ptr<LiveLinkService> service) {
    std::lock_guard lock(CurrentLock());
    // The old service leaves through the return value and is not destroyed under the lock. Its
    // destructor may join threads whose answers call GetLiveLinkService, which would then wait for
    // that same lock.
    std::swap(Current(), service);
    return service;
}

}  // namespace tethra
