#pragma once
// oxucore::classref::InterfaceRef<T>: a counted handle to an object that
// counts its own references (AddRef/Release, as every Unknown does).
//
// Copying a handle takes a reference, destroying it releases one; the count
// is the object's, so handles may be copied and dropped on any thread when
// the object counts atomically. Reaching through a null handle (->, *)
// throws NullInterfaceException instead of crashing; Get() answers the raw
// pointer, null included, without throwing.

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace oxucore::classref {

class NullInterfaceException : public std::logic_error {
  public:
    NullInterfaceException() : std::logic_error("use of a null interface reference") {}
};

template <class T>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // Takes a new reference to `object` (may be null).
    explicit InterfaceRef(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    // Takes over a reference the caller already owns, such as the first one
    // of a newly made object.
    static InterfaceRef Adopt(T* object) {
        InterfaceRef ref;
        ref.object_ = object;
        return ref;
    }

    InterfaceRef(const InterfaceRef& other) : InterfaceRef(other.object_) {}
    InterfaceRef(InterfaceRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    InterfaceRef(const InterfaceRef<U>& other) : InterfaceRef(static_cast<T*>(other.Get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    InterfaceRef(InterfaceRef<U>&& other) noexcept : object_(other.Detach()) {}

    ~InterfaceRef() { Reset(); }

    InterfaceRef& operator=(InterfaceRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Drops the reference this handle holds; the handle becomes null.
    void Reset() {
        if (T* object = std::exchange(object_, nullptr)) object->Release();
    }
    // Gives up the reference without releasing it; the caller now owns it.
    T* Detach() { return std::exchange(object_, nullptr); }

    T* Get() const { return object_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) throw NullInterfaceException();
        return *object_;
    }
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    friend bool operator==(const InterfaceRef& a, const InterfaceRef<U>& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const InterfaceRef& a, std::nullptr_t) { return a.object_ == nullptr; }

  private:
    T* object_ = nullptr;
};

}  // namespace oxucore::classref
