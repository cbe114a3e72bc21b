/*
 * Checks the reading of template packages: which paths count as packages, which thumbnail a
 * package yields, and which fonts its description names. Most tests write a zip into a temporary
 * folder with WriteCapsuleZip, then hand its location to the functions under test.
 * GetZandrThumbnail takes folder and file name apart, while CollectZandrUsedFonts takes one full
 * UTF-16 path and adds to a set the caller owns. Damaged or absent packages must end in a null
 * thumbnail and an untouched set.
 */
#include "framework/template_packages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/thumbnail_geometry.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using vyrtest::PixelAt;

using Buffer = vyrtest::KpixBuffer;

// Both flags false means the path belongs to neither kind of template.
struct ExtensionCase {
    const char* name;
    UTF16String path;
    bool zandr;
    bool kngraphic;
};

class TemplateExtensionTest : public testing::TestWithParam<ExtensionCase> {};

// Puts both questions to each path, so an extension that is accepted for the wrong kind fails too.
TEST_P(TemplateExtensionTest, RecognisesTheExtension) {
    EXPECT_EQ(Vyr::IsZandrFile(GetParam().path), GetParam().zandr);
    EXPECT_EQ(Vyr::IsKineGraphicFile(GetParam().path), GetParam().kngraphic);
}

// The extension is what follows the last dot of the last path element, compared without regard to
// ASCII case. So "Title.zandr.bak" and "/t.zandr/Title" both fail, and U+00C5 is not taken for an
// "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateExtensionTest,
    testing::Values(ExtensionCase{"Lower", u"/t/Title.zandr", true, false},
                    ExtensionCase{"Upper", u"/t/TITLE.ZANDR", true, false},
                    ExtensionCase{"Mixed", u"Title.ZanDr", true, false},
                    ExtensionCase{"Graphic", u"/lib/Title.KNgraphic", false, true},
                    ExtensionCase{"SecondExtensionAfter", u"/t/Title.zandr.bak", false, false},
                    ExtensionCase{"NoExtension", u"/t/zandr", false, false},
                    ExtensionCase{"DotInFolderOnly", u"/t.zandr/Title", false, false},
                    ExtensionCase{"Empty", u"", false, false},
                    ExtensionCase{"NonAsciiCaseNotFolded", u"/t/Title.z\u00C5ndr", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Pastes fontsJson in unquoted and unchecked, so it must itself be JSON text, such as ["A"]. The
// default gives a capsule that uses no fonts.
std::string Description(const std::string& fontsJson = "[]") {
    return R"({"capsuleName": {"en_US": "Title"}, "authorApp": "kinetra", "usedFonts": )" +
           fontsJson + "}";
}

class TemplatePackageTest : public testing::Test {
  protected:
    // Checks with EXPECT_TRUE because ASSERT_TRUE returns without a value and so cannot stand in a
    // function that returns a string. After a failed write the test therefore still goes on.
    std::string WritePackage(const std::string& name, const std::string& json,
                             const std::vector<uint8_t>& png) {
        const std::string path = dir_ / name;
        EXPECT_TRUE(oxucapsule::WriteCapsuleZip(path, json, png));
        return path;
    }

    vyrtest::TempDir dir_;

  private:
    // Fixture members outlive the locals of a test body, so the Buffer objects there are gone
    // before this check is destroyed.
    vyrtest::KpixLeakCheck leaks_;
};

// No size is passed in, so the 20 x 10 of the stored picture must come back unscaled. Red in row 0
// and blue in row 9 show that the rows were not flipped.
TEST_F(TemplatePackageTest, ThumbnailComesAtItsOwnSizeUpright) {
    WritePackage("Title.zandr", Description(), vyrtest::MakePNG(20, 10, [](int, int y) {
                     return vyrtest::TopRedBottomBlue(10, y);
                 }));
    Buffer pix(Vyr::GetZandrThumbnail(dir_.path(), "Title.zandr"));
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 20);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 10);
    EXPECT_EQ(PixelAt(pix.get(), 3, 0), vyrtest::kRed);
    EXPECT_EQ(PixelAt(pix.get(), 3, 9), vyrtest::kBlue);
}

// Tests both sides of the bound: a picture one pixel wider than kMaxThumbnailSide gives null, and
// one exactly that wide is still accepted.
TEST_F(TemplatePackageTest, ThumbnailWiderThanAnyThumbnailIsRefusedUndecoded) {
    auto red = [](int, int) { return vyrtest::kRed; };
    WritePackage("Wide.zandr", Description(), vyrtest::MakePNG(Vyr::kMaxThumbnailSide + 1, 1, red));
    WritePackage("Widest.zandr", Description(), vyrtest::MakePNG(Vyr::kMaxThumbnailSide, 1, red));
    EXPECT_EQ(Vyr::GetZandrThumbnail(dir_.path(), "Wide.zandr"), nullptr);
    Buffer widest(Vyr::GetZandrThumbnail(dir_.path(), "Widest.zandr"));
    EXPECT_TRUE(widest);
}

TEST_F(TemplatePackageTest, ThumbnailsLeaveNoTemporaryFilesBehind) {
    vyrtest::TempDir temp;
    // Declared after temp and so destroyed before it, which keeps the folder in place for as long
    // as this object is in force.
    vyrtest::ScopedEnvironment tmpdir("TMPDIR", temp.path());
    WritePackage("Title.zandr", Description(),
                 vyrtest::MakePNG(4, 4, [](int, int) { return vyrtest::kRed; }));
    // The loop body is a scope of its own, so each buffer is released before the next call. The
    // second round covers a repeated read of the same package.
    for (int i = 0; i < 2; ++i) Buffer pix(Vyr::GetZandrThumbnail(dir_.path(), "Title.zandr"));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The writer is a plain function pointer, so the lambdas in the table must not capture anything.
// What they need has to come from the path or be built inside them.
struct BadPackageCase {
    const char* name;
    // Writes the package file at the path given.
    void (*write)(const std::string& path);
};

// Adds WithParamInterface rather than TestWithParam, because the latter would bring in
// testing::Test a second time beside the one from TemplatePackageTest.
class BadTemplatePackageTest : public TemplatePackageTest,
                               public testing::WithParamInterface<BadPackageCase> {};

// Runs both readers on the same file, since the thumbnail and the description are separate entries
// and each reader must cope with the damage by itself.
TEST_P(BadTemplatePackageTest, GivesNoThumbnailAndNoFonts) {
    GetParam().write(dir_ / "Bad.zandr");
    EXPECT_EQ(Vyr::GetZandrThumbnail(dir_.path(), "Bad.zandr"), nullptr);
    std::set<UTF16String> fonts;
    Vyr::CollectZandrUsedFonts(oxucore::string::UTF8to16(dir_ / "Bad.zandr"), fonts);
    EXPECT_TRUE(fonts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplatePackageTest,
    testing::Values(
        BadPackageCase{"Missing", [](const std::string&) {}},
        BadPackageCase{"NotAZip",
                       [](const std::string& p) { vyrtest::WriteBytes(p, Bytes("PK\3\4 junk")); }},
        BadPackageCase{"TruncatedZip",
                       [](const std::string& p) {
                           // A zip keeps its central directory at the end, so cutting the file in
                           // half loses the index while the first bytes still look like a good
                           // package.
                           oxucapsule::WriteCapsuleZip(
                               p, Description(R"(["A"])"),
                               vyrtest::MakePNG(8, 8, [](int, int) { return vyrtest::kRed; }));
                           std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
                       }},
        BadPackageCase{"NoEntries",
                       [](const std::string& p) { oxucapsule::WriteCapsuleZip(p, "", {}); }},
        BadPackageCase{"ThumbnailNotAPNG",
                       [](const std::string& p) {
                           // The archive and the JSON are well formed here. The thumbnail is
                           // refused for being a JPEG, and "{}" names no fonts.
                           oxucapsule::WriteCapsuleZip(
                               p, "{}",
                               vyrtest::MakeJPEG(8, 8, [](int, int) { return vyrtest::kRed; }));
                       }},
        BadPackageCase{"ZipBombThumbnailAndDescription",
                       [](const std::string& p) {
                           // Both entries deflate to almost nothing but unpack
                           // above their bounds.
                           const std::string huge(size_t(40) << 20, ' ');
                           // The size is 40 << 20, or 41,943,040 bytes, and the same blanks serve
                           // as description and as thumbnail, so both readers meet an oversized
                           // entry.
                           oxucapsule::WriteCapsuleZip(
                               p, huge, std::vector<uint8_t>(huge.begin(), huge.end()));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// The set starts with "Earlier" to show that fonts are added and nothing is cleared. The repeated
// "B Font" counts once, and the number 7 is skipped without spoiling the rest of the list.
TEST_F(TemplatePackageTest, CollectsEveryUsedFontOnce) {
    const std::string path =
        WritePackage("Fonts.zandr", Description(R"(["B Font", "A Font", "B Font", 7])"), {});
    std::set<UTF16String> fonts{u"Earlier"};
    Vyr::CollectZandrUsedFonts(oxucore::string::UTF8to16(path), fonts);
    EXPECT_EQ(fonts, (std::set<UTF16String>{u"A Font", u"B Font", u"Earlier"}));
}

// The JSON is valid and does list a font, but it lacks the capsuleName and authorApp that
// Description() writes, so its list must be ignored.
TEST_F(TemplatePackageTest, DescriptionThatIsNoCapsuleGivesNoFonts) {
    const std::string path = WritePackage("Odd.zandr", R"({"usedFonts": ["A"]})", {});
    std::set<UTF16String> fonts;
    Vyr::CollectZandrUsedFonts(oxucore::string::UTF8to16(path), fonts);
    EXPECT_TRUE(fonts.empty());
}

}  // namespace
