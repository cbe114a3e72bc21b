#pragma once
// The XMP metadata columns of one listed item: the display texts of the
// requested rows of kXMPCrossReference, read from a media file's XMP or from
// a serialised packet.
//
// Every requested row but Path and ExtraPath gets an 8-bit UTF-8 text under
// its property name, the empty text when the metadata lacks it (frameCount
// then holds its separator alone). Metadata errors never escape: toolkit
// errors are absorbed, other standard exceptions logged, and the row keeps
// what was read before the failure; a file that does not open or has no XMP,
// and a packet that does not parse, give an empty map. Only a failure to make
// the toolkit objects or to build the map (out of memory) reaches the caller.
// Stateless: any thread, also concurrently; blocks on the file's reads. The
// host must have initialised the XMP toolkit (Xerces-C) before the first call.

#include <string>

#include "framework/export.h"
#include "framework/provider_types.h"
#include "framework/xmp_cross_reference.h"

namespace Vyr::XMPSupport {

// path: a UTF-8 file path.
VYR_EXPORT ProviderValue MakeValue(const ProviderPath& path, const FieldBitSet& fields);
// packet: a whole serialised XMP packet.
VYR_EXPORT ProviderValue MakeValue(const FieldBitSet& fields, const std::string& packet);

}  // namespace Vyr::XMPSupport
