/*
 * Report leaves the latest progress under the mutex, and Tick collects it and prints either that
 * or a dot. The two flags about the output line are used without the lock, so they belong to the
 * waiting thread.
 */
#include "tools/vyr-browse/progress_meter.h"

#include <cstdio>

#include "tools/vyr-browse/diagnostics.h"

namespace vyrbrowse {

ProgressMeter::ProgressMeter(std::string label) : label_(std::move(label)) {}

ProgressMeter::~ProgressMeter() {
    if (dotsPending_) std::fputc('\n', stderr);
}

void ProgressMeter::Report(const UTF16String& text, double progress) {
    std::lock_guard lock(mutex_);
    // Overwrites a report not yet printed: of several between two ticks, only the last is shown.
    fresh_ = true;
    text_ = text;
    progress_ = progress;
}

void ProgressMeter::Tick() {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        if (fresh_) {
            char value[32];
            std::snprintf(value, sizeof value, "%g", progress_);
            line = Printable(text_) + " (" + value + ")";
            fresh_ = false;
        }
    }
    if (!started_) {
        std::fputs((label_ + " ").c_str(), stderr);
        // The label leaves the line open, so a report printed next must begin with a newline.
        started_ = dotsPending_ = true;
    }
    if (line.empty()) {
        std::fputc('.', stderr);
        dotsPending_ = true;
    } else {
        std::fputs(((dotsPending_ ? "\n" : "") + line + "\n").c_str(), stderr);
        dotsPending_ = false;
    }
    std::fflush(stderr);
}

}  // namespace vyrbrowse
