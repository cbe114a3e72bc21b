#include "platform/xmp/handlers/p2_clip_handler.h"

#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/xml_document.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using namespace XMPNamespaces;

void ReadVideo(const XmlElement* content, Properties& properties) {
    const XmlElement* video = FindElement(content, {"EssenceList", "Video"});
    const XmlElement* frameRate = FindElement(video, {"FrameRate"});
    if (const auto rate = ParseFrameRate(ElementText(frameRate))) AddFrameRate(properties, *rate);
    const bool dropFrame = AttributeText(frameRate, "DropFrameFlag") == "true";
    // The edit unit is the length of a frame: its inverse is the rate the
    // timecode counts.
    const std::string editUnit = ElementText(FindElement(content, {"EditUnit"}));
    const auto slash = editUnit.find('/');
    std::optional<FrameRate> timecodeRate;
    if (slash != std::string::npos) {
        const auto length = ParseDecimal(std::string_view(editUnit).substr(0, slash));
        const auto scale = ParseDecimal(std::string_view(editUnit).substr(slash + 1));
        if (length && scale) timecodeRate = MakeFrameRate(*scale, *length);
    }
    const auto timecode =
        ParseTimecode(ElementText(FindElement(video, {"StartTimecode"})), dropFrame);
    if (timecode && timecodeRate) AddStartTimecode(properties, *timecode, *timecodeRate);
    AddText(properties, kDynamicMedia, "videoPixelAspectRatio",
            ElementText(FindElement(video, {"AspectRatio"})));
}

void ReadAudio(const XmlElement* content, Properties& properties) {
    const XmlElement* audio = FindElement(content, {"EssenceList", "Audio"});
    AddText(properties, kDynamicMedia, "audioSampleRate",
            ElementText(FindElement(audio, {"SamplingRate"})));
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
    AddText(properties, kXMP, "CreateDate",
            ElementText(FindElement(metadata, {"Access", "CreationDate"})));
    const XmlElement* device = FindElement(metadata, {"Device"});
    AddText(properties, kTIFF, "Make", ElementText(FindElement(device, {"Manufacturer"})));
    AddText(properties, kTIFF, "Model", ElementText(FindElement(device, {"ModelName"})));
    AddText(properties, kEXIFAux, "SerialNumber", ElementText(FindElement(device, {"SerialNo."})));
    AddText(properties, kDynamicMedia, "shotDate",
            ElementText(FindElement(metadata, {"Shoot", "StartDate"})));
}

}  // namespace XMPHandlers
