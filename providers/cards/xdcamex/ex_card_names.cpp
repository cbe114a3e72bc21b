/*
 * Checks how a name ends through one template, so the UTF-16 and UTF-8 overloads fold letters by
 * the same rule.
 */
#include "providers/cards/xdcamex/ex_card_names.h"

namespace Vyr::XDCAMEXUtils {
namespace {

template <class View>
bool EndsWithFolded(View text, View suffix) {
    // Keeps the subtraction below from wrapping around; an empty suffix matches any text.
    if (text.size() < suffix.size()) return false;
    return oxucore::string::UpperCase(text.substr(text.size() - suffix.size())) ==
           oxucore::string::UpperCase(suffix);
}

}  // namespace

bool EndsWithIgnoringASCIICase(std::u16string_view text, std::u16string_view suffix) {
    return EndsWithFolded(text, suffix);
}

bool EndsWithIgnoringASCIICase(std::string_view text, std::string_view suffix) {
    return EndsWithFolded(text, suffix);
}

}  // namespace Vyr::XDCAMEXUtils
