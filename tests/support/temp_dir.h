#pragma once
// A temporary directory for one test, removed with everything in it when the
// object goes away.

#include <string>

namespace vyrtest {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    // Creates a file (and its parent folders) holding `contents`; answers its path.
    std::string WriteFile(const std::string& relative, const std::string& contents = "") const;
    // Creates a folder (and its parents); answers its path.
    std::string MakeDir(const std::string& relative) const;

  private:
    std::string path_;
};

}  // namespace vyrtest
