#pragma once
// Which registered providers claim a path, with their scores: the provider
// choice of the registry (ProviderHost::CollectScoredProvidersForPath), shown
// with the numbers behind it. Main thread; blocks while providers look at the
// disk.

#include <string>
#include <vector>

#include <boost/function.hpp>

#include "framework/provider_wrapper.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace vyrbrowse {

struct Claim {
    Vyr::ProviderWrapper* wrapper = nullptr;
    int score = 0;
};

// The registry's own choice for `path` (the walk the library's requests
// make, with its one read of the folder), each claimant with its score:
// highest first, equal scores in registration order. `abort` is handed to
// the providers. A provider that throws while scoring fails the choice: the
// exception passes on, as it does for the library's provider list.
std::vector<Claim> CollectClaims(const UTF16String& path, const any_value_t& state,
                                 const boost::function<bool()>& abort);

// The claimant whose identification is `identification`, or the first for
// the empty identification. A claimant list without it throws UsageError
// naming the claimants.
const Claim& ChooseClaim(const std::vector<Claim>& claims, const std::string& identification);

}  // namespace vyrbrowse
