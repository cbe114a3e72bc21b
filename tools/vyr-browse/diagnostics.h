#pragma once
// What vyr-browse tells the user on stderr: errors, warnings and notes, each
// one line starting with "vyr-browse: ". Any thread (one write per line).
// A message's characters that a terminal would act on or hide (controls,
// bidirectional and zero-width characters) are printed escaped, as the
// table prints them, whatever names the message holds.

#include <string>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {

void PrintError(const std::string& message);
void PrintWarning(const std::string& message);
// Text for a message from a path or name as the library holds it.
std::string Printable(const UTF16String& text);

}  // namespace vyrbrowse
