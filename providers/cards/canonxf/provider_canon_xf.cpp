#include "providers/cards/canonxf/provider_canon_xf.h"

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
using oxucore::filesupport::Dir;

UTF16String ClipsFolder(const UTF16String& root) {
    return JoinPath(JoinPath(root, kContents), kClips);
}

// The first span files of the card: those of every clip folder, or, when the
// clips folder has no sub-folder, those lying in it.
std::vector<UTF16String> FirstSpanFiles(const Dir& clips) {
    std::vector<UTF16String> files;
    auto folder = clips.BeginSubdirs(true);
    if (folder == clips.EndSubdirs()) CollectCanonXFClipFiles(clips, files);
    for (; folder != clips.EndSubdirs(); ++folder)
        if (IsCanonXFClipFolderName(folder->GetName())) CollectCanonXFClipFiles(*folder, files);
    return files;
}

}  // namespace

ProviderCanonXF::~ProviderCanonXF() = default;

Provider::ContentMap ProviderCanonXF::GetContent(const Path_t& path, const any_value_t&,
                                                 const std::set<std::string>& wantedFields,
                                                 ProviderRequest*) const {
    ContentMap items;
    const UTF16String root = oxucore::string::UTF8to16(path);
    const Dir clips(ClipsFolder(root));
    if (!clips.Exists()) return items;
    const std::vector<UTF16String> files = FirstSpanFiles(clips);
    if (files.empty()) return items;
    XMPColumnCache cache{CanonXFListingFields(wantedFields), {}};
    const BuildCanonXFClipItems build{items, cache, root};
    for (const UTF16String& file : files) build(file);
    return items;
}

std::set<std::string> ProviderCanonXF::GetFieldList() const {
    return XMPSupport::AllFieldNames();
}

std::vector<std::string> ProviderCanonXF::GetDefaultFieldList() const {
    return CanonXFDefaultFieldList();
}

std::map<std::string, std::string> ProviderCanonXF::GetFieldLabelList() const {
    return CanonXFFieldLabelList();
}

int ProviderCanonXF::CanProvideFor(const Path_t& path, const any_value_t&,
                                   DirectoryContents& contents,
                                   const boost::function<bool()>& abort) const {
    return CanonXFCardScore(path, contents, abort);
}

std::string ProviderCanonXF::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderCanonXF::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/CanonXFUIString=Canon XF");
}

unsigned ProviderCanonXF::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return CanonXFMaximumThumbnailHeight(requestedHeight);
}

Kpix** ProviderCanonXF::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                     const any_value_t&, unsigned width, unsigned height,
                                     ProviderRequest*) const {
    UTF16String title = oxucore::string::UTF8to16(itemKey);
    if (itemKey.size() == 6) title += kFirstSpan;
    const UTF16String clips = ClipsFolder(oxucore::string::UTF8to16(containerPath));
    UTF16String folder;
    if (title.size() == 8)
        folder = StripTrailingPathSeparators(JoinPath(clips, title.substr(0, 6)));
    else if (title.size() >= 23 && title.size() <= 27)
        folder = clips;
    else
        return nullptr;
    return CanonXFFileIconThumbnail(folder, title + kMXF, width, height);
}

bool ProviderCanonXF::ShouldCheckFilter() const {
    return false;
}

bool ProviderCanonXF::IsSelectable() const {
    return true;
}

}  // namespace Vyr
