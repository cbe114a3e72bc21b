#include "providers/cards/p2/provider_8k_p2.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/p2/listing_time_trace.h"
#include "providers/cards/p2/p2_card_check.h"
#include "providers/cards/p2/p2_card_names.h"
#include "providers/cards/p2/p2_clip_icon.h"
#include "providers/cards/p2/p2_content_items.h"
#include "providers/cards/p2/p2_listing.h"

namespace Vyr {
namespace {

using oxucore::string::UTF8to16;

const UTF16String kExtensionCard1 = u"exP2_1";
const UTF16String kExtensionCard2 = u"exP2_2";
const UTF16String kExtensionCard3 = u"exP2_3";
const UTF16String kExtensionCard4 = u"exP2_4";
const UTF16String kMainCard = u"mP2";

bool NamesTheFiveCards(const std::vector<Kel::Directory>& folders) {
    const std::array<const UTF16String*, 5> cards = {
        &kExtensionCard1, &kExtensionCard2, &kExtensionCard3, &kExtensionCard4, &kMainCard};
    return std::all_of(cards.begin(), cards.end(), [&](const UTF16String* card) {
        return std::any_of(folders.begin(), folders.end(), [&](const Kel::Directory& folder) {
            return MatchesCardName(LeafName(folder.GetPath()), *card);
        });
    });
}

}  // namespace

Provider::ContentMap Provider8KP2::GetContent(const Path_t& path, const any_value_t&,
                                              const std::set<std::string>& wantedFields,
                                              ProviderRequest*) const {
    const auto start = std::chrono::steady_clock::now();
    ContentMap result =
        P2Utils::ListP2Shots(JoinPath(UTF8to16(path), kMainCard), path, wantedFields);
    P2Utils::TraceListingTime("Provider8KP2", start, path);
    return result;
}

std::vector<std::string> Provider8KP2::GetDefaultFieldList() const {
    return P2Utils::P2DefaultFieldList();
}

int Provider8KP2::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents& contents,
                                const boost::function<bool()>& abort) const {
    const UTF16String root = UTF8to16(path);
    if (!Kel::PathUtils::IsValidPath(root) || !Kel::PathUtils::IsDirectory(root) ||
        !contents.isDirectory)
        return 0;
    // Read in place: the lists of a large folder are not copied to be counted.
    const std::vector<Kel::Directory>& folders = contents.Directories(abort);
    if (folders.size() != 5 || !NamesTheFiveCards(folders)) return 0;
    bool foreign = !contents.FileNames(abort).empty();
    bool allCards = true;
    for (const Kel::Directory& folder : folders) {
        DirectoryContents cardContents(folder.GetPath());
        bool cardForeign = false;
        allCards =
            P2Utils::CheckP2Card(folder.GetPath(), cardForeign, cardContents, abort) && allCards;
        foreign = foreign || cardForeign;
    }
    if (!allCards) return 0;
    return foreign ? 40 : 100;
}

std::string Provider8KP2::GetIdentification() const {
    return std::string(kIdentification);
}

std::string Provider8KP2::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/Panasonic8KP2UIString=Panasonic 8K P2");
}

Kpix** Provider8KP2::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                  const any_value_t&, unsigned width, unsigned height,
                                  ProviderRequest*) const {
    // The rows are the main card's clips, so their icons lie on that card (or
    // on the extension cards beside it), not in the root itself.
    const std::string mainCard =
        oxucore::string::UTF16to8(JoinPath(UTF8to16(containerPath), kMainCard));
    const unsigned iconHeight = GetMaximumThumbnailHeight(height);
    if (KpixHandle icon = P2Utils::DrawClipIcon(mainCard, itemKey, width, iconHeight)) return icon;
    return P2Utils::DrawClipIcon(containerPath, itemKey, width, iconHeight);
}

}  // namespace Vyr
