#pragma once
// Checks shared by the tests of the camera-card providers.

#include <memory>
#include <string_view>

#include "framework/provider.h"

namespace vyrtest {

// The side of the square thumbnail a provider answered, which this frees; 0
// for none. Fails the running test when the thumbnail is not square.
int SquareThumbnailSide(Kpix** thumbnail);

// The provider the standard set's row `name` builds; null when the table has
// no such row or the row builds nothing.
std::unique_ptr<Vyr::Provider> MakeStandardProvider(std::string_view name);

}  // namespace vyrtest
