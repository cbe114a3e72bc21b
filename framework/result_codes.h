#pragma once
// Result codes of requests, messages and the project-item interface; signed
// 32-bit as they travel in messages.

#include <cstdint>

#include "platform/oxucore/unknown.h"

namespace Vyr {

inline constexpr int32_t kResultSuccess = 0;
inline constexpr int32_t kResultFailed = int32_t(0xA00F0001);
inline constexpr int32_t kResultAborted = int32_t(0xA00F0007);
inline constexpr int32_t kResultNotSupported = int32_t(0xA00F000C);
inline constexpr int32_t kResultNoInterface = oxucore::classref::kNoInterface;

}  // namespace Vyr
