/*
 * Sends each traced line to the registered captures and, when its category is enabled and stderr
 * output is on, to stderr. One process-wide state holds the levels and the set of captures under a
 * mutex, and each capture guards its own lines with a second one. Trace takes the state mutex
 * first and a capture's mutex inside it, so code that needs both must keep that order. Both
 * LogException forms end in Trace at level 0, which no level setting can turn off.
 */
#include "platform/oxucore/trace.h"
#include "platform/oxucore/trace_state.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

namespace oxucore::debug {
namespace internal {

TraceState& Tracing() {
    static TraceState* state = new TraceState;  // outlives every static that traces
    return *state;
}

}  // namespace internal

namespace {

internal::TraceState& State() {
    return internal::Tracing();
}

}  // namespace

struct TraceCapture::Impl {
    mutable std::mutex mutex;
    std::vector<TraceLine> lines;
};

bool TraceEnabled(std::string_view category, int level) {
    auto& s = State();
    if (level <= 0) return true;
    std::lock_guard lock(s.mutex);
    auto it = s.levels.find(category);
    // With a category set to 2, levels 1 and 2 pass and 3 does not; a category without an entry
    // passes nothing above 0.
    return it != s.levels.end() && level <= it->second;
}

uint64_t TraceChangeCount() {
    return State().changes.load(std::memory_order_acquire);
}

void Trace(std::string_view category, int level, std::string_view message) {
    auto& s = State();
    // Asked before the lock is taken, because TraceEnabled locks the same non-recursive mutex and
    // would deadlock under it.
    const bool enabled = TraceEnabled(category, level);
    std::lock_guard lock(s.mutex);
    for (auto* capture : s.captures) {
        std::lock_guard captureLock(capture->impl_->mutex);
        capture->impl_->lines.push_back({std::string(category), level, std::string(message)});
    }
    if (enabled && s.toStderr)
        std::fprintf(stderr, "[%.*s:%d] %.*s\n", int(category.size()), category.data(), level,
                     int(message.size()), message.data());
}

void SetTraceLevel(std::string_view category, int level) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (level < 0)
            s.levels.erase(std::string(category));
        else
            s.levels[std::string(category)] = level;
    }
    // Counted after the level is stored, so a caller that sees the new count and asks again finds
    // the new level.
    s.changes.fetch_add(1, std::memory_order_acq_rel);
}

TraceCapture::TraceCapture() : impl_(new Impl) {
    std::lock_guard lock(State().mutex);
    State().captures.insert(this);
}

TraceCapture::~TraceCapture() {
    {
        // Trace holds this mutex while it walks the captures, so once the capture is erased no
        // Trace call can still be using impl_, and it can be deleted.
        std::lock_guard lock(State().mutex);
        State().captures.erase(this);
    }
    delete impl_;
}

std::vector<TraceLine> TraceCapture::Lines() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lines;
}

bool TraceCapture::Contains(std::string_view category, std::string_view text) const {
    std::lock_guard lock(impl_->mutex);
    for (const auto& line : impl_->lines)
        if (line.category == category && line.message.find(text) != std::string::npos) return true;
    return false;
}

void TraceCapture::Clear() {
    std::lock_guard lock(impl_->mutex);
    impl_->lines.clear();
}

}  // namespace oxucore::debug

namespace oxucore::logging {

void LogException(const std::exception& e, std::string_view context) {
    std::string message(context);
    message += ": ";
    message += e.what();
    debug::Trace("Exception", 0, message);
}

void LogException(std::exception_ptr e, std::string_view context) {
    try {
        // Rethrowing is how the stored exception's type is recovered; a null pointer logs nothing.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        debug::Trace("Exception", 0, std::string(context) + ": unknown exception");
    }
}

}  // namespace oxucore::logging
