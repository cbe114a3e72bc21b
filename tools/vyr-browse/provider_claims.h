#pragma once
// Which registered providers claim a path, with their scores: the provider
// choice of the registry (ProviderHost::GetProviderList), shown with the
// numbers behind it. Main thread; blocks while providers look at the disk.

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

// Every registered provider scores `path` with one shared DirectoryContents
// and one read of the folder;
// the claimants (score above 0) come highest score first, equal scores in
// registration order. A provider that throws while scoring is named in a
// warning and left out. `abort` is handed to the providers.
std::vector<Claim> CollectClaims(const UTF16String& path, const any_value_t& state,
                                 const boost::function<bool()>& abort);

// The claimant whose identification is `identification`, or the first for
// the empty identification. A claimant list without it throws UsageError
// naming the claimants.
const Claim& ChooseClaim(const std::vector<Claim>& claims, const std::string& identification);

}  // namespace vyrbrowse
