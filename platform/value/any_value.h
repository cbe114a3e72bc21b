#pragma once
// The host's regular value type: type-erased, copyable, equality-comparable.
//
// Any copyable type with operator== can be stored; later subsystems add their
// own types (sizes, icon kinds, library state handles) without touching this
// header. A type may give itself a stable name for the value library with
// VYR_VALUE_TYPE_NAME; otherwise its name is the compiler's type name.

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
    any_value_t(const any_value_t& other)
        : holder_(other.holder_ ? other.holder_->Clone() : nullptr) {}
    any_value_t(any_value_t&&) noexcept = default;
    any_value_t& operator=(const any_value_t& other) {
        if (this != &other) holder_ = other.holder_ ? other.holder_->Clone() : nullptr;
        return *this;
    }
    any_value_t& operator=(any_value_t&&) noexcept = default;

    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, any_value_t>>>
    any_value_t(T&& value) : holder_(std::make_unique<Holder<Stored<D>>>(std::forward<T>(value))) {}

    bool empty() const { return holder_ == nullptr; }
    void clear() { holder_.reset(); }
    const std::type_info& type() const { return holder_ ? holder_->Type() : typeid(void); }
    std::string type_name() const { return holder_ ? holder_->Name() : "empty"; }

    template <class T>
    bool is() const {
        return holder_ && holder_->Type() == typeid(Stored<T>);
    }
    // Typed access; throws oxucore::value::bad_value_cast on another type.
    template <class T>
    const T& get() const {
        if (!is<T>())
            throw oxucore::value::bad_value_cast(oxucore::value::TypeName<Stored<T>>::Get(),
                                                 type_name());
        return static_cast<const Holder<Stored<T>>&>(*holder_).value;
    }
    template <class T>
    T& get() {
        return const_cast<T&>(std::as_const(*this).get<T>());
    }
    template <class T>
    const T* get_if() const {
        return is<T>() ? &static_cast<const Holder<Stored<T>>&>(*holder_).value : nullptr;
    }

    friend bool operator==(const any_value_t& a, const any_value_t& b) {
        if (!a.holder_ || !b.holder_) return !a.holder_ && !b.holder_;
        return a.holder_->Type() == b.holder_->Type() && a.holder_->Equals(*b.holder_);
    }

  private:
    // String literals are stored as std::string.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>,
                                      std::string, T>;

    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual std::unique_ptr<HolderBase> Clone() const = 0;
        virtual bool Equals(const HolderBase& other) const = 0;
        virtual const std::type_info& Type() const = 0;
        virtual std::string Name() const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class U>
        explicit Holder(U&& v) : value(std::forward<U>(v)) {}
        std::unique_ptr<HolderBase> Clone() const override {
            return std::make_unique<Holder>(value);
        }
        bool Equals(const HolderBase& other) const override {
            return value == static_cast<const Holder&>(other).value;
        }
        const std::type_info& Type() const override { return typeid(T); }
        std::string Name() const override { return oxucore::value::TypeName<T>::Get(); }
        T value;
    };

    std::unique_ptr<HolderBase> holder_;
};

// A list of values (for example the paths of one item).
using array_t = std::vector<any_value_t>;

VYR_VALUE_TYPE_NAME(std::string, "string");
VYR_VALUE_TYPE_NAME(std::u16string, "UTF16String");
VYR_VALUE_TYPE_NAME(array_t, "array");
VYR_VALUE_TYPE_NAME(bool, "bool");
