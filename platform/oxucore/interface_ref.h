#pragma once
// oxucore::classref::InterfaceRef: the host's counted reference to an object
// reached through one of its interfaces (a video frame, for instance).
//
// Copies share the object; the last copy to go deletes it. A default-made
// reference is null. Copying and releasing references to one object is safe
// from any thread; the object's own calls are as safe as the object says.

#include <cstddef>
#include <memory>
#include <utility>

namespace oxucore::classref {

template <class Interface>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    explicit InterfaceRef(std::shared_ptr<Interface> object) : object_(std::move(object)) {}

    Interface* get() const { return object_.get(); }
    Interface* operator->() const { return object_.get(); }
    Interface& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { object_.reset(); }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) {
        return a.object_ == b.object_;
    }
    friend bool operator==(const InterfaceRef& a, std::nullptr_t) { return !a.object_; }

  private:
    std::shared_ptr<Interface> object_;
};

}  // namespace oxucore::classref
