/*
 * Builds the column list by starting from the name column and appending each further column only
 * if it is not there yet, so order comes from the first mention. Listed names are checked against
 * the provider first, and a failed check builds the error text from the same set of columns.
 */
#include "tools/vyr-browse/column_choice.h"

#include <algorithm>

#include "framework/provider_constants.h"

namespace vyrbrowse {
namespace {

// A linear search instead of a set, because the order of `columns` is the display order.
void AddOnce(std::vector<UTF16String>& columns, const UTF16String& column) {
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
}

// A default column is accepted even when the field list lacks it, and the name column even when
// the provider mentions it nowhere.
bool IsKnown(const ProviderColumns& provider, const UTF16String& column) {
    return column == Vyr::kNameField || provider.fields.count(column) > 0 ||
           std::find(provider.defaults.begin(), provider.defaults.end(), column) !=
               provider.defaults.end();
}

std::string KnownColumnsText(const ProviderColumns& provider) {
    std::vector<UTF16String> known{Vyr::kNameField};
    for (const UTF16String& column : provider.defaults) AddOnce(known, column);
    for (const UTF16String& column : provider.fields) AddOnce(known, column);
    std::string text;
    for (const UTF16String& column : known) {
        text += (text.empty() ? "" : ", ") + oxucore::string::UTF16to8(column);
        auto label = provider.labels.find(column);
        // A label equal to its key adds nothing and is left out; key "Size" with label "File size"
        // reads "Size (File size)".
        if (label != provider.labels.end() && label->second != column)
            text += " (" + oxucore::string::UTF16to8(label->second) + ")";
    }
    return text;
}

}  // namespace

std::vector<UTF16String> ChooseColumns(const BrowseOptions& options,
                                       const ProviderColumns& provider) {
    std::vector<UTF16String> columns{Vyr::kNameField};
    if (options.columnChoice == ColumnChoice::kListed) {
        for (const std::string& name : options.columns) {
            UTF16String column = oxucore::string::UTF8to16(name);
            if (!IsKnown(provider, column))
                throw UsageError("--columns: the provider has no column \"" + name +
                                 "\"; it has: " + KnownColumnsText(provider));
            // The name column is already in front, so "Size,Name" gives Name, Size.
            AddOnce(columns, column);
        }
        return columns;
    }
    for (const UTF16String& column : provider.defaults) AddOnce(columns, column);
    if (options.columnChoice == ColumnChoice::kAll)
        for (const UTF16String& column : provider.fields) AddOnce(columns, column);
    return columns;
}

}  // namespace vyrbrowse
