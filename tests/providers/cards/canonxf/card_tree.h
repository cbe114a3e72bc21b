#pragma once
// Card trees for the Canon XF tests: relative paths under a temporary root,
// a trailing "/" making a folder, anything else an empty file; and the
// ExtraPath of a listed row.

#include <string>
#include <vector>

#include "framework/provider_types.h"
#include "tests/support/temp_dir.h"

namespace canonxftest {

inline void MakeTree(const vyrtest::TempDir& root, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (entry.ends_with("/"))
            root.MakeDir(entry);
        else
            root.WriteFile(entry);
    }
}

// The row's ExtraPath texts, in order; throws when the row has none.
inline std::vector<std::string> ExtraPathsOf(const Vyr::ProviderValue& row) {
    std::vector<std::string> paths;
    for (const any_value_t& value : row.at("ExtraPath").get<array_t>())
        paths.push_back(value.get<std::string>());
    return paths;
}

}  // namespace canonxftest
