#pragma once
// The non-real-time metadata file (<clip>M01.XML) that XDCAM cameras and
// decks write beside each clip, for tests: a Sony PMW-EX1, serial 10452,
// created 2011-08-05T14:32:10+09:00, with the video and timecode given.

#include <string>

namespace vyrtest {

struct NRTMeta {
    // formatFps as written (29.97p, 59.94i, 50i); tcFps; the first
    // LtcChange value (SMPTE bytes in hex, frames first).
    std::string formatFps;
    unsigned duration;
    std::string tcFps;
    std::string ltcValue;
    unsigned width, height;
};

std::string NonRealTimeMetaXML(const NRTMeta& meta);

}  // namespace vyrtest
