/*
 * Keeps a capsules folder inside a temporary directory and fills it with packages and plain files.
 * Paths given by the test are relative to that folder; the file and folder helpers prefix them and
 * leave the work to TempDir, while WritePackage hands the archive itself to WriteCapsuleZip.
 */
#include "tests/support/template_folder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/kel/directory_registry.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "tests/support/test_images.h"

namespace vyrtest {

TemplateFolder::TemplateFolder() : folder_(root_.MakeDir("capsules")) {}

void TemplateFolder::Register() const {
    Kel::DirectoryRegistry::RegisterDirectory("capsules", oxucore::string::UTF8to16(folder_ + "/"));
}

TemplateFolder::~TemplateFolder() {
    // Runs before root_ is destroyed, so the registry is reset while the folder still exists, and
    // also when Register was never called.
    Kel::DirectoryRegistry::Reset();
}

std::string TemplateFolder::WritePackage(const std::string& relative,
                                         const std::string& descriptionJson,
                                         const std::vector<unsigned char>& thumbnailPng) const {
    const std::string path = *this / relative;
    // For "a/b/x" this makes "a/b"; a name without a slash needs nothing, as the constructor made
    // the folder.
    if (const size_t slash = relative.rfind('/'); slash != std::string::npos)
        MakeDir(relative.substr(0, slash));
    std::vector<uint8_t> thumbnail(thumbnailPng.begin(), thumbnailPng.end());
    // An archive with no entries is not written at all.
    if (descriptionJson.empty() && thumbnail.empty())
        thumbnail = MakePNG(1, 1, [](int, int) { return kBlue; });
    if (!oxucapsule::WriteCapsuleZip(path, descriptionJson, thumbnail))
        throw std::runtime_error("cannot write package " + path);
    return path;
}

std::string TemplateFolder::Description(
    const std::vector<std::pair<std::string, std::string>>& names,
    const std::vector<std::string>& fonts) {
    nlohmann::json description;
    // Set explicitly so that an empty names list still gives an object. With the one name A for en
    // and no fonts, the text is {"capsuleName":{"en":"A"},"usedFonts":[]}.
    description["capsuleName"] = nlohmann::json::object();
    for (const auto& [language, name] : names) description["capsuleName"][language] = name;
    description["usedFonts"] = fonts;
    return description.dump();
}

std::string TemplateFolder::WriteFile(const std::string& relative,
                                      const std::string& contents) const {
    return root_.WriteFile("capsules/" + relative, contents);
}

std::string TemplateFolder::MakeDir(const std::string& relative) const {
    return root_.MakeDir("capsules/" + relative);
}

}  // namespace vyrtest
