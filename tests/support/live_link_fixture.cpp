#include "tests/support/live_link_fixture.h"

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

void LiveLinkTest::SetUp() {
    PlatformTest::SetUp();
    liveLink = tethra::GetLiveLinkService();
}

}  // namespace vyrtest
