/*
 * Brackets each test with a full reset of the platform services.
 */
#include "tests/support/platform_test.h"

#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/ui_queue.h"

namespace vyrtest {

void ResetPlatform() {
    ResetPlatformServices();
}

void PlatformTest::SetUp() {
    ResetPlatform();
    oxucore::threads::RegisterMainThread();
}

void PlatformTest::TearDown() {
    // Counted before the reset, and with EXPECT rather than ASSERT, so the reset still runs after
    // a failure.
    EXPECT_EQ(oxucore::messaging::PendingUIItemCount(), 0u)
        << "messages or main-thread calls were left queued";
    ResetPlatform();
}

}  // namespace vyrtest
