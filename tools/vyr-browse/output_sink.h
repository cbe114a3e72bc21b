#pragma once
// Where vyr-browse's listing goes as it is formatted: to a file (stdout) in
// blocks, so that a large listing is never held whole as text, or kept as
// one string for a caller that wants the text itself. One thread.

#include <cstdio>
#include <string>
#include <utility>

namespace vyrbrowse {

class OutputSink {
  public:
    // Keeps the text: Text() gives it.
    OutputSink() = default;
    // Writes the text to `file` a block at a time; what is left at the end
    // is written by Flush() or the destructor.
    explicit OutputSink(std::FILE* file) : file_(file) {}
    ~OutputSink() { Flush(); }
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    // The text not yet written, to append to.
    std::string& Buffer() { return buffer_; }
    // Called between rows: writes the buffer once it holds a block.
    void EndRow() {
        if (file_ && buffer_.size() >= kBlock) Flush();
    }
    void Flush();
    // The whole text of a sink without a file.
    std::string Text() && { return std::move(buffer_); }

  private:
    static constexpr size_t kBlock = 64 * 1024;
    std::FILE* file_ = nullptr;
    std::string buffer_;
};

}  // namespace vyrbrowse
