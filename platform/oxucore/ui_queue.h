#pragma once
// The UI queue: messages posted to stations, and calls handed to the main
// thread, in the order they were posted, delivered by the main thread when
// it pumps the queue.
//
// PostMessageToUIThread may be called from any thread; it queues a copy of
// the message (Message::Clone), or the message itself when it is handed over
// (moved), and returns at once, so the caller may let its own message go. The Deliver calls run on
// the registered main thread only (they throw std::logic_error elsewhere); each item runs with no
// lock of the queue held, so a listener or call may post again.

#include <boost/function.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"

namespace oxucore::messaging {

// `flag` is the host's posting flag; every message is queued in order,
// whatever its value.
void PostMessageToUIThread(const utility::ImmutableString& station, const Message& message,
                           bool flag);
// Queues the message itself, no copy made: for a message the caller is done
// with (a large listing travels to its receiver without being copied).
void PostMessageToUIThread(const utility::ImmutableString& station,
                           std::unique_ptr<Message> message, bool flag);
template <class T,
          class = std::enable_if_t<std::is_base_of_v<Message, T> && !std::is_lvalue_reference_v<T>>>
void PostMessageToUIThread(const utility::ImmutableString& station, T&& message, bool flag) {
    PostMessageToUIThread(station, std::make_unique<T>(std::move(message)), flag);
}

// Delivers the oldest queued item; answers false when the queue was empty.
bool DeliverOne();
// Delivers until the queue is empty, items queued meanwhile included; answers
// how many were delivered.
size_t DeliverAll();
// Delivers items, waiting for new ones when the queue is empty, until
// `condition` holds or `limitMs` milliseconds have passed; `condition` is
// tested before every item and every few milliseconds while waiting (a
// limit of 0 or less does not wait). Answers whether it holds at the end.
bool DeliverUntil(const std::function<bool()>& condition, int32_t limitMs);

// How many messages and calls wait to be delivered.
size_t PendingUIItemCount();

// Queues a call for the main thread, behind what is queued; answers false,
// queueing nothing, while calls are refused. What AsyncCallFromMainThread
// builds on.
bool QueueUICall(boost::function<void()> call);
// While refused (the count is above zero) QueueUICall answers false; the
// first refusal drops the calls already queued, unrun. Messages stay.
void RefuseUICalls();
void AcceptUICalls();

}  // namespace oxucore::messaging
