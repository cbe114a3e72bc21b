#pragma once
// oxucapsule::CapsuleZip: the reader of template packages (".zandr" files).
//
// A package is a zip archive holding, at its root:
//   kZANDRDescriptionEntry  the description JSON (capsule.h);
//   kZANDRThumbnailEntry    the template's thumbnail, a PNG file;
// and whatever else the template needs (not read here). Entries are found by
// their exact names.
//
// Packages are untrusted: an entry whose size (declared or actual) is above
// its bound is not read, so a zip bomb costs at most the bound; an archive
// that cannot be opened behaves as one with no entries.
//
// A reader belongs to one thread at a time; separate readers of one file are
// independent. Every call blocks while it reads.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"

typedef struct zip zip_t;

namespace oxucapsule {

inline constexpr const char* kZANDRDescriptionEntry = "definition.json";
inline constexpr const char* kZANDRThumbnailEntry = "thumb.png";
inline constexpr size_t kMaxThumbnailBytes = size_t(32) << 20;

class CapsuleZip {
  public:
    // `password` is for encrypted packages; empty for none.
    CapsuleZip(const UTF16String& path, const std::string& password);
    ~CapsuleZip();
    CapsuleZip(const CapsuleZip&) = delete;
    CapsuleZip& operator=(const CapsuleZip&) = delete;

    // Whether the archive could be opened.
    bool IsOpen() const { return archive_ != nullptr; }
    // The description JSON; empty when there is none or it is too large.
    std::string GetZANDRDescriptionJSON() const;
    // The thumbnail PNG's bytes, read into memory so that no temporary file
    // is needed; empty when there is none or it is too large.
    std::vector<uint8_t> GetZANDRThumbnailPNGBytes() const;

  private:
    bool ReadEntry(const char* name, size_t limit, std::string& bytes) const;

    zip_t* archive_ = nullptr;
};

// Writes a package of the layout above (for tools and tests); true on
// success. An empty description or thumbnail leaves that entry out.
bool WriteCapsuleZip(const std::string& path, const std::string& descriptionJson,
                     const std::vector<uint8_t>& thumbnailPng);

}  // namespace oxucapsule
