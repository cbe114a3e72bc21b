#pragma once
// The records that the host hands to the thumbnail, default-content and
// possible-content requests, shared between the requester, the request and
// its result message.

#include <cstdint>

#include "framework/export.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

struct ProviderThumbnailRequestData {
    // The host's own tag for the request; the library never reads it.
    any_value_t hostContext;
    UTF16String containerPath;
    // The key the provider's own listing gave the item.
    UTF16String itemKey;
    any_value_t state;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct HasPossibleDirectoryContentRequestData {
    any_value_t hostContext;
    UTF16String path;
    any_value_t state;
};

// What a default-content request lists. Hosts (the scripting face among them)
// derive from it to carry their own things along; the library handles it only
// through this base.
class VYR_EXPORT DefaultContentRequestData {
  public:
    DefaultContentRequestData(const UTF16String& path, const any_value_t& state,
                              const UTF16String& providerIdentification, bool excludeProjectBased);
    virtual ~DefaultContentRequestData();

    UTF16String path;
    // ProviderHost::sBestProvider (empty) asks for the best-scoring claimant.
    UTF16String providerIdentification;
    any_value_t state;
    // Drop entries that only project-based providers claim.
    bool excludeProjectBased;
};

}  // namespace Vyr
