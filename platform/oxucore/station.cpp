/*
 * Keeps stations and their listeners in one shared state and delivers messages to them.
 * Registration and listening are separate records: Deliver looks only at the listener lists, so
 * disposing of a station does not stop delivery to its listeners. The state's mutex stays held
 * while listeners run, so another thread cannot remove a listener in the middle of its call. A
 * listener that calls back into these functions locks the mutex again on the same thread, so it
 * has to be one that its owner may relock.
 */
#include "platform/oxucore/station.h"
#include "platform/oxucore/station_state.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/oxucore/trace.h"

namespace oxucore::messaging {
namespace internal {

Stations& StationsState() {
    static auto* stations = new Stations;  // listeners may go away during exit
    return *stations;
}

}  // namespace internal

namespace {

using utility::ImmutableString;

internal::Stations& State() {
    return internal::StationsState();
}

bool IsListening(const std::vector<Listener*>& list, Listener* listener) {
    return std::find(list.begin(), list.end(), listener) != list.end();
}

}  // namespace

// Takes the pointer out of the lists so that no later delivery calls a dead object. The derived
// part is already destroyed by now, so this is only a last resort.
Listener::~Listener() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [station, list] : s.listeners)
        if (std::erase(list, this) != 0)
            debug::Trace("Messaging", 0,
                         "a listener was destroyed still listening to station \"" + station.str() +
                             "\": its own destructor must remove it");
}

void RegisterStation(const ImmutableString& station, Listener* listener) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.registered.insert(station);
    }
    if (listener) AddListener(station, listener);
}

ImmutableString RegisterUniqueStation() {
    // Disposing of a station does not turn the count back, so its name is not handed out again.
    ImmutableString station("oxucore.station.unique." + std::to_string(++State().uniqueCount));
    RegisterStation(station, nullptr);
    return station;
}

void DisposeStation(const ImmutableString& station) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.registered.erase(station);
}

bool IsStationRegistered(const ImmutableString& station) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.registered.count(station) != 0;
}

void AddListener(const ImmutableString& station, Listener* listener) {
    if (!listener) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& list = s.listeners[station];
    // A repeated add is ignored, so one RemoveListener undoes any number of adds.
    if (!IsListening(list, listener)) list.push_back(listener);
}

void RemoveListener(const ImmutableString& station, Listener* listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.listeners.find(station);
    // An emptied list stays in the map; Deliver treats it like a station with no list.
    if (it != s.listeners.end()) std::erase(it->second, listener);
}

namespace {

// `owned` means that the caller gives the message up, so its contents may be taken.
void Deliver(const ImmutableString& station, Message& message, bool owned) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.listeners.find(station);
    if (it == s.listeners.end() || it->second.empty()) {
        debug::Trace("Messaging", 1,
                     "dropped message " + std::to_string(message.GetMessageID()) +
                         " for station \"" + station.str() + "\": no listener");
        return;
    }
    // A listener may change the list while it receives: walk a copy and skip
    // whoever was removed meanwhile.
    const std::vector<Listener*> snapshot = it->second;
    for (Listener* listener : snapshot) {
        // Looked up afresh for each listener, since an earlier one may have changed the lists. If
        // A removes B while receiving, B is skipped; a listener that A adds waits for the next
        // message.
        auto now = s.listeners.find(station);
        if (now == s.listeners.end() || !IsListening(now->second, listener)) continue;
        try {
            // Taking is offered only to a sole listener: with two, the first could empty the
            // message before the second saw it.
            if (owned && snapshot.size() == 1)
                listener->TakeMessage(message);
            else
                listener->ReceiveMessage(message);
        } catch (...) {
            // Logging and going on keeps one listener's exception from costing the others the
            // message.
            logging::LogException(std::current_exception(),
                                  "oxucore::messaging::Listener::ReceiveMessage");
        }
    }
}

}  // namespace

void DeliverToStation(const ImmutableString& station, const Message& message) {
    // Never taken from: the caller keeps the message.
    Deliver(station, const_cast<Message&>(message), false);
}

void HandMessageToStation(const ImmutableString& station, Message& message) {
    Deliver(station, message, true);
}

}  // namespace oxucore::messaging
