/*
 * Moves a request from its requester to a worker and back to idle. Start picks an executor,
 * StartOn marks the request as running and queues a task, and Run calls Process on the worker. The
 * running flag falls again in PostResult through EndRun, in Run when Process throws, or in StartOn
 * when the executor refuses the task. The abort state is kept apart from that cycle, so starting a
 * request again does not clear it.
 */
#include "framework/provider_request.h"

#include "framework/provider_host.h"
#include "platform/oxucore/trace.h"

namespace Vyr {

using oxucore::classref::InterfaceID;

const InterfaceID ProviderRequest::kInterfaceID =
    InterfaceID::FromHex("46fd9edf79697354a851a7adc50a5dcb");
const InterfaceID HighPriorityProviderRequest::kInterfaceID =
    InterfaceID::FromHex("a3629c1a2ed97b8ae73ac7d9ad8a2973");

void ProviderRequest::Initialize(const oxucore::utility::ImmutableString& requestor,
                                 const ProviderWrapper* wrapper) {
    requestor_ = requestor;
    wrapper_ = wrapper;
}

int32_t ProviderRequest::QueryInterface(const InterfaceID& id, void** out) {
    if (id == kInterfaceID) {
        *out = this;
        return kResultSuccess;
    }
    *out = nullptr;
    return kResultNoInterface;
}

int32_t HighPriorityProviderRequest::QueryInterface(const InterfaceID& id, void** out) {
    if (id == kInterfaceID) {
        *out = this;
        return kResultSuccess;
    }
    // Falling back to the base lets a high-priority request answer to both ids, and leaves the
    // nulling of *out for an unknown id in one place.
    return ProviderRequest::QueryInterface(id, out);
}

bool ProviderRequest::Start() {
    return StartOn(ProviderHost::GetProviderExecutor());
}

bool HighPriorityProviderRequest::Start() {
    return StartOn(ProviderHost::GetHighPriorityProviderExecutor());
}

bool ProviderRequest::StartOn(const boost::shared_ptr<oxucore::threads::AsyncExecutor>& executor) {
    if (!executor) {
        oxucore::debug::Trace("Vyr.Request", 1, "no executor: the library is not initialised");
        return false;
    }
    // Set before the post, because the worker may finish Process and clear the flag before Post
    // returns; set afterwards, it could mark a finished request as running.
    running_.store(true, std::memory_order_release);
    // The task's reference keeps the request alive until Process has run, or
    // until a shut-down discards the queued task.
    oxucore::classref::InterfaceRef<ProviderRequest> self(this);
    if (executor->Post([self] { self->Run(); }, 0)) return true;
    running_.store(false, std::memory_order_release);
    return false;
}

void ProviderRequest::Run() {
    try {
        Process();
    } catch (...) {
        // Process answers its own failures; this is only what escapes the
        // posting itself (memory), and no message went out.
        oxucore::logging::LogException(std::current_exception(), "Vyr::ProviderRequest::Run");
        running_.store(false, std::memory_order_release);
    }
}

void ProviderRequest::EndRun() {
    running_.store(false, std::memory_order_release);
}

void ProviderRequest::Abort() {
    uint32_t expected = kNotAborted;
    // Succeeds only from kNotAborted. In state 1 or 2 the exchange fails and changes nothing, so a
    // late Abort cannot turn a settled abort back into a pending one.
    abort_.compare_exchange_strong(expected, kAbortPending, std::memory_order_acq_rel);
}

bool ProviderRequest::GetAbort() {
    uint32_t state = abort_.load(std::memory_order_acquire);
    if (state == kAbortPending) {
        // Two threads may both read kAbortPending here; one exchange wins, the other fails, and
        // both rightly answer true because the state can only have moved on to kAborted.
        abort_.compare_exchange_strong(state, kAborted, std::memory_order_acq_rel);
        return true;
    }
    return state == kAborted;
}

bool IsRequestAborted(ProviderRequest* request) {
    return request && request->GetAbort();
}

boost::function<bool()> MakeAbortTest(ProviderRequest* request) {
    // Captures the bare pointer and takes no reference, so the request must outlive the test.
    return [request] { return IsRequestAborted(request); };
}

}  // namespace Vyr
