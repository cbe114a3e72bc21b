#include "tools/vyr-browse/provider_claims.h"

#include <algorithm>
#include <exception>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "platform/oxucore/file_system.h"
#include "tools/vyr-browse/browse_options.h"
#include "tools/vyr-browse/diagnostics.h"

namespace vyrbrowse {

std::vector<Claim> CollectClaims(const UTF16String& path, const any_value_t& state,
                                 const boost::function<bool()>& abort) {
    std::vector<Claim> claims;
    // One read of the folder answers the shared contents and every claim's look-ups.
    oxucore::filesupport::FolderReadScope oneRead;
    Vyr::DirectoryContents contents(path);
    for (Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders()) {
        try {
            int score = wrapper->CanProvideFor(path, state, contents, abort);
            if (score > 0) claims.push_back({wrapper, score});
        } catch (const std::exception& error) {
            PrintWarning(Printable(wrapper->GetIdentification()) +
                         " failed while scoring the path: " + error.what());
        }
    }
    std::stable_sort(claims.begin(), claims.end(),
                     [](const Claim& a, const Claim& b) { return a.score > b.score; });
    return claims;
}

const Claim& ChooseClaim(const std::vector<Claim>& claims, const std::string& identification) {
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
