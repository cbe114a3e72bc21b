/*
 * Tests the status codes, sizes, times, reading and moving of Kel::File on real files in a
 * temporary folder. Results come back through reference parameters, while the return value tells
 * success from two kinds of failure: nothing at the path, or something there that can't be used as
 * asked.
 */
#include "platform/kel/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using Kel::File;
using oxucore::string::UTF8to16;

TEST(KelFileTest, SizeAndModificationTime) {
    vyrtest::TempDir dir;
    const auto path = UTF8to16(dir.WriteFile("MEDIAPRO.XML", std::string(1234, 'x')));
    // utimes() takes the access time first and the modification time second. They differ by a
    // quarter of a second, so mixing them up or dropping the fraction shows.
    const timeval times[2] = {{1600000000, 0}, {1600000000, 250000}};
    ASSERT_EQ(::utimes(oxucore::string::UTF16to8(path).c_str(), times), 0);

    uint64_t size = 0;
    EXPECT_EQ(File::SizeOnDisk(path, size), Kel::kFileSuccess);
    EXPECT_EQ(size, 1234u);
    Kel::FileTime time = 0;
    EXPECT_EQ(File::GetLastModificationTime(path, time), Kel::kFileSuccess);
    // Nanoseconds since 1970: 250000 microseconds become 250000000, which gives
    // 1600000000250000000.
    EXPECT_EQ(time, 1600000000LL * 1000000000 + 250000000);
    // Found whatever the case, as on the host's file system.
    EXPECT_EQ(File::SizeOnDisk(UTF8to16(dir / "mediapro.xml"), size), Kel::kFileSuccess);
}

TEST(KelFileTest, FailuresAreNegativeAndMissingFilesAreNotFound) {
    vyrtest::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Empty and relative paths count as not found, whereas a folder or a FIFO is there but is no
    // regular file, so it gives kFileFailed.
    struct Case {
        UTF16String path;
        int32_t expected;
    } cases[] = {
        {UTF8to16(dir / "CUEUP.XML"), Kel::kFileNotFound},
        {UTF8to16(dir / "missing/CUEUP.XML"), Kel::kFileNotFound},
        {u"", Kel::kFileNotFound},
        {u"relative.xml", Kel::kFileNotFound},
        {UTF8to16(dir.path()), Kel::kFileFailed},
        {UTF8to16(dir / "fifo"), Kel::kFileFailed},
    };
    for (const auto& c : cases) {
        // 77 is a marker: a failed call must leave the caller's size as it was.
        uint64_t size = 77;
        Kel::FileTime time = 77;
        EXPECT_EQ(File::SizeOnDisk(c.path, size), c.expected) << oxucore::string::UTF16to8(c.path);
        EXPECT_EQ(File::GetLastModificationTime(c.path, time), c.expected);
        EXPECT_LT(c.expected, 0);
        EXPECT_EQ(size, 77u);
        File f;
        EXPECT_EQ(f.Open(c.path), c.expected);  // never waits for a FIFO's writer
        EXPECT_FALSE(f.IsOpen());
    }
}

TEST(KelFileTest, OpensAndReadsAWholeFile) {
    vyrtest::TempDir dir;
    std::string contents = "MPLS0100";
    // The zero byte makes 8 + 1 + 4 = 13 bytes and catches code that would stop at the end of a C
    // string.
    contents.push_back('\0');
    contents += "rest";
    const auto path = UTF8to16(dir.WriteFile("00000.MPLS", contents));
    File f;
    ASSERT_EQ(f.Create(path, File::kAccessRead, File::kShareRead, File::kOpenExisting,
                       File::kAttributeNormal, false),
              Kel::kFileSuccess);
    uint64_t size = 0;
    ASSERT_EQ(f.SizeOnDisk(size), Kel::kFileSuccess);
    // Ten bytes more than the file holds, so the first read meets the end and must report 13, not
    // 23.
    std::vector<char> buffer(size + 10, 0);
    uint64_t read = 0;
    EXPECT_EQ(f.Read(buffer.data(), buffer.size(), read), Kel::kFileSuccess);
    EXPECT_EQ(read, contents.size());
    EXPECT_EQ(std::string(buffer.data(), read), contents);
    // Reading at the end succeeds with zero bytes, so a reading loop must stop on the count and
    // not wait for an error.
    EXPECT_EQ(f.Read(buffer.data(), buffer.size(), read), Kel::kFileSuccess);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(f.Create(path, 2, 1, 8, 1, false), Kel::kFileFailed);  // writing is not offered
    File closed;
    EXPECT_EQ(closed.Read(buffer.data(), 1, read), Kel::kFileFailed);
    EXPECT_EQ(closed.SizeOnDisk(size), Kel::kFileFailed);
}

TEST(KelFileTest, MoveNeverReplacesAnExistingFile) {
    vyrtest::TempDir dir;
    const auto a = UTF8to16(dir.WriteFile("a.zandr", "A"));
    const auto b = UTF8to16(dir.WriteFile("b.zandr", "B"));
    // A plain POSIX rename() would replace "b.zandr" without a word; here the move fails and both
    // files stay.
    EXPECT_EQ(File::Move(a, b), Kel::kFileFailed);
    uint64_t size = 0;
    ASSERT_EQ(File::SizeOnDisk(b, size), Kel::kFileSuccess);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.zandr"));
    const auto c = UTF8to16(dir / "sub-missing/c.zandr");
    // A missing target folder is a plain failure; kFileNotFound is kept for a missing source, as
    // the last move shows.
    EXPECT_EQ(File::Move(a, c), Kel::kFileFailed);
    // Works only because the two refused moves left the source in place.
    EXPECT_EQ(File::Move(a, UTF8to16(dir / "c.zandr")), Kel::kFileSuccess);
    EXPECT_TRUE(std::filesystem::exists(dir / "c.zandr"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.zandr"));
    EXPECT_EQ(File::Move(a, UTF8to16(dir / "d.zandr")), Kel::kFileNotFound);
}

}  // namespace
