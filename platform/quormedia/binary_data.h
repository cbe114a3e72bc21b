#pragma once
// QM::BinaryData: an opaque block of bytes the host's media layer hands from
// one component to another (importer settings, for instance). A plain value.

#include <cstdint>
#include <vector>

namespace QM {

using BinaryData = std::vector<std::uint8_t>;

}  // namespace QM
