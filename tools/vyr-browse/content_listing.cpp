/*
 * Runs one content request from start to finish: a catcher receives the result message, a meter
 * shows progress, and the calling thread pumps until the message is there. Failure and abort come
 * back as result codes in ContentResult, not as exceptions.
 */
#include "tools/vyr-browse/content_listing.h"

#include <memory>
#include <stdexcept>

#include "framework/provider_content_request.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "tools/vyr-browse/diagnostics.h"
#include "tools/vyr-browse/message_catcher.h"
#include "tools/vyr-browse/progress_meter.h"
#include "tools/vyr-browse/ui_pump.h"

namespace vyrbrowse {
namespace {

// The meter listens to the provider only while the listing runs: the
// callback is taken away again before the meter goes.
class ProgressListening {
  public:
    ProgressListening(Vyr::ProviderWrapper& wrapper, ProgressMeter& meter) : wrapper_(wrapper) {
        // The callback holds `meter` by reference, so it must not stay on the wrapper longer than
        // the meter lives.
        wrapper_.SetGetContentProgressCallback(std::make_shared<Vyr::Provider::ProgressCallback>(
            [&meter](const UTF16String& text, const double& progress) {
                meter.Report(text, progress);
            }));
    }
    ~ProgressListening() { wrapper_.SetGetContentProgressCallback(nullptr); }

  private:
    Vyr::ProviderWrapper& wrapper_;
};

}  // namespace

ContentResult ListContent(Vyr::ProviderWrapper& wrapper, const UTF16String& path,
                          const any_value_t& state, const Vyr::FieldSet& fields) {
    if (!Vyr::ProviderHost::GetHighPriorityProviderExecutor())
        throw std::runtime_error("the library has no worker to list with");
    // The order of these three matters: locals are destroyed in reverse, so the callback is
    // removed first, then the meter goes, and the catcher last.
    MessageCatcher<Vyr::GetContentMessage> catcher;
    ProgressMeter meter("listing " + Printable(path));
    ProgressListening listening(wrapper, meter);
    auto request = wrapper.RequestContent(path, state, fields, catcher.Station(), {});
    // Abort only asks the request to stop; the wait still ends with a message, which front() below
    // relies on.
    PumpUntil([&] { return !catcher.Messages().empty(); }, [&] { meter.Tick(); },
              [&] { request->Abort(); });
    Vyr::GetContentMessage& message = catcher.Messages().front();
    return ContentResult{message.result, std::move(message.contents)};
}

}  // namespace vyrbrowse
