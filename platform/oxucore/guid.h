#pragma once
// oxucore::utility::Guid: a 128-bit identifier, written as
// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (hexadecimal, upper case). Parsing
// accepts either case and optional surrounding braces; text that does not
// parse gives the null (all-zero) GUID. A plain value; thread-safe to copy.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/oxucore/strings.h"

namespace oxucore::utility {

class Guid {
  public:
    Guid() = default;  // null
    explicit Guid(std::string_view text);
    explicit Guid(std::u16string_view text);

    // A new random (version 4) GUID.
    static Guid CreateUnique();
    static bool IsParsableGuidString(std::string_view text);
    static bool IsParsableGuidString(std::u16string_view text);

    bool IsNull() const;
    UTF16String AsString() const;
    std::string AsUTF8String() const;
    UTF16String AsUTF16String() const { return AsString(); }

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;

  private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace oxucore::utility
