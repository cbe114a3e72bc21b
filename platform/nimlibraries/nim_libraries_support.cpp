#include "platform/nimlibraries/nim_libraries_support.h"

#include <atomic>
#include <stdexcept>

#include "platform/oxucore/ui_queue.h"

namespace NimLibrariesSupport {

const oxucore::utility::ImmutableString kStation_NimLibraries =
    "NimLibrariesSupport.Station.NimLibraries";

namespace {
std::atomic<int> sActive{0};
std::atomic<bool> sFailNext{false};
}  // namespace

void Initialize() {
    if (sFailNext.exchange(false))
        throw std::runtime_error("cloud-library support failed to start");
    ++sActive;
}
void FailNextInitialize() {
    sFailNext = true;
}
void Shutdown() {
    --sActive;
}
int ActiveCount() {
    return sActive.load();
}
void NotifyItemChanged(const std::string& text) {
    oxucore::messaging::PostMessageToUIThread(kStation_NimLibraries,
                                              NimLibrariesItemChangedMessage(text), true);
}

}  // namespace NimLibrariesSupport
