/*
 * Answers the application's language from a fixed override if one is set, else from the
 * environment. The environment is read afresh on each such call and nothing is cached, so Reset
 * returns to whatever the variables say then. One mutex guards the override.
 */
#include "platform/oxucore/locale.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace oxucore {
namespace {

struct LocaleState {
    std::mutex mutex;
    std::optional<UTF16String> fixed;
};

LocaleState& State() {
    // Never deleted, so the language can still be asked for while other statics are being
    // destroyed.
    static LocaleState* state = new LocaleState;
    return *state;
}

// "de_DE.UTF-8@euro" -> "de_DE"; anything but letters, digits, '_' and '-'
// (or an implausibly long tag) is not taken as a language.
UTF16String FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Only an unset or empty variable passes the question on. The first one with a value
        // decides: LC_ALL=C gives "en_US" even when LANG is de_DE.
        if (!value || !*value) continue;
        std::string tag(value);
        tag = tag.substr(0, tag.find_first_of(".@"));
        if (tag == "C" || tag == "POSIX") break;
        const bool plausible = !tag.empty() && tag.size() <= 16 &&
                               tag.find_first_not_of(
                                   "abcdefghijklmnopqrstuvwxyz"
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
        if (plausible) return string::ASCIIToUTF16(tag);
        break;
    }
    return u"en_US";
}

}  // namespace

UTF16String Locale::ApplicationLanguage() {
    std::lock_guard lock(State().mutex);
    return State().fixed ? *State().fixed : FromEnvironment();
}

void Locale::SetApplicationLanguage(std::u16string_view language) {
    std::lock_guard lock(State().mutex);
    // An empty language counts as fixed too and is answered as it is; only Reset brings the
    // environment back.
    State().fixed = UTF16String(language);
}

void Locale::Reset() {
    std::lock_guard lock(State().mutex);
    State().fixed.reset();
}

}  // namespace oxucore
