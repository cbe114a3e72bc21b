/*
 * Checks that a replaceable static callback appends names to the caller's list without clearing
 * it, and that the list stays as it is while no callback is set.
 */
#include "platform/lorbase/metadata_manager.h"

#include <gtest/gtest.h>

namespace {

using LB::MetadataManager;

TEST(MetadataManagerTest, AppendsAnInstalledSourcesFilesAndNothingAfterReset) {
    std::vector<UTF16String> files{u"/kept"};
    MetadataManager::GetAssociatedFiles(u"/clip.r3d", files);
    EXPECT_EQ(files, std::vector<UTF16String>{u"/kept"});

    MetadataManager::SetAssociatedFilesSource(
        [](const UTF16String& path, std::vector<UTF16String>& out) {
            out.push_back(path + u".1");
        });
    MetadataManager::GetAssociatedFiles(u"/clip.r3d", files);
    EXPECT_EQ(files, (std::vector<UTF16String>{u"/kept", u"/clip.r3d.1"}));

    // An empty function uninstalls the source, so the list keeps its two entries.
    MetadataManager::SetAssociatedFilesSource({});
    MetadataManager::GetAssociatedFiles(u"/clip.r3d", files);
    EXPECT_EQ(files.size(), 2u);
}

}  // namespace
