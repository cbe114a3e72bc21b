#include "providers/cards/sonyhdv/hdv_clip_names.h"

#include <string_view>

#include "platform/kel/path_utils.h"
#include "platform/lorbase/importable_file_types.h"

namespace Vyr::SonyHDVUtils {
namespace {

constexpr std::u16string_view kPattern = u"##_####_####-##-##_######.";
constexpr std::size_t kMinimumNameLength = kPattern.size() + 2;
constexpr std::size_t kClipNumberStart = 3;
constexpr std::size_t kClipNumberLength = 4;

bool MatchesPattern(const UTF16String& name) {
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const char16_t c = name[i];
        if (kPattern[i] == u'#' ? (c < u'0' || c > u'9') : c != kPattern[i]) return false;
    }
    return true;
}

}  // namespace

bool IsDVImportable() {
    static const bool importable =
        LB::ImportableFileTypeUtils::GetImportableFileExtensions(LB::kImportableFileType_Media)
            .contains(kDVExtension);
    return importable;
}

bool IsHDVClipFileName(const UTF16String& name, bool companions, bool dvImportable) {
    if (name.size() < kMinimumNameLength || !MatchesPattern(name)) return false;
    const UTF16String extension = name.substr(kPattern.size());
    if (extension == kM2TExtension || extension == kAVIExtension) return true;
    if (extension == kDVExtension) return companions || dvImportable;
    return companions && (extension == kIndexExtension || extension == kSidecarExtension);
}

std::string ClipNumberOf(const UTF16String& name) {
    return oxucore::string::UTF16to8(
        std::u16string_view(name).substr(kClipNumberStart, kClipNumberLength));
}

UTF16String WithExtension(const UTF16String& name, const UTF16String& extension) {
    const std::size_t dot = name.rfind(u'.');
    return (dot == UTF16String::npos ? name : name.substr(0, dot)) + Kel::PathUtils::kExtension +
           extension;
}

}  // namespace Vyr::SonyHDVUtils
