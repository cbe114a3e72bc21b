#pragma once
// Card trees for the Canon XF tests: relative paths under a temporary root,
// a trailing "/" making a folder, anything else an empty file.

#include <string>
#include <vector>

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

}  // namespace canonxftest
