#pragma once
// oxucore::classref::CreateClassInstanceRef: the host makes an object of a
// class named by its class id. Hosts (and tests) register a factory for each
// class they offer; the stand-in host registers none of its own.
//
// Registering and creating are safe from any thread; the factory runs on the
// creating thread without the registry's lock held, so it may create other
// classes.

#include <functional>

#include "platform/oxucore/guid.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/unknown.h"

namespace oxucore::classref {

using ClassFactory = std::function<InterfaceRef<Unknown>()>;

// Makes `factory` the maker of `classID`, replacing an earlier one; an empty
// factory removes the class.
void RegisterClassFactory(const utility::Guid& classID, ClassFactory factory);

// A new instance of the class, or null when the class is not registered or
// its factory makes nothing. What the factory throws passes to the caller.
InterfaceRef<Unknown> CreateClassInstanceRef(const utility::Guid& classID);

}  // namespace oxucore::classref
