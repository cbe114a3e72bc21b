#pragma once
// Progress of long work on stderr: nothing for work done within a second;
// after that "<label> " and a dot for every second, and a line of its own
// for every progress report a provider makes.

#include <mutex>
#include <string>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {

class ProgressMeter {
  public:
    explicit ProgressMeter(std::string label);
    // Ends the line of dots.
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

    // A provider's content-progress report; any thread, never blocks on
    // output.
    void Report(const UTF16String& text, double progress);
    // One second of waiting went by; the thread that waits.
    void Tick();

  private:
    std::string label_;
    bool started_ = false;
    bool dotsPending_ = false;
    std::mutex mutex_;
    bool fresh_ = false;
    UTF16String text_;
    double progress_ = 0;
};

}  // namespace vyrbrowse
