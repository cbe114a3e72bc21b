#include "framework/template_packages.h"

#include "platform/framewick/kpix_video_frame.h"
#include "platform/framewick/png_decompression.h"
#include "platform/oxucapsule/capsule.h"
#include "platform/oxucapsule/capsule_zip.h"

namespace Vyr {
namespace {

// The last extension of the path's last component, with its dot.
std::u16string_view ExtensionPart(std::u16string_view path) {
    const size_t slash = path.rfind(u'/');
    const std::u16string_view leaf = slash == path.npos ? path : path.substr(slash + 1);
    const size_t dot = leaf.rfind(u'.');
    return dot == leaf.npos ? std::u16string_view() : leaf.substr(dot);
}

bool HasExtension(const UTF16String& path, std::u16string_view extension) {
    if (path.empty()) return false;
    const std::u16string_view part = ExtensionPart(path);
    return part.size() == extension.size() &&
           oxucore::string::ToLowerCase(part) == oxucore::string::ToLowerCase(extension);
}

}  // namespace

bool IsZandrFile(const UTF16String& path) {
    return HasExtension(path, u".zandr");
}

bool IsKineGraphicFile(const UTF16String& path) {
    return HasExtension(path, u".kngraphic");
}

KpixHandle GetZandrThumbnail(const ProviderPath& directory, const ProviderPath& name) {
    const oxucapsule::CapsuleZip package(oxucore::string::UTF8to16(directory + "/" + name), "");
    const std::vector<uint8_t> png = package.GetZANDRThumbnailPNGBytes();
    if (png.empty()) return nullptr;
    return FW::NewKpixFromVideoFrame(FW::DecompressPNG(png));
}

void CollectZandrUsedFonts(const UTF16String& path, std::set<UTF16String>& fonts) {
    const std::string json = oxucapsule::CapsuleZip(path, "").GetZANDRDescriptionJSON();
    if (json.empty()) return;
    oxucapsule::CapsuleRef capsule = oxucapsule::serialization::CapsuleFromJson(json);
    if (!capsule) return;
    for (const std::string& font : capsule->GetUsedFonts())
        fonts.insert(oxucore::string::UTF8to16(font));
}

}  // namespace Vyr
