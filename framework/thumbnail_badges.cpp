/*
 * Picks a badge rule by the item's extension and fetches the template's description as JSON,
 * either from inside the package or from a schema file in the local library cache. Both routes end
 * in AddCapsuleBadgesFromJson, which alone decides what is appended. A source that cannot be read
 * becomes an empty string, which stops the route before any parsing.
 */
#include "framework/thumbnail_badges.h"

#include "framework/provider_constants.h"
#include "framework/template_packages.h"
#include "platform/glyxwrapper/font_server.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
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

// A schema file read whole, up to its first NUL; empty when it is missing,
// cannot be opened, is empty or is larger than a description may be.
std::string ReadSchemaFile(const UTF16String& path) {
    if (path.empty() || !Kel::PathUtils::ExistsOnDisk(path, false)) return {};
    Kel::File file;
    if (file.Create(path, Kel::File::kAccessRead, Kel::File::kShareRead, Kel::File::kOpenExisting,
                    Kel::File::kAttributeNormal, false) != Kel::kFileSuccess)
        return {};
    uint64_t size = 0;
    // Checked before the text is allocated, so an oversized file costs no memory; a size equal to
    // the limit is still accepted.
    if (file.SizeOnDisk(size) != Kel::kFileSuccess || size == 0 ||
        size > oxucapsule::kMaxDescriptionBytes)
        return {};
    std::string text(size_t(size), '\0');
    uint64_t read = 0;
    if (file.Read(text.data(), size, read) != Kel::kFileSuccess) return {};
    // A read may deliver fewer bytes than asked for, so the unused tail is dropped. Without a NUL,
    // find gives npos and substr keeps the whole text.
    text.resize(size_t(read));
    return text.substr(0, text.find('\0'));
}

}  // namespace

void GetThumbnailBadges(const UTF16String& container, const UTF16String& itemKey,
                        BadgeList& badges) {
    if (IsZandrFile(itemKey))
        GetTemplatePackageBadges(container, itemKey, badges);
    else if (IsKineGraphicFile(itemKey))
        GetNimLibraryCapsuleBadges(container, itemKey, badges);
}

void GetTemplatePackageBadges(const UTF16String& container, const UTF16String& itemKey,
                              BadgeList& badges) {
    // Tested again because this function can also be called directly, not just through
    // GetThumbnailBadges.
    if (!IsZandrFile(itemKey)) return;
    // Plain-folder rows are keyed by entry name: such a key names a file in
    // the container, never one in the working directory.
    const bool absolute = !itemKey.empty() && itemKey.front() == u'/';
    // With container "/v/T", the key "a.zandr" is looked up inside "/v/T", while "/x/a.zandr" is
    // used as it stands.
    GetZandrBadges(absolute ? itemKey : Kel::PathUtils::CombinePaths(container, itemKey), badges);
}

void GetZandrBadges(const UTF16String& path, BadgeList& badges) {
    const std::string json = oxucapsule::CapsuleZip(path, "").GetZANDRDescriptionJSON();
    if (!json.empty()) AddCapsuleBadgesFromJson(json, badges);
}

void GetNimLibraryCapsuleBadges(const UTF16String& container, const UTF16String& itemKey,
                                BadgeList& badges) {
    const size_t rootLength = kNimLibrariesPath.size();
    // substr throws when its start lies past the end, so a shorter container leaves here. One of
    // exactly the root's length goes on with an empty library id; "nimlibraries:abc" gives "abc".
    if (container.size() < rootLength) return;
    const UTF16String libraryId = container.substr(rootLength);
    const UTF16String element = Kel::PathUtils::GetFullFilePart(itemKey);
    if (element.empty()) return;
    const std::string json = ReadSchemaFile(
        oxucore::string::UTF8to16(NimLibrariesLocal::GetCapsuleSchemaPathForStorageID(
            oxucore::string::UTF16to8(libraryId), oxucore::string::UTF16to8(element))));
    if (!json.empty()) AddCapsuleBadgesFromJson(json, badges);
}

void AddCapsuleBadgesFromJson(const UTF8String& json, BadgeList& badges) {
    oxucapsule::CapsuleRef capsule = oxucapsule::serialization::CapsuleFromJson(json);
    if (!capsule) return;
    // The tests run left to right and stop at the first that fails, so the installed version is
    // looked up only for a template that really depends on the application.
    if (capsule->GetAuthorApp() ==
            oxucore::string::ASCIIToUTF16(oxucapsule::CAPSULE_PLATFORMSUPPORT_KINETRA_STR) &&
        !capsule->CanUseKineLib(nullptr) &&
        !tethra::platformutils::IsLatestKinetraVersionInstalled())
        badges.push_back(ThumbnailBadgeIconTypes::kBadgeIconNeedingKine);
    const std::vector<std::string>& fonts = capsule->GetUsedFonts();
    // Templates without fonts leave before the font server is asked for.
    if (fonts.empty()) return;
    std::shared_ptr<GlyxWrapper::FontServer> server = GlyxWrapper::FontServer::GetInstance();
    for (const std::string& font : fonts) {
        if (server->CheckIfFontMissing(oxucore::string::UTF8to16(font))) {
            badges.push_back(ThumbnailBadgeIconTypes::kBadgeIconMissingFonts);
            // One missing font settles it: if the second of three is missing, the third is not
            // checked and the badge is added once.
            return;
        }
    }
}

}  // namespace Vyr
