#pragma once
// Which columns a listing shows and asks its provider to fill. Pure; any
// thread.

#include <map>
#include <set>
#include <vector>

#include "platform/oxucore/strings.h"
#include "tools/vyr-browse/browse_options.h"

namespace vyrbrowse {

// The provider's columns, as its wrapper describes them.
struct ProviderColumns {
    std::set<UTF16String> fields;       // GetFieldList
    std::vector<UTF16String> defaults;  // GetDefaultFieldList, in display order
    // Field key to its label as the user reads it (GetFieldLabelList, looked
    // up); fields without one go by their key.
    std::map<UTF16String, UTF16String> labels;
};

// The shown columns: "Name" first (the name column of every table), then
//  - kDefault: the default fields in their order;
//  - kAll: the default fields, then every other field in field-list order;
//  - kListed: the named fields in the order given.
// No column appears twice. A listed name that is neither a field nor a
// default field throws UsageError naming the columns there are, with their
// labels.
std::vector<UTF16String> ChooseColumns(const BrowseOptions& options,
                                       const ProviderColumns& provider);

}  // namespace vyrbrowse
