#include "providers/cards/p2/provider_p2.h"

#include <chrono>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "framework/xmp_cross_reference.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_columns.h"
#include "providers/cards/p2/listing_time_trace.h"
#include "providers/cards/p2/p2_card_check.h"
#include "providers/cards/p2/p2_clip_icon.h"
#include "providers/cards/p2/p2_content_items.h"
#include "providers/cards/p2/p2_listing.h"

namespace Vyr {
namespace {

using oxucore::string::UTF8to16;
namespace X = XMPSupport;

}  // namespace

Provider::ContentMap ProviderP2::GetContent(const Path_t& path, const any_value_t&,
                                            const std::set<std::string>& wantedFields,
                                            ProviderRequest*) const {
    const auto start = std::chrono::steady_clock::now();
    ContentMap result = P2Utils::ListP2Shots(UTF8to16(path), path, wantedFields);
    P2Utils::TraceListingTime("ProviderP2", start, path);
    return result;
}

std::set<std::string> ProviderP2::GetFieldList() const {
    return X::AllFieldNames();
}

std::vector<std::string> ProviderP2::GetDefaultFieldList() const {
    return P2Utils::P2DefaultFieldList();
}

std::map<std::string, std::string> ProviderP2::GetFieldLabelList() const {
    return ClipColumnLabels({
        X::kGood,
        X::kMake,
        X::kModel,
        X::kSerialNumber,
        X::kGPSAltitude,
        X::kGPSAltitudeRef,
        X::kGPSLatitude,
        X::kGPSLongitude,
        X::kArtist,
        X::kScene,
        X::kTakeNumber,
    });
}

int ProviderP2::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents& contents,
                              const boost::function<bool()>& abort) const {
    const UTF16String card = UTF8to16(path);
    if (!Kel::PathUtils::IsValidPath(card) || !Kel::PathUtils::IsDirectory(card)) return 0;
    bool foreign = false;
    if (!P2Utils::CheckP2Card(card, foreign, contents, abort)) return 0;
    return foreign ? 40 : 100;
}

std::string ProviderP2::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderP2::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/PanasonicP2UIString=Panasonic P2");
}

Kpix** ProviderP2::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                const any_value_t&, unsigned width, unsigned height,
                                ProviderRequest*) const {
    return P2Utils::DrawClipIcon(containerPath, itemKey, width, GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
