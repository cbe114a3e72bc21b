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

namespace vyrtest {

// Every process-wide platform service back to its default: the I/O-bound
// executor shut down and dropped, the UI queue emptied, stations and
// listeners forgotten, no main thread; trace levels, debug settings,
// translations, application language, mount table, file-system backend,
// named-folder registry, directory-change monitor, class factories and host
// project model reset. A service added
// to the platform adds its reset here.
void ResetPlatform();

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace vyrtest
