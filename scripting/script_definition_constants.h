#pragma once
// What the library's script classes hand to the scripting framework in their
// definitions: the namespace scripts find them in and the flags of their
// members. The flags' meanings are the framework's.

#include <cstdint>

namespace Vyr::Scripting {

inline constexpr char kScriptNamespace[] = "Orvanta.Hulkin";
inline constexpr uint32_t kScriptNamespaceFlag = 0x10000;
// Properties and methods.
inline constexpr uint32_t kScriptMemberFlag = 0x80000;
// Methods the framework may run on a worker (they keep no state of the object).
inline constexpr uint32_t kScriptWorkerMemberFlag = 0x100000;
inline constexpr uint32_t kScriptConstantFlag = 1;

}  // namespace Vyr::Scripting
