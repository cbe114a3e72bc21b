#pragma once
// A station of its own and a listener on it that keeps every message of one
// type delivered there: where vyr-browse's requests send their results.
// Made, used and destroyed on the main thread, which delivers the messages.

#include <utility>
#include <vector>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/station.h"

namespace vyrbrowse {

template <class MessageType>
class MessageCatcher : public oxucore::messaging::Listener {
  public:
    MessageCatcher() : station_(oxucore::messaging::RegisterUniqueStation()) {
        oxucore::messaging::AddListener(station_, this);
    }
    ~MessageCatcher() override {
        oxucore::messaging::RemoveListener(station_, this);
        oxucore::messaging::DisposeStation(station_);
    }

    const oxucore::utility::ImmutableString& Station() const { return station_; }
    // In delivery order.
    std::vector<MessageType>& Messages() { return messages_; }

    void ReceiveMessage(const oxucore::messaging::Message& message) override {
        if (message.GetMessageID() == MessageType::ID())
            messages_.push_back(static_cast<const MessageType&>(message));
    }
    // The only listener of its station: the delivered message is taken, not copied.
    void TakeMessage(oxucore::messaging::Message& message) override {
        if (message.GetMessageID() == MessageType::ID())
            messages_.push_back(std::move(static_cast<MessageType&>(message)));
    }

  private:
    oxucore::utility::ImmutableString station_;
    std::vector<MessageType> messages_;
};

}  // namespace vyrbrowse
