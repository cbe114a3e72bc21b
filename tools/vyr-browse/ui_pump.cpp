/*
 * Alternates between delivering queued messages and checking why delivery stopped: timeout,
 * interrupt or completion.
 */
#include "tools/vyr-browse/ui_pump.h"

#include "platform/oxucore/ui_queue.h"
#include "tools/vyr-browse/interrupt.h"

namespace vyrbrowse {

void PumpUntil(const std::function<bool()>& done, const std::function<void()>& tick,
               const std::function<void()>& abort) {
    bool aborted = false;
    // Once aborted, a standing interrupt no longer counts; otherwise delivery would keep stopping
    // before the results came.
    auto stop = [&] { return done() || (!aborted && Interrupted()); };
    while (!done()) {
        if (!oxucore::messaging::DeliverUntil(stop, 1000)) {
            tick();
        } else if (!done()) {
            aborted = true;
            abort();
        }
    }
}

}  // namespace vyrbrowse
