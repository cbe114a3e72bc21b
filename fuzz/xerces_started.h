#pragma once
// Xerces-C started once for the whole fuzzing process, as a host starts it
// before it loads the library, and ended when the process exits.

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>

namespace vyrfuzz {

inline void StartXercesOnce() {
    static const bool started = [] {
        xercesc::XMLPlatformUtils::Initialize();
        std::atexit([] { xercesc::XMLPlatformUtils::Terminate(); });
        return true;
    }();
    (void)started;
}

}  // namespace vyrfuzz
