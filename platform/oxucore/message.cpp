/*
 * Hashes the name byte by byte, wrapping modulo 2^32; an empty name gives the start value.
 */
#include "platform/oxucore/message.h"

namespace oxucore::messaging {

MessageID HashMessageTypeNameToMessageID(std::string_view name) {
    MessageID hash = 0x811c9dc5u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 0x01000193u;
    }
    return hash == 0 ? 1 : hash;
}

}  // namespace oxucore::messaging
