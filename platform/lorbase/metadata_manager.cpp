/*
 * Forwards each query to one replaceable process-wide function and leaves `files` as it was when
 * none is installed.
 */
#include "platform/lorbase/metadata_manager.h"

#include <utility>

namespace LB {
namespace {

// Built on first use, so static initialisers elsewhere can call it.
MetadataManager::AssociatedFilesSource& Source() {
    static MetadataManager::AssociatedFilesSource source;
    return source;
}

}  // namespace

void MetadataManager::GetAssociatedFiles(const UTF16String& path, std::vector<UTF16String>& files) {
    if (const auto& source = Source()) source(path, files);
}

void MetadataManager::SetAssociatedFilesSource(AssociatedFilesSource source) {
    Source() = std::move(source);
}

}  // namespace LB
