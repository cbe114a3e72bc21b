#pragma once
// oxucore::messaging::Message: a value posted to a station and delivered, as
// a copy, on the UI thread.
//
// Every message type T derives from MessageImpl<T> and is copyable: posting
// makes the queued copy with T's copy constructor (Clone). Its 32-bit id is
// the hash of T's run-time type name (as "N3Vyr17GetContentMessageE"),
// computed on first use, kept per type, and the same in every copy;
// receivers dispatch on it. Ids may be asked for from any thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace oxucore::messaging {

using MessageID = uint32_t;

// A fixed 32-bit hash of `name` (FNV-1a); never 0, which stands for "not
// computed yet" in id caches.
MessageID HashMessageTypeNameToMessageID(std::string_view name);

class Message {
  public:
    virtual ~Message() = default;

    MessageID GetMessageID() const { return id_; }
    // A copy of the whole message, as its own type.
    virtual std::unique_ptr<Message> Clone() const = 0;

  protected:
    explicit Message(MessageID id) : id_(id) {}
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;

  private:
    MessageID id_;
};

template <class T>
class MessageImpl : public Message {
  public:
    // The id of every T; racing first calls compute the same value.
    static MessageID ID() {
        static std::atomic<MessageID> cached{0};
        MessageID id = cached.load(std::memory_order_relaxed);
        if (id == 0) {
            id = HashMessageTypeNameToMessageID(typeid(T).name());
            cached.store(id, std::memory_order_relaxed);
        }
        return id;
    }

    std::unique_ptr<Message> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

  protected:
    MessageImpl() : Message(ID()) {}
};

}  // namespace oxucore::messaging
