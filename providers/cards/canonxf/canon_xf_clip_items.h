#pragma once
// The row builders of the Canon XF and XF-HEVC listings: each is applied to
// the listing's first span files in turn and adds one row per clip, keyed by
// the first span file's title (UTF-8, as AA000101).
//
// A builder belongs to one GetContent call on one thread, with the call's
// output map and XMP cache; it blocks on the first span file's XMP (read
// once, through the cache) and, when ExtraPath is wanted, on existence tests
// and one-level listings of the clip's folder. It never polls an abort.

#include "framework/provider_types.h"
#include "framework/xmp_column_cache.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

struct BuildCanonXFClipItems {
    ProviderContentMap& items;
    XMPColumnCache& cache;
    UTF16String root;  // the card root

    // Titles of 8 or 23 to 27 code units give a row; others nothing.
    // ExtraPath: INDEX.MIF, JOURNAL and its files, the clip folder, the
    // clip's companion files, its ".SIF" files and its further span files.
    void operator()(const UTF16String& firstSpan) const;
};

struct BuildCanonXFHEVCClipItems {
    ProviderContentMap& items;
    XMPColumnCache& cache;
    UTF16String root;  // the card root

    // Titles of 26 code units give a row; others nothing. ExtraPath:
    // INDEX.MIF, JOURNAL and its files, the clip's ".XML" and ".XMP" and its
    // further span files.
    void operator()(const UTF16String& firstSpan) const;
};

}  // namespace Vyr
