#pragma once
// A provider's score for a path as the registry asks for it: a fresh
// DirectoryContents of the path, no state and no abort test. On the caller's
// thread; blocks while the provider looks at the disk.

#include <string>

#include "framework/provider.h"

namespace vyrtest {

int Score(const Vyr::Provider& provider, const std::string& path);

}  // namespace vyrtest
