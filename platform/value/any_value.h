#pragma once
// The host's regular value type: type-erased, copyable, equality-comparable.
//
// Any copyable type with operator== can be stored; later subsystems add their
// own types (sizes, icon kinds, library state handles) without touching this
// header. A type may give itself a stable name for the value library with
// VYR_VALUE_TYPE_NAME; otherwise its name is the compiler's type name.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace oxucore::value {

template <class T>
struct TypeName {
    static std::string Get() { return typeid(T).name(); }
};

// Thrown by typed access to a value of another type (or to the empty value).
class bad_value_cast : public std::bad_cast {
  public:
    bad_value_cast(std::string wanted, std::string held)
        : message_("bad value cast: wanted " + wanted + ", holds " + held) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

}  // namespace oxucore::value

#define VYR_VALUE_TYPE_NAME(Type, Name)           \
    template <>                                   \
    struct oxucore::value::TypeName<Type> {       \
        static std::string Get() { return Name; } \
    }

class any_value_t {
  public:
    any_value_t() = default;
    any_value_t(const any_value_t& other) : bits_(CopyOf(other.bits_)) {}
    any_value_t(any_value_t&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    any_value_t& operator=(const any_value_t& other) {
        if (this != &other) Reset(CopyOf(other.bits_));
        return *this;
    }
    any_value_t& operator=(any_value_t&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.bits_, 0));
        return *this;
    }
    // A constant's holder is never freed; its address stays where it was,
    // so that a constant in static storage still holds it after exit.
    ~any_value_t() {
        if (bits_ != 0 && !(bits_ & kConstantBit)) delete holder();
    }

    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, any_value_t>>>
    any_value_t(T&& value)
        : bits_(reinterpret_cast<uintptr_t>(new Holder<Stored<D>>(std::forward<T>(value)))) {}

    // A value made once and kept for the life of the process, which every
    // copy shares instead of copying: for the few values a listing repeats
    // in every row. Shared values are never changed: typed access for
    // writing gives the copy a value of its own first.
    template <class T>
    static any_value_t Constant(T&& value) {
        any_value_t made(std::forward<T>(value));
        made.bits_ |= kConstantBit;
        return made;
    }

    bool empty() const { return bits_ == 0; }
    void clear() { Reset(0); }
    const std::type_info& type() const { return holder() ? holder()->Type() : typeid(void); }
    std::string type_name() const { return holder() ? holder()->Name() : "empty"; }

    template <class T>
    bool is() const {
        return holder() && holder()->Type() == typeid(Stored<T>);
    }
    // Typed access; throws oxucore::value::bad_value_cast on another type.
    template <class T>
    const T& get() const {
        if (!is<T>())
            throw oxucore::value::bad_value_cast(oxucore::value::TypeName<Stored<T>>::Get(),
                                                 type_name());
        return static_cast<const Holder<Stored<T>>&>(*holder()).value;
    }
    template <class T>
    T& get() {
        (void)std::as_const(*this).get<T>();
        if (bits_ & kConstantBit) Reset(reinterpret_cast<uintptr_t>(holder()->Clone()));
        return static_cast<Holder<Stored<T>>&>(*holder()).value;
    }
    template <class T>
    const T* get_if() const {
        return is<T>() ? &static_cast<const Holder<Stored<T>>&>(*holder()).value : nullptr;
    }

    friend bool operator==(const any_value_t& a, const any_value_t& b) {
        const HolderBase* x = a.holder();
        const HolderBase* y = b.holder();
        if (!x || !y) return !x && !y;
        return x == y || (x->Type() == y->Type() && x->Equals(*y));
    }

  private:
    // String literals are stored as std::string.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>,
                                      std::string, T>;

    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual HolderBase* Clone() const = 0;
        virtual bool Equals(const HolderBase& other) const = 0;
        virtual const std::type_info& Type() const = 0;
        virtual std::string Name() const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class U>
        explicit Holder(U&& v) : value(std::forward<U>(v)) {}
        HolderBase* Clone() const override { return new Holder(value); }
        bool Equals(const HolderBase& other) const override {
            return value == static_cast<const Holder&>(other).value;
        }
        const std::type_info& Type() const override { return typeid(T); }
        std::string Name() const override { return oxucore::value::TypeName<T>::Get(); }
        T value;
    };

    // The holder's address, its lowest bit set for a shared constant (holders
    // are aligned to at least two bytes, so the bit is free).
    static constexpr uintptr_t kConstantBit = 1;

    HolderBase* holder() const { return reinterpret_cast<HolderBase*>(bits_ & ~kConstantBit); }
    static uintptr_t CopyOf(uintptr_t bits) {
        if (bits == 0 || (bits & kConstantBit)) return bits;
        return reinterpret_cast<uintptr_t>(reinterpret_cast<HolderBase*>(bits)->Clone());
    }
    void Reset(uintptr_t bits) {
        const uintptr_t old = std::exchange(bits_, bits);
        if (old != 0 && !(old & kConstantBit)) delete reinterpret_cast<HolderBase*>(old);
    }

    uintptr_t bits_ = 0;
};

// A list of values (for example the paths of one item).
using array_t = std::vector<any_value_t>;

VYR_VALUE_TYPE_NAME(std::string, "string");
VYR_VALUE_TYPE_NAME(std::u16string, "UTF16String");
VYR_VALUE_TYPE_NAME(array_t, "array");
VYR_VALUE_TYPE_NAME(bool, "bool");
