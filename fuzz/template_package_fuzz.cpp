// libFuzzer target: any bytes as a motion-graphics template package (a zip
// file) on disk, through the package reader, the description parse and the
// thumbnail and font look-ups that the template providers use; and the same
// bytes as a description text on their own. Nothing may crash, hang, or read
// an entry beyond its bound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/template_packages.h"
#include "platform/oxucapsule/capsule.h"
#include "platform/oxucapsule/capsule_zip.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "vyr_template_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        package = root / "template.zandr";
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static Folder& Get() {
        static Folder folder;
        return folder;
    }

    fs::path root;
    fs::path package;
};

void ReadDescription(const std::string& json) {
    if (oxucapsule::CapsuleRef capsule = oxucapsule::serialization::CapsuleFromJson(json)) {
        UTF16String reason;
        capsule->CanUseKineLib(&reason);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder& folder = Folder::Get();
    {
        std::ofstream out(folder.package, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const UTF16String path = oxucore::string::UTF8to16(folder.package.string());
    {
        const oxucapsule::CapsuleZip package(path, "");
        const std::string json = package.GetZANDRDescriptionJSON();
        if (json.size() > oxucapsule::kMaxDescriptionBytes) std::abort();
        ReadDescription(json);
        if (package.GetZANDRThumbnailPNGBytes().size() > oxucapsule::kMaxThumbnailBytes)
            std::abort();
    }
    std::set<UTF16String> fonts;
    Vyr::CollectZandrUsedFonts(path, fonts);
    kpixDispose(Vyr::GetZandrThumbnail(folder.root.string(), "template.zandr"));
    ReadDescription(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
