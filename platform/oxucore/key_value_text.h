#pragma once
// Reading small settings-like files of "key=value" lines, shared by the
// debug-settings database and the localiser's translation table.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace oxucore::text {

// Reads a whole regular file of at most `limit` bytes into `out`. Answers
// false for anything else (missing, a folder, too large, a path holding NUL);
// a FIFO or device is never opened for reading, so the call cannot block.
bool ReadRegularFile(const std::string& path, uint64_t limit, std::string& out);

// Calls `entry` for each "key=value" line in order, with blanks around key
// and value dropped and the value being everything after the first '='.
// Blank lines and lines whose first non-blank character is '#' are skipped;
// a line without '=' or with an empty key is skipped and counted. Answers the
// number of such bad lines.
int ParseKeyValueLines(std::string_view text,
                       const std::function<void(std::string_view, std::string_view)>& entry);

}  // namespace oxucore::text
