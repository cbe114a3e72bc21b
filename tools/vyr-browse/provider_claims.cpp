/*
 * Wraps the registry's scored providers as claims and picks one of them. CollectClaims keeps the
 * registry's order, on which ChooseClaim relies when it takes the front claim as the default.
 */
#include "tools/vyr-browse/provider_claims.h"

#include <utility>

#include "framework/provider_host.h"
#include "tools/vyr-browse/browse_options.h"
#include "tools/vyr-browse/diagnostics.h"

namespace vyrbrowse {

std::vector<Claim> CollectClaims(const UTF16String& path, const any_value_t& state,
                                 const boost::function<bool()>& abort) {
    std::vector<std::pair<int, Vyr::ProviderWrapper*>> scored;
    Vyr::ProviderHost::CollectScoredProvidersForPath(scored, path, state, nullptr, false, abort);
    std::vector<Claim> claims;
    for (const auto& [score, wrapper] : scored) claims.push_back({wrapper, score});
    return claims;
}

// The result refers into `claims`, so the vector must outlive it and stay unchanged while it is
// used.
const Claim& ChooseClaim(const std::vector<Claim>& claims, const std::string& identification) {
    // With no claims at all, even the empty identification falls through to the throw, and the
    // message then leaves out the list of claimants.
    if (identification.empty() && !claims.empty()) return claims.front();
    UTF16String wanted = oxucore::string::UTF8to16(identification);
    std::string names;
    for (const Claim& claim : claims) {
        UTF16String id = claim.wrapper->GetIdentification();
        if (id == wanted) return claim;
        names += (names.empty() ? "" : ", ") + Printable(id);
    }
    throw UsageError("--provider: " + identification + " does not claim the path" +
                     (names.empty() ? std::string() : "; its claimants are " + names));
}

}  // namespace vyrbrowse
