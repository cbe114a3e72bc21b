/*
 * Reads clip XML into P2ClipInfo records and works out the related paths on the card. ReadClipXML
 * goes from the ClipContent element down to the Relation and its Connection, using ReadClipLink
 * for the neighbouring clips. The path functions start from the XML file's own path:
 * GetClipEssencePath takes the contents folder from GetClipContentsFolder and probes the media
 * folders below it.
 */
#include "providers/cards/p2/p2_clip_xml.h"

#include "framework/xml_dom_utils.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/p2/p2_card_names.h"

namespace Vyr::P2Utils {

using oxucore::string::FoldCase;

xercesc::DOMElement* FindClipContent(const ParsedXMLFile& clip) {
    return FindChildElement(clip.Root(), kClipContentElement);
}

bool ReadClipXML(const UTF16String& path, P2ClipInfo& info) {
    // The elements used below belong to this parsed document, so it has to stay alive until the
    // last read.
    const ParsedXMLFile clip(path);
    xercesc::DOMElement* content = FindClipContent(clip);
    if (!content) return false;
    GetChildElementText(content, kClipNameElement, info.clipName);
    GetChildElementText(content, kGlobalClipIDElement, info.globalClipID);
    GetChildElementUInt(content, kDurationElement, info.duration);
    GetChildElementText(content, kEditUnitElement, info.editUnit);

    xercesc::DOMElement* frameRate = FindChildElement(
        FindChildElement(FindChildElement(content, kEssenceListElement), kVideoElement),
        kFrameRateElement);
    GetAttributeBool(frameRate, kDropFrameFlagAttribute, info.dropFrameFlag);

    xercesc::DOMElement* relation = FindChildElement(content, kRelationElement);
    // A clip without a Relation, or below without a Connection, is still a good read: the answer
    // stays true and the link fields keep what the caller put in them.
    if (!relation) return true;
    GetChildElementUInt(relation, kOffsetInShotElement, info.offsetInShot);
    GetChildElementText(relation, kGlobalShotIDElement, info.globalShotID);
    xercesc::DOMElement* connection = FindChildElement(relation, kConnectionElement);
    if (!connection) return true;
    // Top gives just its identifier, as P2ClipInfo has no field for its clip name; hence no
    // ReadClipLink here.
    if (xercesc::DOMElement* top = FindChildElement(connection, kTopElement))
        GetChildElementText(top, kGlobalClipIDElement, info.topGlobalClipID);
    ReadClipLink(connection, kPreviousElement, info.previousClipName, info.previousGlobalClipID);
    ReadClipLink(connection, kNextElement, info.nextClipName, info.nextGlobalClipID);
    return true;
}

void ReadClipLink(xercesc::DOMElement* connection, const UTF16String& link, UTF16String& clipName,
                  UTF16String& globalClipID) {
    xercesc::DOMElement* element = FindChildElement(connection, link);
    if (!element) return;
    GetChildElementText(element, kClipNameElement, clipName);
    GetChildElementText(element, kGlobalClipIDElement, globalClipID);
}

void ListClipXMLFiles(const UTF16String& cardFolder, std::vector<UTF16String>& out) {
    const UTF16String clipFolder = JoinPath(JoinPath(cardFolder, kContentsFolder), kClipFolder);
    if (!Kel::PathUtils::IsDirectory(clipFolder)) return;
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(clipFolder)
        .GetContainedFilePaths(kXMLExtension, files, false, Kel::Directory::kUnlimitedDepth);
    // Filtering works on the local list, so paths the caller already had in `out` are not touched.
    Kel::PathUtils::FilterHiddenFiles(files);
    out.insert(out.end(), files.begin(), files.end());
}

UTF16String GetClipContentsFolder(const UTF16String& clipXMLPath) {
    const UTF16String directory = Kel::PathUtils::GetFullDirectoryPart(clipXMLPath);
    // The last match is taken because folders higher up may contain the same letters:
    // "/Volumes/Clips/CONTENTS/CLIP/" gives "/Volumes/Clips/CONTENTS/", where the first match
    // would cut at "/Volumes/".
    const std::size_t clip = FoldCase(directory).rfind(FoldCase(kClipFolder));
    return clip == UTF16String::npos ? directory : directory.substr(0, clip);
}

UTF16String GetClipEssencePath(const UTF16String& clipXMLPath) {
    const UTF16String contents = GetClipContentsFolder(clipXMLPath);
    const UTF16String stem = Kel::PathUtils::GetFilePart(clipXMLPath);
    // The order is the preference. For 0001AB the candidates are VIDEO/0001AB.MXF,
    // AUDIO/0001AB00.MXF and AVCLIP/0001AB.MXF, so the "00" audio file stands for the clip when no
    // video file is found.
    const UTF16String candidates[] = {
        JoinPath(JoinPath(contents, kVideoFolder), stem + kMXFExtension),
        JoinPath(JoinPath(contents, kAudioFolder), stem + u"00" + kMXFExtension),
        JoinPath(JoinPath(contents, kAVClipFolder), stem + kMXFExtension),
    };
    const UTF16String card = ParentFolder(contents);
    for (const UTF16String& candidate : candidates) {
        UTF16String onDisk = MediaFileOnCard(candidate, card);
        if (!onDisk.empty()) return onDisk;
    }
    return {};
}

}  // namespace Vyr::P2Utils
