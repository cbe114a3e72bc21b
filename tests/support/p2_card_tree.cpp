/*
 * Turns a P2Clip into clip XML and lays out a card's files in a TempDir. MakeP2Card creates the
 * folders, then AddP2Clip adds one clip's XML and a short placeholder for its essence. Texts go
 * into the XML unescaped, so a clip's metadata can carry markup of its own.
 */
#include "tests/support/p2_card_tree.h"

namespace vyrtest {
namespace {

std::string Element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

// A std::string cannot be made from a null pointer, so null becomes an absent value, while ""
// stays present and yields an empty element.
std::optional<std::string> OptionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::string Link(const char* element, const P2Link& link) {
    // Without this, a link with neither text would come out as an empty element instead of none.
    if (!link.clipName && !link.globalClipID) return "";
    std::string body;
    if (link.clipName) body += Element("ClipName", *link.clipName);
    if (link.globalClipID) body += Element("GlobalClipID", *link.globalClipID);
    return Element(element, body);
}

}  // namespace

P2Link::P2Link(const char* name, const char* id)
    : clipName(OptionalText(name)), globalClipID(OptionalText(id)) {}

std::string P2ClipXML(const P2Clip& clip) {
    std::string relation;
    // globalShotID, connection and the three links count only when relation is set.
    if (clip.relation) {
        std::string body = Element("OffsetInShot", "0");
        if (!clip.globalShotID.empty()) body += Element("GlobalShotID", clip.globalShotID);
        // With all three links absent, this still writes an empty Connection element.
        if (clip.connection)
            body += Element("Connection", Link("Top", clip.top) + Link("Previous", clip.previous) +
                                              Link("Next", clip.next));
        relation = Element("Relation", body);
    }
    // The leading space is part of the text: a flag of "true" gives <FrameRate
    // DropFrameFlag="true">, an empty one plain <FrameRate>.
    const std::string dropFrame =
        clip.dropFrameFlag.empty() ? "" : " DropFrameFlag=\"" + clip.dropFrameFlag + "\"";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<P2Main><ClipContent>" +
           Element("ClipName", clip.name) + Element("GlobalClipID", clip.globalClipID) +
           Element("Duration", std::to_string(clip.duration)) + Element("EditUnit", clip.editUnit) +
           relation + "<EssenceList><Video><FrameRate" + dropFrame + ">" + clip.frameRate +
           "</FrameRate>" +
           (clip.startTimecode.empty() ? "" : Element("StartTimecode", clip.startTimecode)) +
           "</Video></EssenceList>" +
           (clip.clipMetadata.empty() ? "" : Element("ClipMetadata", clip.clipMetadata)) +
           "</ClipContent></P2Main>\n";
}

std::string MakeP2Card(const TempDir& dir, const std::string& card) {
    // AVCLIP is not among these; AddP2Clip uses that folder for kAVClip alone.
    for (const char* folder : {"AUDIO", "CLIP", "ICON", "PROXY", "VIDEO"})
        dir.MakeDir(card + "/CONTENTS/" + folder);
    dir.WriteFile(card + "/LASTCLIP.TXT", "0001AB");
    return dir / card;
}

std::string AddP2Clip(const TempDir& dir, const std::string& card, const P2Clip& clip,
                      P2Essence essence) {
    const std::string contents = card + "/CONTENTS/";
    switch (essence) {
        case P2Essence::kVideo:
            dir.WriteFile(contents + "VIDEO/" + clip.name + ".MXF", "video");
            break;
        case P2Essence::kAudio:
            // The audio file's name has "00" after the clip name: 0001AB gives 0001AB00.MXF.
            dir.WriteFile(contents + "AUDIO/" + clip.name + "00.MXF", "audio");
            break;
        case P2Essence::kAVClip:
            dir.WriteFile(contents + "AVCLIP/" + clip.name + ".MXF", "avclip");
            break;
        case P2Essence::kNone:
            break;
    }
    return dir.WriteFile(contents + "CLIP/" + clip.name + ".XML", P2ClipXML(clip));
}

}  // namespace vyrtest
