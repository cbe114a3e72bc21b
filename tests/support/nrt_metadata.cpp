/*
 * Builds the XML by joining fixed text with the fields of NRTMeta. The texts go in unescaped, so
 * they must already be valid inside an attribute.
 */
#include "tests/support/nrt_metadata.h"

namespace vyrtest {

std::string NonRealTimeMetaXML(const NRTMeta& m) {
    // The closing LtcChange sits on the last frame, counted from 0: a duration of 300 gives
    // frameCount 299. The duration must be at least 1, since the subtraction is unsigned.
    // formatFps fills both captureFps and formatFps.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<NonRealTimeMeta xmlns=\"urn:schemas-professionalDisc:nonRealTimeMeta:ver.1.30\">"
           "<TargetMaterial umidRef=\"060A2B340101010501010D4313000000\"/>"
           "<Duration value=\"" +
           std::to_string(m.duration) + "\"/><LtcChangeTable tcFps=\"" + m.tcFps +
           "\" halfStep=\"false\"><LtcChange frameCount=\"0\" value=\"" + m.ltcValue +
           "\" status=\"increment\"/><LtcChange frameCount=\"" + std::to_string(m.duration - 1) +
           "\" value=\"99999999\" status=\"end\"/></LtcChangeTable>"
           "<CreationDate value=\"2011-08-05T14:32:10+09:00\"/>"
           "<VideoFormat><VideoRecPort port=\"DIRECT\"/><VideoFrame videoCodec=\"MPEG2HD35\" "
           "captureFps=\"" +
           m.formatFps + "\" formatFps=\"" + m.formatFps + "\"/><VideoLayout pixel=\"" +
           std::to_string(m.width) + "\" numOfVerticalLine=\"" + std::to_string(m.height) +
           "\" aspectRatio=\"16:9\"/></VideoFormat>"
           "<Device manufacturer=\"Sony\" modelName=\"PMW-EX1\" serialNo=\"10452\"/>"
           "</NonRealTimeMeta>\n";
}

}  // namespace vyrtest
