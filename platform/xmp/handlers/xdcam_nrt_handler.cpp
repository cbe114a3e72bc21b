/*
 * Recognises an XDCAM clip's metadata document by the end of its file name and turns it into XMP
 * properties, reading attributes, not element text. The video rate is parsed first because the
 * duration needs it and the start timecode may. LtcTimecode unpacks the timecode's digits and
 * TimecodeRate settles the rate they count at. Missing elements and attributes become empty texts,
 * which the parsers refuse and AddText drops.
 */
#include "platform/xmp/handlers/xdcam_nrt_handler.h"

#include <charconv>
#include <optional>

#include "platform/xmp/handlers/xml_document.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using namespace XMPNamespaces;

// Each half of the byte is one decimal digit: 0x29 gives 2 * 10 + 9 = 29, while 0x2A is refused
// because its low half is above 9.
std::optional<unsigned> BCD(unsigned byte) {
    if ((byte & 0x0F) > 9 || (byte >> 4) > 9) return std::nullopt;
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// LtcChange values are the timecode's four SMPTE bytes in hex, frames first;
// the frames byte carries the drop-frame flag in bit 6, and the high bits of
// the others carry flags too.
std::optional<Timecode> LtcTimecode(const std::string& value) {
    // In the order of the text: frames, seconds, minutes, hours. 52593401 gives 01:34:59:12 with
    // drop-frame, since 0x52 is the flag 0x40 plus the digits 0x12.
    unsigned bytes[4];
    if (value.size() != 8) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        const auto [end, error] =
            std::from_chars(value.data() + 2 * i, value.data() + 2 * i + 2, bytes[i], 16);
        // from_chars accepts a single hex digit, so the end check is needed to refuse a pair whose
        // second character is not one.
        if (error != std::errc() || end != value.data() + 2 * i + 2) return std::nullopt;
    }
    // The masks remove the flag bits before BCD checks the digits; a flag left in would change the
    // tens or make them invalid.
    const auto frames = BCD(bytes[0] & 0x3F), seconds = BCD(bytes[1] & 0x7F),
               minutes = BCD(bytes[2] & 0x7F), hours = BCD(bytes[3] & 0x3F);
    if (!frames || !seconds || !minutes || !hours || *seconds > 59 || *minutes > 59)
        return std::nullopt;
    return Timecode{*hours, *minutes, *seconds, *frames, (bytes[0] & 0x40) != 0};
}

// The timecode counts tcFps frames a second; at a 1001 video rate it runs
// at the matching 1001 rate.
std::optional<FrameRate> TimecodeRate(const std::string& tcFps, std::optional<FrameRate> video) {
    const auto count = ParseDecimal(tcFps);
    // Without a readable tcFps the timecode is taken to run at the video's rate, which may itself
    // be missing.
    if (!count) return video;
    // A tcFps of 30 beside 30000/1001 video gives 30000/1001; a tcFps of 25 beside 25/1 video
    // gives 25/1 on the next line.
    if (video && video->denominator == 1001) return MakeFrameRate(*count * 1000, 1001);
    return MakeFrameRate(*count, 1);
}

}  // namespace

bool IsXDCAMMetadataName(std::string_view fileName) {
    constexpr std::string_view kSuffix = "M01.XML";
    // Keeps the subtraction below from wrapping for a name shorter than the suffix.
    if (fileName.size() < kSuffix.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - kSuffix.size());
    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        char c = tail[i];
        // Folds ASCII letters only, so c0001m01.xml matches too.
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != kSuffix[i]) return false;
    }
    return true;
}

void ReadXDCAMMetadata(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                       Properties& properties) {
    const auto document = ReadDocument(read, fileSize, "NonRealTimeMeta");
    if (!document) return;
    const XmlElement* root = &*document;
    const XmlElement* frame = FindElement(root, {"VideoFormat", "VideoFrame"});
    const std::optional<FrameRate> rate = ParseFrameRate(AttributeText(frame, "formatFps"));
    if (rate) {
        AddFrameRate(properties, *rate);
        if (const auto frames =
                ParseDecimal(AttributeText(FindElement(root, {"Duration"}), "value")))
            AddDuration(properties, *frames, *rate);
    }
    // The table may be null; the lookups below accept that and give no timecode.
    const XmlElement* table = FindElement(root, {"LtcChangeTable"});
    if (const auto timecode =
            LtcTimecode(AttributeText(FindElement(table, {"LtcChange"}), "value")))
        if (const auto timecodeRate = TimecodeRate(AttributeText(table, "tcFps"), rate))
            AddStartTimecode(properties, *timecode, *timecodeRate);
    const XmlElement* layout = FindElement(root, {"VideoFormat", "VideoLayout"});
    const auto width = ParseDecimal(AttributeText(layout, "pixel"));
    const auto height = ParseDecimal(AttributeText(layout, "numOfVerticalLine"));
    // The range is checked before the casts, which would otherwise cut off the high bits and turn
    // 4294967297 into 1.
    if (width && height && *width <= UINT32_MAX && *height <= UINT32_MAX)
        AddFrameSize(properties, std::uint32_t(*width), std::uint32_t(*height));
    const XmlElement* device = FindElement(root, {"Device"});
    AddText(properties, kTIFF, "Make", AttributeText(device, "manufacturer"));
    AddText(properties, kTIFF, "Model", AttributeText(device, "modelName"));
    AddText(properties, kEXIFAux, "SerialNumber", AttributeText(device, "serialNo"));
    AddText(properties, kXMP, "CreateDate",
            AttributeText(FindElement(root, {"CreationDate"}), "value"));
}

}  // namespace XMPHandlers
