#pragma once
// The objects of the scripting framework: every object a script can hold is a
// ScriptObjectBase, counted by the references (ScriptObjectRef) that scripts
// and native code hold. The last reference destroys the object, on whatever
// thread drops it; counts are atomic.
//
// An object lives in one script context, named by its context handle, which
// does not keep the context alive: objects and promises of a context that has
// gone stay usable, but events queued on them go nowhere.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <boost/intrusive_ptr.hpp>

namespace oxuscripting {

class ScriptContext;
using ScriptContextHdl = std::weak_ptr<ScriptContext>;

class ScriptObjectDefinition;

class ScriptObjectBase {
  public:
    virtual ~ScriptObjectBase() = default;
    ScriptObjectBase(const ScriptObjectBase&) = delete;
    ScriptObjectBase& operator=(const ScriptObjectBase&) = delete;

    // The name of the object's class as scripts know it (its definition's
    // name); set by the framework when it creates the object.
    virtual std::string GetScriptClassName() const { return className_; }
    const ScriptContextHdl& GetContextHdl() const { return context_; }

    void AddRef() const { refs_.fetch_add(1, std::memory_order_relaxed); }
    void Release() const {
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    uint32_t RefCount() const { return refs_.load(std::memory_order_acquire); }
    // Takes a reference unless the last one is already gone (the object is
    // being destroyed on another thread); answers whether it took one. For
    // native code that is reached by something other than a reference, as a
    // listener is by a message.
    bool TryAddRef() const {
        uint32_t count = refs_.load(std::memory_order_relaxed);
        while (count != 0)
            if (refs_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
                return true;
        return false;
    }

  protected:
    ScriptObjectBase() = default;
    explicit ScriptObjectBase(ScriptContextHdl context) : context_(std::move(context)) {}

  private:
    friend class ScriptObjectDefinition;

    mutable std::atomic<uint32_t> refs_{0};
    ScriptContextHdl context_;
    std::string className_;
};

inline void intrusive_ptr_add_ref(const ScriptObjectBase* object) {
    object->AddRef();
}
inline void intrusive_ptr_release(const ScriptObjectBase* object) {
    object->Release();
}

using ScriptObjectRef = boost::intrusive_ptr<ScriptObjectBase>;

// The base of objects whose members a definition describes.
class ScriptObject : public ScriptObjectBase {
  protected:
    ScriptObject() = default;
};

// The base of event objects; the framework sets the event type when it
// creates the event (events::QueueEvent).
class ScriptEventObject : public ScriptObjectBase {
  public:
    const std::string& GetEventType() const { return eventType_; }

  protected:
    ScriptEventObject() = default;

  private:
    friend class ScriptContext;

    std::string eventType_;
};

}  // namespace oxuscripting
