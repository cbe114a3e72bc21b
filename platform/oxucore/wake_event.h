#pragma once
// A descriptor that a watching thread polls beside what it watches, so that
// its owner can tell it to end: once signalled it stays readable for good.
// Signal may be called from any thread and never blocks.

#include "platform/oxucore/file_descriptor.h"

namespace oxucore::filesupport {

class WakeEvent {
  public:
    // Throws std::system_error when the kernel gives no event descriptor.
    WakeEvent();

    void Signal();
    int fd() const { return fd_.get(); }

  private:
    FileDescriptor fd_;
};

}  // namespace oxucore::filesupport
