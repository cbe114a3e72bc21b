#include "tools/vyr-browse/diagnostics.h"

#include <cstdio>

#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

// A message names paths and files from the disk and the command line: the
// whole of it is written as the table writes a name, so that no message
// lets a name's control or format characters reach the terminal.
void PrintLine(const std::string& prefix, const std::string& message) {
    std::string line = prefix;
    AppendTerminalText(line, oxucore::string::UTF8to16(message));
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void PrintError(const std::string& message) {
    PrintLine("vyr-browse: ", message);
}

void PrintWarning(const std::string& message) {
    PrintLine("vyr-browse: warning: ", message);
}

std::string Printable(const UTF16String& text) {
    return ToTerminalText(text).bytes;
}

}  // namespace vyrbrowse
