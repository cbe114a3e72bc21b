#pragma once
// A listener for tests that keeps a copy of every message delivered to its
// station, in delivery order. It listens from construction (the station need
// not be registered) to destruction. Delivery happens on the main thread
// when the test pumps the UI queue; reading is safe from any thread.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"
#include "platform/oxucore/station.h"

namespace vyrtest {

class MessageRecorder : public oxucore::messaging::Listener {
  public:
    explicit MessageRecorder(oxucore::utility::ImmutableString station);
    ~MessageRecorder() override;

    const oxucore::utility::ImmutableString& Station() const { return station_; }

    size_t Count() const;
    // The ids of the messages received, in order.
    std::vector<oxucore::messaging::MessageID> IDs() const;
    void Clear();

    // The received messages of type T, in order; the pointers stay valid
    // until Clear or the recorder's end.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        std::lock_guard lock(mutex_);
        for (const auto& message : messages_)
            if (message->GetMessageID() == T::ID())
                found.push_back(static_cast<const T*>(&*message));
        return found;
    }
    template <class T>
    size_t CountOf() const {
        return All<T>().size();
    }
    // The last received message of type T, or null.
    template <class T>
    const T* Last() const {
        const auto found = All<T>();
        return found.empty() ? nullptr : found.back();
    }

    void ReceiveMessage(const oxucore::messaging::Message& message) override;

  private:
    const oxucore::utility::ImmutableString station_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<oxucore::messaging::Message>> messages_;
};

}  // namespace vyrtest
