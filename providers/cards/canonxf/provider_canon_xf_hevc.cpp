#include "providers/cards/canonxf/provider_canon_xf_hevc.h"

#include <vector>

#include "framework/localized_ui_string.h"
#include "framework/xmp_cross_reference.h"
#include "platform/oxucore/file_support.h"
#include "providers/cards/canonxf/canon_xf_card.h"
#include "providers/cards/canonxf/canon_xf_clip_items.h"
#include "providers/cards/canonxf/canon_xf_clip_rows.h"
#include "providers/cards/canonxf/canon_xf_columns.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/canonxf/canon_xf_span_files.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace CanonXFUtils;

UTF16String ClipsFolder(const UTF16String& root) {
    return JoinPath(JoinPath(root, kContents), kHEVCClips);
}

}  // namespace

ProviderCanonXFHEVC::~ProviderCanonXFHEVC() = default;

Provider::ContentMap ProviderCanonXFHEVC::GetContent(const Path_t& path, const any_value_t&,
                                                     const std::set<std::string>& wantedFields,
                                                     ProviderRequest*) const {
    ContentMap items;
    const UTF16String root = oxucore::string::UTF8to16(path);
    const oxucore::filesupport::Dir clips(ClipsFolder(root));
    if (!clips.Exists()) return items;
    std::vector<UTF16String> files;
    CollectCanonXFHEVCClipFiles(clips, files);
    if (files.empty()) return items;
    XMPColumnCache cache{CanonXFListingFields(wantedFields), {}};
    const BuildCanonXFHEVCClipItems build{items, cache, root};
    for (const UTF16String& file : files) build(file);
    return items;
}

std::set<std::string> ProviderCanonXFHEVC::GetFieldList() const {
    return XMPSupport::AllFieldNames();
}

std::vector<std::string> ProviderCanonXFHEVC::GetDefaultFieldList() const {
    return CanonXFDefaultFieldList();
}

std::map<std::string, std::string> ProviderCanonXFHEVC::GetFieldLabelList() const {
    return CanonXFFieldLabelList();
}

int ProviderCanonXFHEVC::CanProvideFor(const Path_t& path, const any_value_t&,
                                       DirectoryContents& contents,
                                       const boost::function<bool()>& abort) const {
    return CanonXFHEVCCardScore(path, contents, abort);
}

std::string ProviderCanonXFHEVC::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderCanonXFHEVC::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/CanonXFHEVCUIString=Canon XFHEVC");
}

unsigned ProviderCanonXFHEVC::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return CanonXFMaximumThumbnailHeight(requestedHeight);
}

Kpix** ProviderCanonXFHEVC::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                         const any_value_t&, unsigned width, unsigned height,
                                         ProviderRequest*) const {
    UTF16String title = oxucore::string::UTF8to16(itemKey);
    if (itemKey.size() == 24) title += kFirstSpan;
    if (title.size() != 26) return nullptr;
    return CanonXFFileIconThumbnail(ClipsFolder(oxucore::string::UTF8to16(containerPath)),
                                    title + kMXF, width, height);
}

bool ProviderCanonXFHEVC::ShouldCheckFilter() const {
    return false;
}

bool ProviderCanonXFHEVC::IsSelectable() const {
    return true;
}

}  // namespace Vyr
