/*
 * Helpers that run one provider from the standard set and measure its thumbnail.
 */
#include "tests/support/card_provider_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "providers/standard_provider_set.h"
#include "tests/support/test_images.h"

namespace vyrtest {

int SquareThumbnailSide(Kpix** thumbnail) {
    const KpixBuffer pix(thumbnail);
    // No thumbnail counts as side 0, not as a failure; the caller decides. EXPECT_EQ doesn't stop
    // the test, so a non-square one still answers its height.
    if (!pix) return 0;
    EXPECT_EQ(WidthOf(pix.get()), HeightOf(pix.get()));
    return HeightOf(pix.get());
}

std::unique_ptr<Vyr::Provider> MakeStandardProvider(std::string_view name) {
    const auto& table = Vyr::StandardProviders();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const Vyr::ProviderSetEntry& p) { return p.name == name; });
    if (row == table.end() || !row->make) return nullptr;
    return row->make();
}

}  // namespace vyrtest
