#pragma once
// oxucapsule::Capsule: the description of a motion-graphics template, read
// from the description JSON of a template package (capsule_zip.h) or of a
// cloud-library schema file.
//
// The description JSON is an object:
//   {
//     "capsuleName":   {"en_US": "Lower Third", "de_DE": "Bauchbinde"},
//     "authorApp":     "kinetra",
//     "canUseKineLib": false,
//     "usedFonts":     ["SourceSans-Bold", "Mono Regular"]
//   }
// "capsuleName" (an object of texts by language) is what makes the JSON a
// capsule; the other keys are optional (absent: empty author, can be used
// without the compositing application, no fonts). Values of the wrong type
// count as absent.
//
// Immutable once made; any thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"

namespace oxucapsule {

// The author application of templates made by the compositing application.
inline constexpr const char* CAPSULE_PLATFORMSUPPORT_KINETRA_STR = "kinetra";

// Description texts above this size, or nested deeper than this, describe no
// capsule.
inline constexpr size_t kMaxDescriptionBytes = size_t(1) << 20;
inline constexpr int kMaxDescriptionDepth = 32;

class Capsule {
  public:
    Capsule(std::map<std::string, UTF16String> names, UTF16String authorApp, bool canUseKineLib,
            std::vector<std::string> usedFonts);

    // Template names by language code.
    const std::map<std::string, UTF16String>& GetNames() const { return names_; }
    const UTF16String& GetAuthorApp() const { return authorApp_; }
    // Whether the template can be used without the compositing application;
    // `reason`, when not null, receives why not (empty when it can).
    bool CanUseKineLib(UTF16String* reason) const;
    // Font names in the description's order.
    const std::vector<std::string>& GetUsedFonts() const { return usedFonts_; }

  private:
    std::map<std::string, UTF16String> names_;
    UTF16String authorApp_;
    bool canUseKineLib_;
    std::vector<std::string> usedFonts_;
};

using CapsuleRef = std::shared_ptr<const Capsule>;

namespace serialization {

// Null when the text is not JSON, is outside the bounds above or does not
// describe a capsule.
CapsuleRef CapsuleFromJson(const std::string& json);

}  // namespace serialization

}  // namespace oxucapsule
