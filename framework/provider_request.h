#pragma once
// Vyr::ProviderRequest: one asynchronous job of the library, counted like
// every host interface.
//
// A request carries the requester's station, the wrapper of the provider it
// addresses (null for the registry's own requests) and an abort state. Start
// hands it to a worker executor, which keeps it alive until Process has run;
// Process does the work and posts exactly one result message to the
// requester's station on the UI thread, also when the work throws (what a
// provider's failure or an abort becomes: the contract in provider.h), so a
// requester whose request started always hears back, unless the library
// shuts down first and the executor discards the queued request.
//
// Abort and GetAbort are safe from any thread. The abort state is sticky:
// once GetAbort has answered true it answers true for ever, also for a
// request that is run again.

#include <atomic>
#include <cstdint>
#include <utility>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "framework/export.h"
#include "framework/result_codes.h"
#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/oxucore/unknown.h"

namespace Vyr {

class ProviderWrapper;

class VYR_EXPORT ProviderRequest : public oxucore::classref::Unknown {
  public:
    static const oxucore::classref::InterfaceID kInterfaceID;

    ProviderRequest() = default;

    // Stores the station that receives the result and the addressed wrapper.
    // Not while the request runs.
    void Initialize(const oxucore::utility::ImmutableString& requestor,
                    const ProviderWrapper* wrapper);

    int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;

    // Runs on a worker: the work, then one result message.
    virtual void Process() = 0;
    // Posts the request to its executor (the low-priority one here). False,
    // and no message will come, when the executor does not exist or refuses.
    virtual bool Start();

    // Asks the request to stop; any thread, any time. A second abort while
    // one is pending changes nothing.
    void Abort();
    // Whether the request is aborted; the first call after Abort makes it so
    // for good.
    bool GetAbort();
    // True from Start until the result message is posted (or Start failed).
    bool IsRunning() const { return running_.load(std::memory_order_acquire); }

    const ProviderWrapper* GetWrapper() const { return wrapper_; }
    const oxucore::utility::ImmutableString& GetRequestor() const { return requestor_; }

  protected:
    ~ProviderRequest() override = default;

    bool StartOn(const boost::shared_ptr<oxucore::threads::AsyncExecutor>& executor);
    // Posts `message` to the requester's station and ends the run; the last
    // thing a Process does. A message handed over (moved) is queued itself,
    // not copied. The run ends first, so that a requester that reuses the
    // request on receipt finds it idle; the station is taken before that,
    // since from then on a reuse may set a new one.
    template <class Message>
    void PostResult(Message&& message) {
        const oxucore::utility::ImmutableString requestor = requestor_;
        EndRun();
        oxucore::messaging::PostMessageToUIThread(requestor, std::forward<Message>(message), false);
    }
    // Runs `work`, answering false when it threw; what it threw is traced
    // under `context`. Process uses it to turn any failure into kResultFailed.
    template <class Work>
    static bool Guarded(const char* context, Work&& work) {
        try {
            work();
            return true;
        } catch (...) {
            oxucore::logging::LogException(std::current_exception(), context);
            return false;
        }
    }

  private:
    void Run();
    void EndRun();

    enum AbortState : uint32_t { kNotAborted = 0, kAbortPending = 1, kAborted = 2 };

    const ProviderWrapper* wrapper_ = nullptr;
    oxucore::utility::ImmutableString requestor_;
    std::atomic<uint32_t> abort_{kNotAborted};
    std::atomic<bool> running_{false};
};

// Requests that run on the high-priority executor.
class VYR_EXPORT HighPriorityProviderRequest : public ProviderRequest {
  public:
    static const oxucore::classref::InterfaceID kInterfaceID;

    int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;
    bool Start() override;

  protected:
    ~HighPriorityProviderRequest() override = default;
};

// False for no request, else request->GetAbort(). What providers poll.
VYR_EXPORT bool IsRequestAborted(ProviderRequest* request);
// An abort test bound to `request` (never aborted for null).
VYR_EXPORT boost::function<bool()> MakeAbortTest(ProviderRequest* request);

}  // namespace Vyr
