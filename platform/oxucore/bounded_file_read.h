#pragma once
// Reading small settings and table files whole, with a bound on what an
// oversized or endless file (a FIFO, a /proc file) can make us hold. Blocks on
// the read; any thread.

#include <cstddef>
#include <string>

namespace oxucore::filesupport {

// Up to `maxBytes` bytes from the start of the file; "" when it cannot be read.
std::string ReadFileUpTo(const std::string& path, std::size_t maxBytes);

}  // namespace oxucore::filesupport
