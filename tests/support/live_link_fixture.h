#pragma once
// The fixture for tests that read projects over the live link: the platform
// reset (PlatformTest) and the process-wide live-link service, fresh for the
// test, ready to be filled with projects. Sources as a peer would describe
// them come from ClipInfo and SequenceInfo.

#include <memory>

#include "platform/tethra/live_link_service.h"
#include "tests/support/platform_test.h"

namespace vyrtest {

// A clip of 10 seconds, 1920 x 1080 at 25 frame/s and 48 kHz audio, with
// video and audio as asked.
tethra::SourceInfo ClipInfo(const UTF16String& name, bool video = true, bool audio = true);
// A sequence (no clip) with video and audio; `extras` as the host editor
// writes them.
tethra::SourceInfo SequenceInfo(const UTF16String& name, const std::string& extras = {});

// Blocks until `service` has been asked for `step` more than `before` times
// (the read under test has reached it), for at most a generous bound;
// answers whether it was.
bool AwaitLiveLinkRequest(const tethra::LiveLinkService& service,
                          tethra::LiveLinkService::Step step, uint32_t before = 0);

class LiveLinkTest : public PlatformTest {
  protected:
    void SetUp() override;

    std::shared_ptr<tethra::LiveLinkService> liveLink;
};

}  // namespace vyrtest
