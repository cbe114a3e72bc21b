#pragma once
// XDCAM non-real-time metadata: the <clip>M01.XML (a NonRealTimeMeta
// document) that XDCAM EX cards and XDCAM HD discs keep beside each clip.
//
// Reads the whole document (at most kMaxDocumentBytes) and gives:
//   Duration@value                         xmpDM:duration (frames, at the video rate)
//   LtcChangeTable@tcFps, first LtcChange@value (SMPTE bits: drop-frame flag
//     and BCD frames, seconds, minutes, hours)  xmpDM:startTimecode
//   VideoFormat/VideoFrame@formatFps       xmpDM:videoFrameRate
//   VideoFormat/VideoLayout@pixel, @numOfVerticalLine  xmpDM:videoFrameSize
//   Device@manufacturer, @modelName, @serialNo  tiff:Make, tiff:Model, aux:SerialNumber
//   CreationDate@value                     xmp:CreateDate
// Stateless: any thread; blocks on the read.

#include <cstdint>
#include <string_view>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

// Whether the file name is one of a clip's non-real-time metadata.
bool IsXDCAMMetadataName(std::string_view fileName);

void ReadXDCAMMetadata(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                       Properties& properties);

}  // namespace XMPHandlers
