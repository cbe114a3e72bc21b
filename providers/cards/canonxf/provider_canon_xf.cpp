#include "providers/cards/canonxf/provider_canon_xf.h"

#include <vector>

#include "providers/cards/canonxf/canon_xf_card.h"
#include "providers/cards/canonxf/canon_xf_clip_items.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/canonxf/canon_xf_span_files.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace CanonXFUtils;
using oxucore::filesupport::Dir;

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

void BuildRows(ProviderContentMap& items, XMPColumnCache& cache, const UTF16String& root,
               const std::vector<UTF16String>& files) {
    const BuildCanonXFClipItems build{items, cache, root};
    for (const UTF16String& file : files) build(file);
}

// A clip of its own folder (title of 8) or one lying in the clips folder
// (23 to 27); a key of 6 names the clip by its first span's title less "01".
bool ThumbnailFile(const UTF16String& clips, const Provider::Path_t& itemKey, UTF16String& folder,
                   UTF16String& title) {
    title = oxucore::string::UTF8to16(itemKey);
    if (itemKey.size() == 6) title += kFirstSpan;
    if (title.size() == 8)
        folder = StripTrailingPathSeparators(JoinPath(clips, title.substr(0, 6)));
    else if (title.size() >= 23 && title.size() <= 27)
        folder = clips;
    else
        return false;
    return true;
}

const CanonXFCardKind kCanonXF = {
    ProviderCanonXF::kIdentification,
    "$$$/Stravo/Libraries/Vyr/CanonXFUIString=Canon XF",
    &kClips,
    &CanonXFCardScore,
    &FirstSpanFiles,
    &BuildRows,
    &ThumbnailFile,
};

}  // namespace

ProviderCanonXF::~ProviderCanonXF() = default;

const CanonXFCardKind& ProviderCanonXF::Kind() const {
    return kCanonXF;
}

}  // namespace Vyr
