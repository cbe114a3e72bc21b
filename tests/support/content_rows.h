#pragma once
// Reading a provider's listing in tests.

#include <string>
#include <vector>

#include "framework/provider.h"

namespace vyrtest {

// The item keys, in map order.
std::vector<std::string> KeysOf(const Vyr::Provider::ContentMap& content);
// The item's text under `field`; "<absent>" or "<not text>" otherwise.
std::string TextOf(const Vyr::Provider::Value_t& item, const std::string& field);
// The texts of the item's "ExtraPath" array, in order; throws std::out_of_range
// when the item has none, so that a missing column fails the test.
std::vector<std::string> ExtraPathsOf(const Vyr::Provider::Value_t& item);
// The "ExtraPath" texts of every row of the provider's listing of `folder`
// (asked for "Name", "Path" and "ExtraPath"), rows in key order; a row
// without the column adds nothing.
std::vector<std::string> ListedExtraPaths(const Vyr::Provider& provider, const std::string& folder);

}  // namespace vyrtest
