#pragma once
// Settings files made of `key = "value"` lines (the XDG user-dirs file, sync
// clients' settings). Lines starting with '#' are comments. Any thread.

#include <optional>
#include <string>
#include <string_view>

namespace oxucore::filesupport {

// The text of a small settings file; "" when it is no regular file, cannot be
// read or is larger than a settings file has reason to be (256 KiB). Never
// blocks on a FIFO or device put where the file should be.
std::string ReadSettingsFile(const std::string& path);

// The value of the last well-formed assignment to `key`: one double-quoted
// word, backslash escapes undone. Malformed assignments are ignored, as the
// clients that read these files ignore them.
std::optional<std::string> LastQuotedSetting(std::string_view text, std::string_view key);

}  // namespace oxucore::filesupport
