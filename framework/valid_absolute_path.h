#pragma once
// The syntactic test a provider applies to a UTF-8 path before it touches the
// file system: the path must start with exactly one '/' and, unless it is
// "/" itself, must not end with one. Virtual roots such as "favorites:" and
// relative or "~" paths fail it. Pure; any thread.

#include "framework/export.h"
#include "framework/provider_types.h"

namespace Vyr {

VYR_EXPORT bool IsValidAbsolutePath(const ProviderPath& path);

}  // namespace Vyr
