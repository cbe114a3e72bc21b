#pragma once
// The texts of the plain directory catalogue's columns: dates, four-character
// codes, text-encoding names, file types, flags and numbers. Each Append
// function adds to `out`; none throws for any input. Pure; any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/coreservices/catalog_info.h"

namespace Vyr {

// "YYYY-MM-DD hh:mm:ss.mmm" in the default time zone, from the instant's
// integer nanoseconds (milliseconds rounded down); nothing when the instant
// cannot be shown as a date.
void AppendUTCDateTime(std::string& out, const CoreServices::UTCDateTime& instant);

// 'ABCD' when all four bytes are printable ASCII (32 to 126), else 0x and
// eight upper-case hexadecimal digits.
void AppendOSType(std::string& out, CoreServices::OSType code);

// The encoding's full name, or "unknown" when it has none.
void AppendTextEncodingName(std::string& out, CoreServices::TextEncoding encoding);

// The type part of a mode (mode & 0xF000): "regular file", "directory",
// "symbolic link", "socket", "named pipe", "character special",
// "block special", else "unknown".
std::string FormatPosixFileType(uint16_t type);

// The flag's text when set, else the empty text.
std::string FormatFlagName(bool set, std::string_view name);
// The decimal text when present, else the empty text.
std::string FormatOptionalShort(bool present, int16_t value);
// The AppendOSType text when present, else the empty text.
std::string FormatOptionalOSType(bool present, CoreServices::OSType code);

// The standard decimal text: no grouping, '-' for negative values.
std::string FormatDecimal(int64_t value);

}  // namespace Vyr
