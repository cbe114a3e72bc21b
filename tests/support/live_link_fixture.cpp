#include "tests/support/live_link_fixture.h"

#include <chrono>
#include <thread>

namespace vyrtest {

tethra::SourceInfo ClipInfo(const UTF16String& name, bool video, bool audio) {
    tethra::SourceInfo info;
    info.name = name;
    info.duration = 10;
    info.frameWidth = 1920;
    info.frameHeight = 1080;
    info.videoFrameRate = oxumediatypes::kFrameRate_VideoPAL;
    info.audioFrameRate = oxumediatypes::kTicksPerSecond / 48000;
    info.hasVideo = video;
    info.hasAudio = audio;
    return info;
}

tethra::SourceInfo SequenceInfo(const UTF16String& name, const std::string& extras) {
    tethra::SourceInfo info = ClipInfo(name);
    info.isClip = false;
    info.extras = extras;
    return info;
}

bool AwaitLiveLinkRequest(const tethra::LiveLinkService& service,
                          tethra::LiveLinkService::Step step, uint32_t before) {
    for (int i = 0; i < 1000 && service.RequestCount(step) <= before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return service.RequestCount(step) > before;
}

void LiveLinkTest::SetUp() {
    PlatformTest::SetUp();
    liveLink = tethra::GetLiveLinkService();
}

}  // namespace vyrtest
