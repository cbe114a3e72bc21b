#pragma once
// oxucore::config::Localizer: the host's lookup of user-visible texts.
//
// A text handed to Localize is a key and, after the first '=', its English
// default ("$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume"). The answer is
// the loaded translation of the key, else the default; a text without '=' is
// its own default. One process-wide localiser (Get), safe from any thread;
// lookups never block on anything but a short lock.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/oxucore/strings.h"

namespace oxucore::config {

class Localizer {
  public:
    static Localizer& Get();

    UTF16String Localize(std::string_view keyAndDefault) const;
    UTF16String Localize(std::u16string_view keyAndDefault) const;

    // The translation table: lines of "key=translated text" (the same form as
    // the texts looked up). Blank lines and lines starting with '#' are
    // skipped; a line without '=' or with an empty key is skipped and counted.
    // Later lines win; loading adds to the table already loaded.
    bool LoadTranslations(const std::string& path, int* badLines = nullptr);
    int LoadTranslationsFromText(std::string_view text);
    void SetTranslation(std::string_view key, std::u16string_view text);
    static constexpr uint64_t kMaxFileSize = 4 << 20;

    // Tests: forgets every translation. Defined in the testing library
    // (platform/testing/), not in the shipped one.
    void Reset();

    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

  private:
    Localizer();
    ~Localizer();
    struct Impl;
    Impl* impl_;
};

}  // namespace oxucore::config
