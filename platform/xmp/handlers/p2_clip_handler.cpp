/*
 * Recognises a P2 clip document by its path and turns its contents into XMP properties.
 * ReadP2ClipMetadata parses the file, finds ClipContent, hands it to the video and audio readers
 * and then takes the descriptive texts itself. A missing element travels as null through
 * FindElement, becomes empty text in ElementText and is dropped by AddText, so it costs only the
 * properties that depend on it. The element pointers point into the parsed document, which must
 * stay alive while they are used.
 */
#include "platform/xmp/handlers/p2_clip_handler.h"

#include <numeric>
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/xml_document.h"

#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using namespace XMPNamespaces;

// AspectRatio is the picture's shape ("16:9"), not its pixels': with the
// active picture's size it gives the pixels' ratio (square for 1920 x 1080,
// 3:2 for 1280 x 1080); without it nothing says what the pixels are.
void ReadPictureSize(const XmlElement* video, Properties& properties) {
    const auto pixels = ParseDecimal(ElementText(FindElement(video, {"ActivePixel"})));
    const auto lines = ParseDecimal(ElementText(FindElement(video, {"ActiveLine"})));
    // Keeps the casts to 32 bits and the products below in range: two factors of at most 65536
    // give at most 2^32.
    constexpr std::uint64_t kMaxSide = 1 << 16;
    if (!pixels || !lines || *pixels == 0 || *lines == 0 || *pixels > kMaxSide || *lines > kMaxSide)
        return;
    // Added before the shape is read, so a missing or malformed AspectRatio still leaves the frame
    // size.
    AddFrameSize(properties, std::uint32_t(*pixels), std::uint32_t(*lines));
    const std::string shape = ElementText(FindElement(video, {"AspectRatio"}));
    const auto colon = shape.find(':');
    if (colon == std::string::npos) return;
    const auto wide = ParseDecimal(std::string_view(shape).substr(0, colon));
    const auto high = ParseDecimal(std::string_view(shape).substr(colon + 1));
    if (!wide || !high || *wide == 0 || *high == 0 || *wide > kMaxSide || *high > kMaxSide) return;
    // The pixels' ratio is the picture's shape divided by its size in pixels, cross-multiplied to
    // stay in integers. 16:9 at 1280 x 1080 gives 17280 and 11520, whose common divisor 5760
    // leaves 3/2; at 1920 x 1080 both are 17280, giving 1/1.
    std::uint64_t across = *wide * *lines;
    std::uint64_t down = *high * *pixels;
    const std::uint64_t common = std::gcd(across, down);
    across /= common;
    down /= common;
    AddText(properties, kDynamicMedia, "videoPixelAspectRatio",
            std::to_string(across) + "/" + std::to_string(down));
}

// Two rates are at work here: FrameRate is reported as the video's rate, while EditUnit supplies
// the one the start timecode counts at. Either can be missing without affecting the other.
void ReadVideo(const XmlElement* content, Properties& properties) {
    const XmlElement* video = FindElement(content, {"EssenceList", "Video"});
    const XmlElement* frameRate = FindElement(video, {"FrameRate"});
    if (const auto rate = ParseFrameRate(ElementText(frameRate))) AddFrameRate(properties, *rate);
    // The flag is an attribute of FrameRate. Any text but exactly true, and a missing attribute
    // too, means non-drop.
    const bool dropFrame = AttributeText(frameRate, "DropFrameFlag") == "true";
    // The edit unit is the length of a frame: its inverse is the rate the
    // timecode counts.
    const std::string editUnit = ElementText(FindElement(content, {"EditUnit"}));
    const auto slash = editUnit.find('/');
    std::optional<FrameRate> timecodeRate;
    if (slash != std::string::npos) {
        const auto length = ParseDecimal(std::string_view(editUnit).substr(0, slash));
        const auto scale = ParseDecimal(std::string_view(editUnit).substr(slash + 1));
        // The arguments are swapped to invert the fraction: an edit unit of 1001/30000 becomes the
        // rate 30000/1001. A 0 on either side gives no rate.
        if (length && scale) timecodeRate = MakeFrameRate(*scale, *length);
    }
    const auto timecode =
        ParseTimecode(ElementText(FindElement(video, {"StartTimecode"})), dropFrame);
    // The digits are reported only together with a rate, so a clip without a usable EditUnit gets
    // no start timecode.
    if (timecode && timecodeRate) AddStartTimecode(properties, *timecode, *timecodeRate);
    ReadPictureSize(video, properties);
}

void ReadAudio(const XmlElement* content, Properties& properties) {
    const XmlElement* audio = FindElement(content, {"EssenceList", "Audio"});
    AddText(properties, kDynamicMedia, "audioSampleRate",
            ElementText(FindElement(audio, {"SamplingRate"})));
    // The number is checked first because the suffix would make even a missing value non-empty,
    // and AddText would then add a bare Int.
    if (const auto bits = ParseDecimal(ElementText(FindElement(audio, {"BitsPerSample"}))))
        AddText(properties, kDynamicMedia, "audioSampleType", std::to_string(*bits) + "Int");
}

}  // namespace

bool IsP2ClipPath(std::string_view path) {
    return HasExtension(path, {"XML"}) && FolderNamesAre(path, {"CONTENTS", "CLIP"});
}

void ReadP2ClipMetadata(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                        Properties& properties) {
    const auto document = ReadDocument(read, fileSize, "P2Main");
    // A document that is refused or has another root leaves the caller's properties as they were.
    if (!document) return;
    const XmlElement* content = FindElement(&*document, {"ClipContent"});
    if (!content) return;
    AddText(properties, kDC, "identifier", ElementText(FindElement(content, {"GlobalClipID"})));
    ReadVideo(content, properties);
    ReadAudio(content, properties);
    const XmlElement* metadata = FindElement(content, {"ClipMetadata"});
    AddText(properties, kDynamicMedia, "shotName",
            ElementText(FindElement(metadata, {"UserClipName"})));
    AddCreator(properties, ElementText(FindElement(metadata, {"Access", "Creator"})));
    // Dates are passed on as the text the document holds; nothing here parses or converts them.
    AddText(properties, kXMP, "CreateDate",
            ElementText(FindElement(metadata, {"Access", "CreationDate"})));
    AddText(properties, kXMP, "ModifyDate",
            ElementText(FindElement(metadata, {"Access", "LastUpdateDate"})));
    const XmlElement* device = FindElement(metadata, {"Device"});
    AddText(properties, kTIFF, "Make", ElementText(FindElement(device, {"Manufacturer"})));
    AddText(properties, kTIFF, "Model", ElementText(FindElement(device, {"ModelName"})));
    // The final dot is part of the element's name, which FindElement compares whole.
    AddText(properties, kEXIFAux, "SerialNumber", ElementText(FindElement(device, {"SerialNo."})));
    AddText(properties, kDynamicMedia, "shotDate",
            ElementText(FindElement(metadata, {"Shoot", "StartDate"})));
}

}  // namespace XMPHandlers
