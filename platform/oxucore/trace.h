#pragma once
// The host's trace facility and exception logging.
//
// Trace lines have a category, a level and a message. A category is enabled
// up to a level (SetTraceLevel); every change moves TraceChangeCount so that
// callers may keep TraceEnabled's answer until it moves. Tests capture lines
// with a TraceCapture. Safe from any thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oxucore::debug {

struct TraceLine {
    std::string category;
    int level = 0;
    std::string message;
};

bool TraceEnabled(std::string_view category, int level);
uint64_t TraceChangeCount();
// Writes the line to every sink when the category is enabled at that level;
// the library also traces faults it absorbs (level 0 is always enabled).
void Trace(std::string_view category, int level, std::string_view message);

// Enables a category up to `level` (a negative level disables it).
void SetTraceLevel(std::string_view category, int level);

// Records every line traced (whatever the enabled levels) while it lives.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<TraceLine> Lines() const;
    bool Contains(std::string_view category, std::string_view text) const;
    void Clear();

  private:
    friend void Trace(std::string_view, int, std::string_view);
    struct Impl;
    Impl* impl_;
};

}  // namespace oxucore::debug

namespace oxucore::logging {

// Logs a caught exception with a context text (the catching function's
// signature). Goes to the trace facility under the category "Exception".
void LogException(const std::exception& e, std::string_view context);
void LogException(std::exception_ptr e, std::string_view context);

}  // namespace oxucore::logging
