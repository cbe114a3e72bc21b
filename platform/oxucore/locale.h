#pragma once
// oxucore::Locale: the language the host application runs in.
//
// ApplicationLanguage answers a language tag such as "en_US" (language, '_',
// region). It comes from the environment (LC_ALL, then LC_MESSAGES, then
// LANG, with any ".codeset" or "@modifier" cut off); "C", "POSIX", an unset
// or malformed value give "en_US". Safe from any thread.

#include "platform/oxucore/strings.h"

namespace oxucore {

class Locale {
  public:
    Locale() = delete;

    static UTF16String ApplicationLanguage();
    // Tests and hosts: fixes the language until Reset.
    static void SetApplicationLanguage(std::u16string_view language);
    static void Reset();
};

}  // namespace oxucore
