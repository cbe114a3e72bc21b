#include "platform/oxucapsule/capsule.h"

#include <nlohmann/json.hpp>

namespace oxucapsule {

Capsule::Capsule(std::map<std::string, UTF16String> names, UTF16String authorApp,
                 bool canUseKineLib, std::vector<std::string> usedFonts)
    : names_(std::move(names)),
      authorApp_(std::move(authorApp)),
      canUseKineLib_(canUseKineLib),
      usedFonts_(std::move(usedFonts)) {}

bool Capsule::CanUseKineLib(UTF16String* reason) const {
    if (reason)
        *reason =
            canUseKineLib_ ? UTF16String() : u"The template needs the compositing application.";
    return canUseKineLib_;
}

namespace serialization {
namespace {

using nlohmann::json;

struct TooDeep {};

std::string TextOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

CapsuleRef CapsuleFromJson(const std::string& text) {
    if (text.size() > kMaxDescriptionBytes) return nullptr;
    json document;
    try {
        document = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDescriptionDepth) throw TooDeep{};
            return true;
        });
    } catch (const json::exception&) {
        return nullptr;
    } catch (const TooDeep&) {
        return nullptr;
    }
    if (!document.is_object()) return nullptr;
    auto names = document.find("capsuleName");
    if (names == document.end() || !names->is_object()) return nullptr;

    std::map<std::string, UTF16String> byLanguage;
    for (const auto& [language, name] : names->items())
        if (name.is_string())
            byLanguage.emplace(language, oxucore::string::UTF8to16(name.get<std::string>()));
    auto canUse = document.find("canUseKineLib");
    const bool canUseKineLib =
        canUse == document.end() || !canUse->is_boolean() || canUse->get<bool>();
    std::vector<std::string> fonts;
    auto used = document.find("usedFonts");
    if (used != document.end() && used->is_array())
        for (const json& font : *used)
            if (font.is_string()) fonts.push_back(font.get<std::string>());
    return std::make_shared<Capsule>(std::move(byLanguage),
                                     oxucore::string::UTF8to16(TextOr(document, "authorApp")),
                                     canUseKineLib, std::move(fonts));
}

}  // namespace serialization
}  // namespace oxucapsule
