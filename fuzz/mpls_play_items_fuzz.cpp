// libFuzzer target: any bytes as an AVCHD movie playlist, walked item by
// item with a visitor that reads every field the providers read. Nothing may
// read outside the bytes, crash or loop.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/xmp/handlers/mpls_play_items.h"

namespace {

class Reader : public AVCHDUtils::PlayItemVisitor {
  public:
    bool Visit(const uint8_t* item) override {
        for (size_t i = 0; i < AVCHDUtils::kPlayItemHeaderBytes; ++i) sum += item[i];
        return true;
    }
    unsigned sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact copy, so that a read past the input is a read past the heap block.
    const std::vector<uint8_t> bytes(data, data + size);
    Reader reader;
    AVCHDUtils::VisitPlayItems(bytes.data(), bytes.size(), reader);
    return 0;
}
