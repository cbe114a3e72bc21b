/*
 * Answers whether the peer application counts as current from a debug setting, falling back to
 * false.
 */
#include "platform/tethra/platform_utils.h"

#include "platform/oxucore/debug_database.h"

namespace tethra::platformutils {

bool IsLatestKinetraVersionInstalled() {
    return oxucore::debug::DebugDatabase::GetBooleanEntry(kLatestKinetraInstalledKey, false);
}

}  // namespace tethra::platformutils
