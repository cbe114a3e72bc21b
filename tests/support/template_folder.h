#pragma once
// A templates folder for one test: a temporary folder, registered as the
// host's named folder "capsules" by Register (call it after the platform was
// reset, in the fixture's SetUp) until the object goes, with helpers that
// write template packages and plain files into it.

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vyrtest {

class TemplateFolder {
  public:
    TemplateFolder();
    ~TemplateFolder();
    TemplateFolder(const TemplateFolder&) = delete;
    TemplateFolder& operator=(const TemplateFolder&) = delete;

    void Register() const;

    // The templates folder, without a trailing separator.
    const std::string& path() const { return folder_; }
    std::string operator/(const std::string& relative) const { return folder_ + "/" + relative; }
    // The temporary folder the templates folder lies in.
    const TempDir& outside() const { return root_; }

    // A package at `relative` (parents made) with this description and
    // thumbnail (either may be empty: that entry is left out; with both
    // empty a small blue thumbnail is written); its path.
    std::string WritePackage(const std::string& relative, const std::string& descriptionJson,
                             const std::vector<unsigned char>& thumbnailPng = {}) const;
    // A description naming the template in these languages and using these
    // fonts.
    static std::string Description(const std::vector<std::pair<std::string, std::string>>& names,
                                   const std::vector<std::string>& fonts = {});
    std::string WriteFile(const std::string& relative, const std::string& contents = "") const;
    std::string MakeDir(const std::string& relative) const;

  private:
    TempDir root_;
    std::string folder_;
};

}  // namespace vyrtest
