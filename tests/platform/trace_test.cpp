/*
 * Checks that trace levels switch categories on one by one, and that a capture records traced
 * lines and logged exceptions.
 */
#include "platform/oxucore/trace.h"
#include "platform/testing/service_hooks.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace oxucore::debug;

TEST(TraceTest, CategoryLevelsAndChangeCount) {
    // Levels are shared state, so the test clears them before and after its own changes.
    ResetTrace();
    const auto before = TraceChangeCount();
    EXPECT_FALSE(TraceEnabled("ContentProvider", 1));
    SetTraceLevel("ContentProvider", 1);
    EXPECT_TRUE(TraceEnabled("ContentProvider", 1));
    EXPECT_FALSE(TraceEnabled("ContentProvider", 2));
    EXPECT_FALSE(TraceEnabled("Other", 1));
    EXPECT_GT(TraceChangeCount(), before);
    ResetTrace();
    EXPECT_FALSE(TraceEnabled("ContentProvider", 1));
}

TEST(TraceTest, CaptureSeesLinesAndLoggedExceptions) {
    TraceCapture capture;
    Trace("ProviderP2", 1, "GetContents took 3 ms for path: /x");
    // Logged under the category Exception, as the context, a colon and the what() text.
    oxucore::logging::LogException(std::runtime_error("boom"), "void F()");
    EXPECT_TRUE(capture.Contains("ProviderP2", "GetContents took"));
    EXPECT_TRUE(capture.Contains("Exception", "void F(): boom"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
