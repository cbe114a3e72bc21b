/*
 * Loads a bounded regular file into memory and splits text into key and value pairs. The two
 * functions are independent: text for the parser need not come from a file.
 */
#include "platform/oxucore/key_value_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace oxucore::text {
namespace {

std::string_view Trim(std::string_view s) {
    // Dropping '\r' lets files with CRLF line ends parse like those with plain '\n'.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// `out` is assigned only on success, so a failed read leaves the caller's text as it was. An empty
// file succeeds with empty text.
bool ReadRegularFile(const std::string& path, uint64_t limit, std::string& out) {
    // c_str() would end at the NUL and open a different, shorter path.
    if (path.find('\0') != std::string::npos) return false;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Asking the open descriptor, not the path, means the file checked is the file read. The limit
    // is tested before the buffer is sized, so it also bounds the memory taken.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= limit;
    std::string text;
    if (ok) text.resize(size_t(st.st_size));
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        // A read interrupted by a signal is retried without counting as a failure.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;  // a file that shrank while read is not taken half
        if (ok) done += size_t(n);
    }
    ::close(fd);
    if (ok) out = std::move(text);
    return ok;
}

int ParseKeyValueLines(std::string_view text,
                       const std::function<void(std::string_view, std::string_view)>& entry) {
    int bad = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a '\n'; the rest of the text is then consumed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const size_t eq = line.find('=');
        // "a=b=c" gives key "a" and value "b=c"; "=c" gives an empty key and is counted as bad,
        // while "a=" passes with an empty value.
        const std::string_view key = eq == std::string_view::npos ? "" : Trim(line.substr(0, eq));
        if (key.empty()) {
            ++bad;
            continue;
        }
        entry(key, Trim(line.substr(eq + 1)));
    }
    return bad;
}

}  // namespace oxucore::text
