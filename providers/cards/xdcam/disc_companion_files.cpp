#include "providers/cards/xdcam/disc_companion_files.h"

#include <vector>

#include "framework/provider_constants.h"
#include "framework/xml_dom_utils.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/trace.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcam/companion_paths.h"
#include "providers/cards/xdcam/provider_xdcam.h"
#include "providers/cards/xdcam/xdcam_disc_names.h"

namespace Vyr::XDCAMUtils {
namespace {

using oxucore::string::UTF16toStdString;
using oxucore::string::UTF8to16;
using xercesc::DOMElement;

const UTF16String kClipMetadataSuffix = u"M01.XML";
const UTF16String kClipSidecarSuffix = u"M01.XMP";

std::vector<UTF16String> ListFiles(const UTF16String& folder) {
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(files, false);
    return files;
}

// Any failure here leaves the list as it was when the failure came: the
// Planning folder holds the disc's planning metadata, which no clip needs.
void AddPlanningFiles(const UTF16String& root, const UTF16String& planning, array_t& list) {
    try {
        const std::vector<UTF16String> files = ListFiles(planning);
        if (files.empty()) AddFolderIfExists(planning, root, list);
        for (const UTF16String& file : files) AddFileIfExists(file, root, list);
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::XDCAMUtils::AddPlanningFiles");
    }
}

void AddGeneralFiles(const UTF16String& root, array_t& list) {
    const UTF16String general = JoinPath(root, kGeneralFolder);
    const UTF16String sony = JoinPath(general, kSonyFolder);
    const UTF16String planning = JoinPath(sony, kPlanningFolder);
    if (Kel::PathUtils::ExistsOnDisk(planning))
        AddPlanningFiles(root, planning, list);
    else if (Kel::PathUtils::ExistsOnDisk(sony))
        AddFolderIfExists(sony, root, list);
    else
        AddFolderIfExists(general, root, list);
}

void AddDiscFiles(const UTF16String& root, array_t& list) {
    for (const UTF16String* file :
         {&kIndexFile, &kMediaproFile, &kDiscmetaFile, &kAliasFile, &kSysproFile})
        AddFileIfExists(JoinPath(root, *file), root, list);
    const UTF16String edit = JoinPath(root, kEditFolder);
    std::vector<UTF16String> editFiles = ListFiles(edit);
    Kel::PathUtils::FilterHiddenFiles(editFiles);
    for (const UTF16String& file : editFiles) AddFileIfExists(file, root, list);
    AddFileIfExists(JoinPath(root, kCueupFile), root, list);
    AddFolderIfExists(edit, root, list);
    AddGeneralFiles(root, list);
    for (const UTF16String* folder : {&kSubFolder, &kUserDataFolder, &kTakeFolder})
        AddFolderIfExists(JoinPath(root, *folder), root, list);
}

// A disc-relative uri ("./Clip/C0001.MXF", "/Clip/C0001.MXF", ...) as a path
// below the disc root; empty for a uri that would climb out of the disc, and
// for one that names no entry at all: the disc root itself would put the whole
// disc into the item's files.
UTF16String ResolveDiscUri(const UTF16String& root, const UTF16String& uri) {
    const UTF16String relative =
        StripLeadingSeparators(uri.starts_with(u'.') ? uri.substr(1) : uri);
    return !relative.empty() && Kel::PathUtils::IsContainedRelativePath(relative)
               ? JoinPath(root, relative)
               : UTF16String();
}

void AddResolvedUri(const UTF16String& root, DOMElement* element, array_t& list) {
    UTF16String uri;
    GetAttributeText(element, kUriAttribute, uri);
    const UTF16String path = ResolveDiscUri(root, uri);
    if (!path.empty()) AddFileIfExists(path, root, list);
}

void AddRelevantInfo(const UTF16String& root, DOMElement* info, array_t& list) {
    UTF16String uri;
    UTF16String type;
    GetAttributeText(info, kUriAttribute, uri);
    GetAttributeText(info, kTypeAttribute, type);
    const UTF16String path = ResolveDiscUri(root, uri);
    if (path.empty()) return;
    AddFileIfExists(path, root, list);
    const std::size_t suffix = path.rfind(kClipMetadataSuffix);
    if (type == kXMLType && suffix != UTF16String::npos)
        AddFileIfExists(path.substr(0, suffix) + kClipSidecarSuffix, root, list);
}

// The first Material of the index whose uri holds the media file's name.
DOMElement* FindMaterial(const std::vector<DiscIndexEntry>& materials,
                         const UTF16String& mediaName) {
    for (const DiscIndexEntry& material : materials)
        if (material.key.find(mediaName) != UTF16String::npos) return material.element;
    return nullptr;
}

void ReadMediaproEntry(ProviderValue& row, const UTF16String& root, const UTF16String& mediaName,
                       array_t& list, DiscListingReadings& readings) {
    try {
        const DiscIndexShape shape{kContentsElement, kMaterialElement, kUriAttribute};
        DOMElement* material = FindMaterial(
            readings.DiscIndexEntries(JoinPath(root, kMediaproFile), shape), mediaName);
        if (!material) return;
        UTF16String title;
        GetAttributeText(material, kTitleAttribute, title);
        if (!title.empty()) row[kSDKNameField] = UTF16toStdString(title);
        ForEachChildElement(material, kRelevantInfoElement,
                            [&](DOMElement* info) { AddRelevantInfo(root, info, list); });
        if (DOMElement* proxy = FindChildElement(material, kProxyElement))
            AddResolvedUri(root, proxy, list);
        row[kSDKExtraPathField] = std::move(list);
    } catch (...) {
        // A disc index that cannot be read takes nothing from the listing:
        // the clip is listed without its companion files.
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::XDCAMUtils::ReadMediaproEntry");
    }
}

}  // namespace

void CollectDiscCompanionFiles(ProviderValue& row, const ProviderPath& discRoot,
                               const ProviderPath& clipXmlPath, DiscListingReadings& readings) {
    const UTF16String root = UTF8to16(discRoot);
    const UTF16String mediaName = Kel::PathUtils::GetFullFilePart(
        UTF8to16(ProviderXDCAM::GetMediaFileForClipXml(clipXmlPath)));
    array_t list = readings.DiscFiles([&](array_t& files) { AddDiscFiles(root, files); });
    ReadMediaproEntry(row, root, mediaName, list, readings);
}

}  // namespace Vyr::XDCAMUtils
