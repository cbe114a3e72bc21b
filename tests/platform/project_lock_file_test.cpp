/*
 * Writes lock files beside project paths, some of which do not exist, and checks the description
 * read from them, including the cases that must count as no lock.
 */
#include "platform/hulkin/project_lock_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

std::u16string LockOf(const std::string& project) {
    // The lock's path is the project's with its extension replaced, or with .stvlock added where
    // there is none.
    const auto lock = HK::ReadProjectLockFile(UTF8to16(project), u"", u"");
    return lock ? lock->GetLockDescription() : u"<none>";
}

TEST(ProjectLockFileTest, DescribesTheHolderOnTheLockFilesFirstLine) {
    vyrtest::TempDir dir;
    dir.WriteFile("a.stvproj");
    EXPECT_EQ(LockOf(dir / "a.stvproj"), u"<none>");
    dir.WriteFile("b.stvlock", "ana@edit-1  \nsecond line\n");
    EXPECT_EQ(LockOf(dir / "b.stvproj"), u"Locked by ana@edit-1");
    dir.WriteFile("c.stvlock", "");
    EXPECT_EQ(LockOf(dir / "c.stvproj"), u"Locked");
    dir.WriteFile("noext.stvlock", "bo");
    EXPECT_EQ(LockOf(dir / "noext"), u"Locked by bo");
    // A line of three times the limit is cut to kMaxLockFileRead characters after the prefix.
    dir.WriteFile("big.stvlock", std::string(3 * HK::kMaxLockFileRead, 'x'));
    EXPECT_EQ(LockOf(dir / "big.stvproj").size(),
              std::u16string(u"Locked by ").size() + HK::kMaxLockFileRead);
}

TEST(ProjectLockFileTest, ABrokenLockFileIsNoLockAndNeverBlocks) {
    vyrtest::TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo((dir / "pipe.stvlock").c_str(), 0644), 0);
    EXPECT_EQ(LockOf(dir / "pipe.stvproj"), u"<none>");
    dir.MakeDir("folder.stvlock");
    EXPECT_EQ(LockOf(dir / "folder.stvproj"), u"<none>");
    EXPECT_EQ(LockOf(""), u"<none>");
    // The explicit length keeps the NUL inside the path, which would otherwise end at "x".
    EXPECT_EQ(LockOf(std::string("x\0y.stvproj", 11)), u"<none>");
}

}  // namespace
