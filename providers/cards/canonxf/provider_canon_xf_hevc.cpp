/*
 * Supplies what is particular to XF-HEVC cards as one constant table of texts, a clips folder and
 * functions, which Kind() hands to the shared provider class. BuildRows makes its rows from a list
 * of paths such as FirstSpanFiles returns, while ThumbnailFile works from an item key alone and
 * reads no disk.
 */
#include "providers/cards/canonxf/provider_canon_xf_hevc.h"

#include <vector>

#include "providers/cards/canonxf/canon_xf_card.h"
#include "providers/cards/canonxf/canon_xf_clip_items.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/canonxf/canon_xf_span_files.h"

namespace Vyr {
namespace {

using namespace CanonXFUtils;

std::vector<UTF16String> FirstSpanFiles(const oxucore::filesupport::Dir& clips) {
    std::vector<UTF16String> files;
    CollectCanonXFHEVCClipFiles(clips, files);
    return files;
}

void BuildRows(ProviderContentMap& items, XMPColumnCache& cache, const UTF16String& root,
               const std::vector<UTF16String>& files) {
    const BuildCanonXFHEVCClipItems build{items, cache, root};
    for (const UTF16String& file : files) build(file);
}

// The clips lie in the clips folder, titled in 26 code units; a key of 24
// names the clip by its first span's title less "01".
bool ThumbnailFile(const UTF16String& clips, const Provider::Path_t& itemKey, UTF16String& folder,
                   UTF16String& title) {
    // The title is written before its length is tested, so a refused key still changes `title` but
    // leaves `folder` alone. A key of 24 grows to 26 and passes; one of 25 is refused.
    title = oxucore::string::UTF8to16(itemKey);
    if (itemKey.size() == 24) title += kFirstSpan;
    if (title.size() != 26) return false;
    folder = clips;
    return true;
}

const CanonXFCardKind kCanonXFHEVC = {
    ProviderCanonXFHEVC::kIdentification,
    "$$$/Stravo/Libraries/Vyr/CanonXFHEVCUIString=Canon XFHEVC",
    &kHEVCClips,
    &CanonXFHEVCCardScore,
    &FirstSpanFiles,
    &BuildRows,
    &ThumbnailFile,
};

}  // namespace

ProviderCanonXFHEVC::~ProviderCanonXFHEVC() = default;

const CanonXFCardKind& ProviderCanonXFHEVC::Kind() const {
    return kCanonXFHEVC;
}

}  // namespace Vyr
