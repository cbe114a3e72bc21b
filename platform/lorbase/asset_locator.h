#pragma once
// The host media layer's name for one asset the browser can select: the
// asset's location and the identity the host gives it. A plain value.

#include "platform/oxucore/strings.h"

namespace LB {

struct AssetSpecifier {
    UTF16String path;
    UTF16String assetID;

    friend bool operator==(const AssetSpecifier&, const AssetSpecifier&) = default;
};

}  // namespace LB
