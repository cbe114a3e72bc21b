/*
 * Looks up translations in one table shared by the whole process, falling back to the default
 * carried in the request. Lookups take the lock shared and so run side by side, while changes take
 * it exclusively. Files and text are parsed before the lock is taken, so loading holds up lookups
 * only for the final merge.
 */
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/localizer_state.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "platform/oxucore/key_value_text.h"

namespace oxucore::config {

Localizer& Localizer::Get() {
    static Localizer* localizer = new Localizer;  // outlives every static that localises
    return *localizer;
}

Localizer::Localizer() : impl_(new Impl) {}
Localizer::~Localizer() {
    delete impl_;
}

UTF16String Localizer::Localize(std::string_view keyAndDefault) const {
    const size_t eq = keyAndDefault.find('=');
    // Without '=' eq is npos, and substr then takes the whole text as the key.
    const std::string_view key = keyAndDefault.substr(0, eq);
    {
        std::shared_lock lock(impl_->mutex);
        // The map's std::less<> compares string_views directly, so no std::string is built for a
        // lookup.
        const auto it = impl_->translations.find(key);
        // The text is copied while the lock is held, so a later change cannot touch the answer. An
        // empty translation still counts as found and hides the default.
        if (it != impl_->translations.end()) return it->second;
    }
    return string::UTF8to16(eq == std::string_view::npos ? keyAndDefault
                                                         : keyAndDefault.substr(eq + 1));
}

UTF16String Localizer::Localize(std::u16string_view keyAndDefault) const {
    return Localize(string::UTF16to8(keyAndDefault));
}

bool Localizer::LoadTranslations(const std::string& path, int* badLines) {
    std::string text;
    if (!text::ReadRegularFile(path, kMaxFileSize, text)) return false;
    const int bad = LoadTranslationsFromText(text);
    // Set only when the file was read; on failure the caller's count is left alone.
    if (badLines) *badLines = bad;
    return true;
}

int Localizer::LoadTranslationsFromText(std::string_view text) {
    // Collected apart and merged under one lock, so a lookup sees either none or all of a load.
    // Repeated keys overwrite each other here, which makes the later line win.
    std::map<std::string, UTF16String, std::less<>> loaded;
    const int bad =
        text::ParseKeyValueLines(text, [&](std::string_view key, std::string_view value) {
            loaded[std::string(key)] = string::UTF8to16(value);
        });
    std::unique_lock lock(impl_->mutex);
    for (auto& [key, value] : loaded) impl_->translations[key] = std::move(value);
    return bad;
}

void Localizer::SetTranslation(std::string_view key, std::u16string_view text) {
    std::unique_lock lock(impl_->mutex);
    impl_->translations[std::string(key)] = UTF16String(text);
}

}  // namespace oxucore::config
