#include "platform/oxucore/debug_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <vector>

namespace oxucore::debug {
namespace {

struct DatabaseState {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> entries;
    std::map<DebugDatabase::ListenerId, std::function<void()>> listeners;
    DebugDatabase::ListenerId nextListener = 1;
    std::atomic<uint64_t> changes{0};
};

DatabaseState& State() {
    static DatabaseState* state = new DatabaseState;  // outlives every static that reads it
    return *state;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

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

// Reads a whole regular file of at most `limit` bytes; never opens a FIFO or
// device for reading (that could block).
bool ReadSmallRegularFile(const std::string& path, uint64_t limit, std::string& out) {
    if (path.find('\0') != std::string::npos) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= limit;
    if (ok) {
        out.resize(size_t(st.st_size));
        size_t done = 0;
        while (ok && done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += size_t(n);
        }
    }
    ::close(fd);
    return ok;
}

int ParseLines(std::string_view text, std::map<std::string, std::string, std::less<>>& into) {
    int bad = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const size_t eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? "" : Trim(line.substr(0, eq));
        if (key.empty()) {
            ++bad;
            continue;
        }
        into[std::string(key)] = std::string(Trim(line.substr(eq + 1)));
    }
    return bad;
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
    const std::string text = GetEntry(key, std::to_string(defaultValue));
    const std::string_view digits = Trim(text);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole ? value : defaultValue;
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
    if (!ReadSmallRegularFile(path, kMaxFileSize, text)) return false;
    const int bad = LoadFromText(text);
    if (badLines) *badLines = bad;
    return true;
}

int DebugDatabase::LoadFromText(std::string_view text) {
    std::map<std::string, std::string, std::less<>> loaded;
    const int bad = ParseLines(text, loaded);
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

void DebugDatabase::Reset() {
    std::lock_guard lock(State().mutex);
    State().entries.clear();
    State().listeners.clear();
    // Never back: a caller that cached a value at some count must see a change.
    State().changes.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace oxucore::debug
