#pragma once
// oxucore::classref::Unknown: the host's counted interface.
//
// An Unknown counts its own references: AddRef and Release must be safe from
// any thread (atomic counts), and the Release that drops the last reference
// destroys the object. QueryInterface answers the object as another
// interface it offers, named by a 16-byte InterfaceID, without taking a
// reference: 0 with the object's address, or a non-zero code with null.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/oxucore/interface_ref.h"

namespace oxucore::classref {

// 16 bytes in memory order. FromHex reads the 32 hexadecimal digits of the
// bytes in that order, as interface ids are written ("46fd9edf...").
struct InterfaceID {
    std::array<uint8_t, 16> bytes{};

    static constexpr InterfaceID FromHex(std::string_view hex) {
        if (hex.size() != 32) throw std::invalid_argument("an interface id has 32 hex digits");
        InterfaceID id;
        for (size_t i = 0; i < 16; ++i)
            id.bytes[i] = uint8_t(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
        return id;
    }

    friend bool operator==(const InterfaceID&, const InterfaceID&) = default;

  private:
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not a hex digit in an interface id");
    }
};

// What QueryInterface answers for an interface the object does not offer.
inline constexpr int32_t kNoInterface = int32_t(0xA00A0001);

class Unknown {
  public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    virtual ~Unknown() = default;
    virtual int32_t QueryInterface(const InterfaceID& id, void** out) = 0;
    // The object as a plain Unknown, without a reference.
    virtual Unknown* AsUnknown() { return this; }
    // A counted reference to the object as a plain Unknown.
    virtual InterfaceRef<Unknown> GetUnknownRef() { return InterfaceRef<Unknown>(AsUnknown()); }

  protected:
    Unknown() = default;
    Unknown(const Unknown&) = default;
    Unknown& operator=(const Unknown&) = default;
};

// `object` as the interface T (named by T::kInterfaceID), with a reference of
// its own; null for a null object or one that does not offer T.
template <class T, class U>
InterfaceRef<T> QueryInterfaceRef(const InterfaceRef<U>& object) {
    if (!object) return nullptr;
    void* found = nullptr;
    if (object->QueryInterface(T::kInterfaceID, &found) != 0 || !found) return nullptr;
    return InterfaceRef<T>(static_cast<T*>(found));
}

}  // namespace oxucore::classref
