#pragma once
// P2 clip XML: the P2Main document that a P2 card keeps for each clip in
// CONTENTS/CLIP.
//
// Reads the whole document (at most kMaxDocumentBytes) and gives, from
// P2Main/ClipContent:
//   GlobalClipID                                 dc:identifier
//   EssenceList/Video/StartTimecode, with EditUnit (the timecode's rate) and
//     FrameRate@DropFrameFlag                    xmpDM:startTimecode
//   EssenceList/Video/FrameRate                  xmpDM:videoFrameRate
//   EssenceList/Video/ActivePixel, ActiveLine    xmpDM:videoFrameSize
//   EssenceList/Video/AspectRatio (the picture's), with the frame size
//                                                xmpDM:videoPixelAspectRatio
//   EssenceList/Audio/SamplingRate               xmpDM:audioSampleRate
//   EssenceList/Audio/BitsPerSample              xmpDM:audioSampleType (as 16Int)
//   ClipMetadata/UserClipName                    xmpDM:shotName
//   ClipMetadata/Access/Creator                  dc:creator
//   ClipMetadata/Access/CreationDate             xmp:CreateDate
//   ClipMetadata/Access/LastUpdateDate           xmp:ModifyDate
//   ClipMetadata/Device/Manufacturer, ModelName, SerialNo.
//                                                tiff:Make, tiff:Model, aux:SerialNumber
//   ClipMetadata/Shoot/StartDate                 xmpDM:shotDate
// The first Audio element speaks for the clip's channels.
// Stateless: any thread; blocks on the read.

#include <cstdint>
#include <string_view>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

// Whether the path is an .XML file in a CONTENTS/CLIP folder.
bool IsP2ClipPath(std::string_view path);

void ReadP2ClipMetadata(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                        Properties& properties);

}  // namespace XMPHandlers
