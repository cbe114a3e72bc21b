#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/debug_database_state.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/oxucore/key_value_text.h"
#include "platform/oxucore/string_to_number.h"

namespace oxucore::debug {
namespace internal {

DatabaseState& State() {
    static DatabaseState* state = new DatabaseState;  // outlives every static that reads it
    return *state;
}

}  // namespace internal

using internal::State;

namespace {

// Moves the count, then tells the listeners (copied, so that a listener may
// add or remove listeners).
void Changed() {
    auto& s = State();
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(s.mutex);
        s.changes.fetch_add(1, std::memory_order_acq_rel);
        for (const auto& [id, listener] : s.listeners) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) listener();
}

void Merge(std::map<std::string, std::string, std::less<>>&& loaded) {
    {
        std::lock_guard lock(State().mutex);
        for (auto& [key, value] : loaded) State().entries[key] = std::move(value);
    }
    Changed();
}

}  // namespace

bool DebugDatabase::HasEntry(std::string_view key) {
    std::lock_guard lock(State().mutex);
    return State().entries.find(key) != State().entries.end();
}

std::string DebugDatabase::GetEntry(std::string_view key, std::string_view defaultText) {
    std::lock_guard lock(State().mutex);
    const auto it = State().entries.find(key);
    return it == State().entries.end() ? std::string(defaultText) : it->second;
}

int64_t DebugDatabase::GetIntegerEntry(std::string_view key, int64_t defaultValue) {
    int64_t value = defaultValue;
    string::StringToNumber(GetEntry(key, ""), value, string::kAllowSurroundingSpace);
    return value;
}

bool DebugDatabase::GetBooleanEntry(std::string_view key, bool defaultValue) {
    return GetEntry(key, defaultValue ? "true" : "false") == "true";
}

void DebugDatabase::SetEntry(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(State().mutex);
        State().entries[std::string(key)] = std::string(value);
    }
    Changed();
}

void DebugDatabase::RemoveEntry(std::string_view key) {
    {
        std::lock_guard lock(State().mutex);
        const auto it = State().entries.find(key);
        if (it == State().entries.end()) return;
        State().entries.erase(it);
    }
    Changed();
}

bool DebugDatabase::LoadFromFile(const std::string& path, int* badLines) {
    std::string text;
    if (!text::ReadRegularFile(path, kMaxFileSize, text)) return false;
    const int bad = LoadFromText(text);
    if (badLines) *badLines = bad;
    return true;
}

int DebugDatabase::LoadFromText(std::string_view text) {
    std::map<std::string, std::string, std::less<>> loaded;
    const int bad =
        text::ParseKeyValueLines(text, [&](std::string_view key, std::string_view value) {
            loaded[std::string(key)] = std::string(value);
        });
    Merge(std::move(loaded));
    return bad;
}

uint64_t DebugDatabase::ChangeCount() {
    return State().changes.load(std::memory_order_acquire);
}

DebugDatabase::ListenerId DebugDatabase::AddChangeListener(std::function<void()> listener) {
    std::lock_guard lock(State().mutex);
    const ListenerId id = State().nextListener++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void DebugDatabase::RemoveChangeListener(ListenerId id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

}  // namespace oxucore::debug
