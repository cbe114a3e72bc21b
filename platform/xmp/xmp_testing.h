#pragma once
// A test hook into the XMP toolkit: a function called before every read of an
// XMPMeta and every XMPFile::OpenFile, with the operation's name ("GetProperty",
// "GetLocalizedText", "GetArrayItem", "GetStructField", "OpenFile"), the
// namespace (the path for "OpenFile") and the property name (empty for
// "OpenFile"). It may count calls or throw to simulate a failing toolkit.
// Set and reset by tests only, while no toolkit call runs. Defined in the
// testing library (platform/testing/), which tests, benchmarks and fuzz
// targets link; the shipped library holds only the slot it fills.

#include <cstddef>

#include "platform/xmp/xmp_probes.h"

namespace XMPTesting {

using ReadHook = XMPInternal::ReadHook;

void SetReadHook(ReadHook hook);  // an empty function removes the hook

// The names the parser and the reads compared on the calling thread since the
// thread began or last reset them: the measure of their work that tests and
// fuzz targets hold against the size of a packet, where a time would depend
// on the machine.
std::size_t NameComparisons();
void ResetNameComparisons();

}  // namespace XMPTesting
