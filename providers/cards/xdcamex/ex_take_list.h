#pragma once
// An XDCAM EX take list, BPAV/TAKR/<take>/<take>.SMI: the SMIL file that
// names, in order, the pieces of one recording (which may go on on another
// card).
//
// Untrusted input, read with the shared card-XML parse (bounded size, no DTD
// or external entity loaded), on the calling thread; blocks on the disk.
// Xerces-C must have been initialised by the host.

#include <vector>

#include "framework/xml_dom_utils.h"
#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMEXUtils {

// Sets `complete` to true, then appends the identifier of every ref of the
// list (the text of its src after the last ':', an empty one included) and
// clears `complete` when a ref has no clipEnd. A file that is missing, does
// not parse or is not a <smil> document appends nothing.
void ParseTakeSmil(const UTF16String& takeListPath, std::vector<UTF16String>& identifiers,
                   bool& complete);
// The same, read with `reader`: a listing reads each of its take lists with
// one parser.
void ParseTakeSmil(CardXMLReader& reader, const UTF16String& takeListPath,
                   std::vector<UTF16String>& identifiers, bool& complete);

}  // namespace Vyr::XDCAMEXUtils
