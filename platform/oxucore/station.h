#pragma once
// Stations and their listeners.
//
// A station is a name that messages are posted to (PostMessageToUIThread);
// the UI thread delivers each message to the listeners of its station at
// that moment. Listeners belong to a station name, not to a registration:
// one may be added before its station is registered, and stays when the
// station is disposed. A message for a station without a listener is dropped
// and traced (category "Messaging").
//
// Every call may come from any thread. AddListener and RemoveListener wait
// while a delivery runs on another thread, so once RemoveListener has
// returned the listener is never called again; a listener may add and remove
// listeners, itself included, while it receives.
//
// The rule for listeners: a derived listener removes itself from its
// stations in its own destructor (or before it is destroyed). The base
// destructor runs after the derived part is gone, so a delivery racing with
// it would call a half-destroyed object; it still removes the listener, so
// that no dangling pointer stays, but traces the broken rule (category
// "Messaging", level 0).

#include <string>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"

namespace oxucore::messaging {

class Listener {
  public:
    // Removes the listener from every station it still listens to, tracing
    // each: the derived destructor should have (the rule above).
    virtual ~Listener();
    // On the UI thread; exceptions are traced and dropped.
    virtual void ReceiveMessage(const Message& message) = 0;
    // A queued message that this listener alone receives: the listener may
    // take what it keeps out of it (move) instead of copying it, for nobody
    // sees the message after it. By default it is ReceiveMessage.
    virtual void TakeMessage(Message& message) { ReceiveMessage(message); }

  protected:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
};

// Registers `station`; a non-null `listener` is added to it.
void RegisterStation(const utility::ImmutableString& station, Listener* listener);
// Registers a station under a name no other station has had in this process.
utility::ImmutableString RegisterUniqueStation();
void DisposeStation(const utility::ImmutableString& station);
bool IsStationRegistered(const utility::ImmutableString& station);

// Adding a listener twice to one station adds it once; removing one that is
// not there does nothing.
void AddListener(const utility::ImmutableString& station, Listener* listener);
void RemoveListener(const utility::ImmutableString& station, Listener* listener);

// Hands `message` to every listener of `station` now, on the calling thread:
// what the UI queue does for each message it delivers.
void DeliverToStation(const utility::ImmutableString& station, const Message& message);
// The same for a message nobody else holds (the UI queue's own): when the
// station has one listener, it receives the message through TakeMessage.
void HandMessageToStation(const utility::ImmutableString& station, Message& message);

}  // namespace oxucore::messaging
