#include "framework/thumbnail_badges.h"

#include <filesystem>
#include <fstream>

#include "framework/provider_constants.h"
#include "framework/template_packages.h"
#include "platform/glyxwrapper/font_server.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/oxucapsule/capsule.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "platform/tethra/platform_utils.h"

namespace Vyr {

namespace ThumbnailBadgeIconTypes {

const UTF8String kBadgeIconMissingFonts = "MissingFont_17x15";
const UTF8String kBadgeIconNeedingKine = "NeedingKine_17x15";
const UTF8String kBadgeIconNotForMobile = "NotForMobile_17x15";

}  // namespace ThumbnailBadgeIconTypes

namespace {

// The leaf of a path, extension included.
UTF16String FullFilePart(const UTF16String& path) {
    const size_t slash = path.rfind(u'/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

// A schema file read whole, up to its first NUL; empty when it is missing,
// not a regular file, empty or larger than a description may be.
std::string ReadSchemaFile(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > oxucapsule::kMaxDescriptionBytes) return {};
    std::ifstream file(path, std::ios::binary);
    std::string text(size, '\0');
    if (!file.read(text.data(), std::streamsize(size))) return {};
    text.resize(text.find('\0') == text.npos ? text.size() : text.find('\0'));
    return text;
}

}  // namespace

void GetThumbnailBadges(const UTF16String& container, const UTF16String& itemKey,
                        BadgeList& badges) {
    if (IsZandrFile(itemKey)) {
        // Plain-folder rows are keyed by entry name: such a key names a file
        // in the container, never one in the working directory.
        const bool absolute = !itemKey.empty() && itemKey.front() == u'/';
        GetZandrBadges(absolute ? itemKey : container + u"/" + itemKey, badges);
    } else if (IsKineGraphicFile(itemKey)) {
        GetNimLibraryCapsuleBadges(container, itemKey, badges);
    }
}

void GetZandrBadges(const UTF16String& path, BadgeList& badges) {
    const std::string json = oxucapsule::CapsuleZip(path, "").GetZANDRDescriptionJSON();
    if (!json.empty()) AddCapsuleBadgesFromJson(json, badges);
}

void GetNimLibraryCapsuleBadges(const UTF16String& container, const UTF16String& itemKey,
                                BadgeList& badges) {
    const size_t rootLength = kNimLibrariesPath.size();
    if (container.size() < rootLength) return;
    const UTF16String libraryId = container.substr(rootLength);
    const UTF16String element = FullFilePart(itemKey);
    if (element.empty()) return;
    const std::string json = ReadSchemaFile(NimLibrariesLocal::GetCapsuleSchemaPathForStorageID(
        oxucore::string::UTF16to8(libraryId), oxucore::string::UTF16to8(element)));
    if (!json.empty()) AddCapsuleBadgesFromJson(json, badges);
}

void AddCapsuleBadgesFromJson(const UTF8String& json, BadgeList& badges) {
    oxucapsule::CapsuleRef capsule = oxucapsule::serialization::CapsuleFromJson(json);
    if (!capsule) return;
    if (capsule->GetAuthorApp() ==
            oxucore::string::ASCIIToUTF16(oxucapsule::CAPSULE_PLATFORMSUPPORT_KINETRA_STR) &&
        !capsule->CanUseKineLib(nullptr) &&
        !tethra::platformutils::IsLatestKinetraVersionInstalled())
        badges.push_back(ThumbnailBadgeIconTypes::kBadgeIconNeedingKine);
    const std::vector<std::string>& fonts = capsule->GetUsedFonts();
    if (fonts.empty()) return;
    std::shared_ptr<GlyxWrapper::FontServer> server = GlyxWrapper::FontServer::GetInstance();
    for (const std::string& font : fonts) {
        if (server->CheckIfFontMissing(oxucore::string::UTF8to16(font))) {
            badges.push_back(ThumbnailBadgeIconTypes::kBadgeIconMissingFonts);
            return;
        }
    }
}

}  // namespace Vyr
