#pragma once
// Which of the fields Name, Path and ExtraPath a caller wants filled (exact,
// case-sensitive names; others are ignored): what the library and template
// providers, whose rows hold only these, look at. A plain value.

#include <set>
#include <string>

namespace Vyr {

struct NamePathFields {
    explicit NamePathFields(const std::set<std::string>& wanted);
    bool name;
    bool path;
    bool extraPath;
};

}  // namespace Vyr
