/*
 * Runs a table of paths through IsValidAbsolutePath: a path must begin with exactly one slash and
 * must not end with one, except for "/" itself, while doubled slashes and dot segments further in
 * are accepted unresolved.
 */
#include "framework/valid_absolute_path.h"

#include <gtest/gtest.h>

namespace {

TEST(IsValidAbsolutePathTest, AcceptsOnlyPathsWithOneLeadingSlashAndNoTrailingOne) {
    struct Case {
        const char* path;
        bool valid;
    };
    const Case cases[] = {
        {"/", true},
        {"/Volumes", true},
        {"/Volumes/Card/CONTENTS", true},
        {"/a//b", true},
        {"/a/./b/..", true},
        {"", false},
        {"//", false},
        {"//server/share", false},
        {"/Volumes/", false},
        {"relative/path", false},
        {"~/Movies", false},
        {"favorites:", false},
        {" /leading-space", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Vyr::IsValidAbsolutePath(c.path), c.valid) << c.path;
}

}  // namespace
