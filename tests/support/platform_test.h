#pragma once
// The fixture for tests that use the platform's process-wide services.
//
// SetUp puts every service back to its default (ResetPlatform) and makes the
// test's thread the main thread, which pumps the UI queue
// (oxucore::messaging::DeliverOne, DeliverAll, DeliverUntil). TearDown fails
// the test when messages or main-thread calls are left queued (each posted
// result must be looked at), then resets everything again, shutting the
// executors down.

#include <gtest/gtest.h>

// Tests replace and reset the platform's services through these.
#include "platform/testing/service_hooks.h"

namespace vyrtest {

// Every process-wide platform service back to its default
// (ResetPlatformServices).
void ResetPlatform();

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace vyrtest
