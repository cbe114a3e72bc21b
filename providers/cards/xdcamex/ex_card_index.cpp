#include "providers/cards/xdcamex/ex_card_index.h"

#include "framework/xml_dom_utils.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_system.h"
#include "providers/cards/xdcamex/ex_card_names.h"
#include "providers/cards/xdcamex/ex_card_root.h"

namespace Vyr::XDCAMEXUtils {
namespace {

using xercesc::DOMElement;

UTF16String Attribute(DOMElement* element, const UTF16String& name) {
    UTF16String text;
    GetAttributeText(element, name, text);
    return text;
}

// Whether the card-relative part of a Material's uri lies in `folder` (as
// "/TAKR/"); the folders above the card never decide what a record is.
bool UriLiesIn(const UTF16String& uri, const UTF16String& folder) {
    const UTF16String relative = CardRelativePath(uri);
    return (u"/" + relative).find(u"/" + folder + u"/") != UTF16String::npos;
}

void ReadTake(DOMElement* material, const UTF16String& root, ExClipRecord& take) {
    take.kind = kExTakeRecord;
    if (DOMElement* info = FindChildElement(material, kRelevantInfoElement))
        take.relevantInfoPath = ResolveCardUri(root, Attribute(info, kUriAttribute));
    ForEachChildElement(material, kComponentElement, [&](DOMElement* component) {
        take.componentUmids.push_back(Attribute(component, kUmidAttribute));
    });
}

// The media file's <clip>M01.XMP sidecar as it is on disk; empty when there
// is none or the media file is not an MP4.
UTF16String FindClipSidecar(const UTF16String& mediaPath) {
    if (!EndsWithIgnoringASCIICase(mediaPath, kMediaExtension)) return {};
    const UTF16String sidecar =
        mediaPath.substr(0, mediaPath.size() - kMediaExtension.size()) + kClipSidecarSuffix;
    // Most clips have none: the clip folder's names, read once for the
    // listing, tell so without a question about the name itself.
    const auto match = oxucore::filesupport::LeafInFolder(oxucore::string::UTF16to8(sidecar));
    if (match == oxucore::filesupport::LeafMatch::kNone) return {};
    return Kel::PathUtils::GetOnDiskPath(sidecar);
}

void ReadClip(DOMElement* material, const UTF16String& root, ExClipRecord& clip) {
    clip.kind = kExClipRecord;
    if (DOMElement* component = FindChildElement(material, kComponentElement)) {
        clip.componentPath = ResolveCardUri(root, Attribute(component, kUriAttribute));
        clip.duration = ParseUnsignedDecimal(Attribute(component, kDurationAttribute));
        clip.xmpPath = FindClipSidecar(clip.componentPath);
    }
    ForEachChildElement(material, kRelevantInfoElement, [&](DOMElement* info) {
        const UTF16String type = Attribute(info, kTypeAttribute);
        UTF16String* target = type == kBiMType   ? &clip.bimPath
                              : type == kPPNType ? &clip.ppnPath
                              : type == kXMLType ? &clip.relevantInfoPath
                                                 : nullptr;
        if (target) *target = ResolveCardUri(root, Attribute(info, kUriAttribute));
    });
}

}  // namespace

void ParseMediaPro(const UTF16String& indexPath, std::vector<ExClipRecord>& records) {
    const UTF16String root = GetCardRoot(indexPath);
    const ParsedXMLFile index(indexPath);
    ForEachChildElement(FindChildElement(index.Root(), kContentsElement), kMaterialElement,
                        [&](DOMElement* material) {
                            ExClipRecord record;
                            record.mediaProPath = indexPath;
                            record.umid = Attribute(material, kUmidAttribute);
                            const UTF16String uri = Attribute(material, kUriAttribute);
                            record.materialPath = ResolveCardUri(root, uri);
                            if (UriLiesIn(uri, kTakeFolder))
                                ReadTake(material, root, record);
                            else if (UriLiesIn(uri, kClipFolder))
                                ReadClip(material, root, record);
                            records.push_back(std::move(record));
                        });
}

}  // namespace Vyr::XDCAMEXUtils
