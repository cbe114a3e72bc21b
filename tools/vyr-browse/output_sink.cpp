/*
 * Hands the buffered text to the file; without one, keeps it.
 */
#include "tools/vyr-browse/output_sink.h"

namespace vyrbrowse {

void OutputSink::Flush() {
    if (!file_ || buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.clear();
}

}  // namespace vyrbrowse
