// libFuzzer target: any bytes as an XMP packet, through the toolkit's parser
// and every column reader. Nothing may crash, hang or grow without bound.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/xmp_value.h"
#include "fuzz/xerces_started.h"
#include "platform/xmp/xmp_meta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyrfuzz::StartXercesOnce();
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
