#include "tools/vyr-browse/diagnostics.h"

#include <cstdio>

#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

void PrintLine(const std::string& line) {
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void PrintError(const std::string& message) {
    PrintLine("vyr-browse: " + message + "\n");
}

void PrintWarning(const std::string& message) {
    PrintLine("vyr-browse: warning: " + message + "\n");
}

std::string Printable(const UTF16String& text) {
    return ToTerminalText(text).bytes;
}

}  // namespace vyrbrowse
