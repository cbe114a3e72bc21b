// libFuzzer target: any bytes as an XMP packet, through the toolkit's parser
// and every column reader. Nothing may crash, hang or grow without bound.

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xmp_value.h"
#include "platform/xmp/xmp_meta.h"

namespace {

void StartXerces() {
    xercesc::XMLPlatformUtils::Initialize();
    std::atexit([] { xercesc::XMLPlatformUtils::Terminate(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (StartXerces(), true);
    (void)started;
    const std::string packet(reinterpret_cast<const char*>(data), size);
    XMPMeta meta;
    try {
        meta.ParseFromBuffer(packet.data(), packet.size());
    } catch (const XMPError&) {
    }
    Vyr::XMPSupport::FieldBitSet all;
    all.set();
    Vyr::XMPSupport::MakeValue(all, packet);
    return 0;
}
