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

}  // namespace
