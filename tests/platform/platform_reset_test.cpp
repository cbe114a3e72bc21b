/*
 * Fills the shared platform state with leftovers, resets it, and checks that the queue, the
 * station, the main thread's registration and the installed executor are gone.
 */
#include <gtest/gtest.h>

#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/message.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/manual_executor.h"
#include "tests/support/platform_test.h"

namespace resettest {

struct Left : oxucore::messaging::MessageImpl<Left> {};

}  // namespace resettest

namespace {

namespace messaging = oxucore::messaging;
namespace threads = oxucore::threads;

// What one test leaves behind must not reach the next one.
TEST(PlatformResetTest, ResetPlatformLeavesNothingOfAnEarlierTest) {
    threads::RegisterMainThread();
    const oxucore::utility::ImmutableString station("Reset.station");
    messaging::RegisterStation(station, nullptr);
    messaging::PostMessageToUIThread(station, resettest::Left(), false);
    threads::AsyncCallFromMainThread([] {}, 0);
    auto manual = vyrtest::InstallManualExecutor();
    // Nothing runs this job, so the reset itself has to clear it.
    manual->Post([] {}, 0);

    vyrtest::ResetPlatform();

    EXPECT_EQ(messaging::PendingUIItemCount(), 0u);
    EXPECT_FALSE(messaging::IsStationRegistered(station));
    EXPECT_FALSE(threads::CurrentThreadIsMainThread());
    EXPECT_EQ(manual->Pending(), 0u) << "the installed executor was shut down";
    // The reference held here outlives the reset, so the old executor can still be asked, and it
    // must refuse new work.
    EXPECT_FALSE(manual->Post([] {}, 0));
    EXPECT_NE(threads::CreateIOBoundExecutor(), manual);
    // The checks above asked for a new executor, so the state is reset once more.
    vyrtest::ResetPlatform();
}

}  // namespace
