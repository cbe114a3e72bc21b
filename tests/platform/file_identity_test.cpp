#include "platform/oxucore/file_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::GetFileIdentity;

UTF16String U(const std::string& path) {
    return oxucore::string::UTF8to16(path);
}

TEST(FileIdentityTest, SameFileWhateverThePathDistinctFilesDiffer) {
    vyrtest::TempDir dir;
    const std::string a = dir.WriteFile("d/clip.mxf", "a");
    const std::string upper = dir.WriteFile("d/CLIP.MXF", "b");
    ASSERT_EQ(link(a.c_str(), (dir / "hard.mxf").c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), (dir / "soft.mxf").c_str()), 0);

    const auto identity = GetFileIdentity(U(a));
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(GetFileIdentity(U(dir / "hard.mxf")), identity);
    EXPECT_EQ(GetFileIdentity(U(dir / "soft.mxf")), identity);
    EXPECT_EQ(GetFileIdentity(U(dir / "d/../d/./clip.mxf")), identity);
    EXPECT_NE(GetFileIdentity(U(upper)), identity);
}

TEST(FileIdentityTest, NothingAtThePathHasNoIdentity) {
    vyrtest::TempDir dir;
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    EXPECT_FALSE(GetFileIdentity(U(dir / "missing")).has_value());
    EXPECT_FALSE(GetFileIdentity(U(dir / "dangling")).has_value());
    EXPECT_FALSE(GetFileIdentity(u"").has_value());
}

TEST(FileIdentityTest, ResolvedPathFollowsEveryLink) {
    using oxucore::filesupport::ResolvedPath;
    vyrtest::TempDir dir;
    const std::string clip = dir.WriteFile("d/clip.mxf");
    ASSERT_EQ(symlink((dir / "d").c_str(), (dir / "folder-link").c_str()), 0);
    ASSERT_EQ(symlink("d/clip.mxf", (dir / "soft.mxf").c_str()), 0);
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    const UTF16String real = ResolvedPath(U(clip));
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(ResolvedPath(U(dir / "folder-link/clip.mxf")), real);
    EXPECT_EQ(ResolvedPath(U(dir / "soft.mxf")), real);
    EXPECT_EQ(ResolvedPath(U(dir / "d/./x/../clip.mxf")), UTF16String());  // no "x" to pass
    EXPECT_EQ(ResolvedPath(U(dir / "dangling")), UTF16String());
    EXPECT_EQ(ResolvedPath(u"relative/clip.mxf"), UTF16String());
    EXPECT_EQ(ResolvedPath(u""), UTF16String());
}

}  // namespace
