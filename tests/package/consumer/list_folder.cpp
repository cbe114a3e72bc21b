// Lists one folder as a host does: the best claimant's asynchronous content
// request, its result message caught on a station of the host's own, the
// main thread pumped until it comes. Prints one row name a line, sorted.
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <optional>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "framework/result_codes.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/ui_queue.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

class ContentCatcher : public oxucore::messaging::Listener {
  public:
    ContentCatcher() : station_(oxucore::messaging::RegisterUniqueStation()) {
        oxucore::messaging::AddListener(station_, this);
    }
    ~ContentCatcher() override {
        oxucore::messaging::RemoveListener(station_, this);
        oxucore::messaging::DisposeStation(station_);
    }
    void ReceiveMessage(const oxucore::messaging::Message& message) override {
        if (message.GetMessageID() == Vyr::GetContentMessage::ID())
            result_.emplace(static_cast<const Vyr::GetContentMessage&>(message));
    }

    const oxucore::utility::ImmutableString station_;
    std::optional<Vyr::GetContentMessage> result_;
};

int List(const char* folder) {
    const UTF16String path = UTF8to16(folder);
    const auto claimants = Vyr::ProviderHost::GetProviderList(path, any_value_t());
    if (claimants.empty()) {
        std::fprintf(stderr, "nothing claims %s\n", folder);
        return 1;
    }
    ContentCatcher catcher;
    const auto request = claimants.front()->RequestContent(
        path, any_value_t(), {Vyr::kNameField, Vyr::kPathField}, catcher.station_, nullptr);
    // A wide bound: the listing of a few entries takes milliseconds.
    if (!oxucore::messaging::DeliverUntil([&] { return catcher.result_.has_value(); }, 60000)) {
        std::fprintf(stderr, "no result message came\n");
        return 1;
    }
    if (catcher.result_->result != Vyr::kResultSuccess) {
        std::fprintf(stderr, "the listing failed: %d\n", catcher.result_->result);
        return 1;
    }
    for (const auto& [key, row] : catcher.result_->contents)
        std::printf("%s\n", UTF16to8(row.at(Vyr::kNameField).get<UTF16String>()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: list_folder FOLDER\n");
        return 2;
    }
    // The host's duties before the library starts.
    oxucore::threads::RegisterMainThread();
    xercesc::XMLPlatformUtils::Initialize();
    Vyr::ProviderHost::Initialize();
    const int status = List(argv[1]);
    Vyr::ProviderHost::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return status;
}
