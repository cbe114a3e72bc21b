/*
 * Recognises two kinds of template file by extension and reads the thumbnail and the used fonts
 * out of a .zandr package, opening the package anew for each call.
 */
#include "framework/template_packages.h"

#include "framework/thumbnail_geometry.h"
#include "platform/framewick/kpix_video_frame.h"
#include "platform/framewick/png_decompression.h"
#include "platform/imageio/image.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucapsule/capsule.h"
#include "platform/oxucapsule/capsule_zip.h"

namespace Vyr {

bool IsZandrFile(const UTF16String& path) {
    return Kel::PathUtils::FileHasExtension(path, u".zandr");
}

bool IsKineGraphicFile(const UTF16String& path) {
    return Kel::PathUtils::FileHasExtension(path, u".kngraphic");
}

KpixHandle GetZandrThumbnail(const ProviderPath& directory, const ProviderPath& name) {
    const oxucapsule::CapsuleZip package(oxucore::string::UTF8to16(directory + "/" + name), "");
    const std::vector<uint8_t> png = package.GetZANDRThumbnailPNGBytes();
    // A package's picture is shown at its own size: one larger than any
    // thumbnail may be is refused before it is decoded.
    int64_t width = 0, height = 0;
    // ReadPNGSize comes first, so bytes without a readable size give null before width and height
    // are compared. A side of exactly kMaxThumbnailSide is still accepted.
    if (!ImageIO::ReadPNGSize(png, width, height) || width > kMaxThumbnailSide ||
        height > kMaxThumbnailSide)
        return nullptr;
    return FW::NewKpixFromVideoFrame(FW::DecompressPNG(png));
}

// Adds to the fonts already in the set, so one set can gather several packages and a font used
// twice appears once. An empty description or one that yields no capsule adds nothing.
void CollectZandrUsedFonts(const UTF16String& path, std::set<UTF16String>& fonts) {
    const std::string json = oxucapsule::CapsuleZip(path, "").GetZANDRDescriptionJSON();
    if (json.empty()) return;
    oxucapsule::CapsuleRef capsule = oxucapsule::serialization::CapsuleFromJson(json);
    if (!capsule) return;
    for (const std::string& font : capsule->GetUsedFonts())
        fonts.insert(oxucore::string::UTF8to16(font));
}

}  // namespace Vyr
