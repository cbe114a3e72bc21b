/*
 * Runs the ARRIRAW and Canon RAW card providers against small folders built during the test. A
 * test writes frame files into the fixture's temporary folder, asks a provider for a score, a
 * listing or a thumbnail, and compares the answer with what the folder holds. A folder of frames
 * is treated as one clip: its listing has a single item keyed by the path of the first frame, and
 * ExtraPath gathers the clip's files when that column is requested. Files written within one test
 * pile up, so a second check in the same test sees the earlier files too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/provider_content_request.h"
#include "framework/theme_thumbnails.h"
#include "platform/kel/directory_registry.h"
#include "providers/cards/raw/provider_arriraw.h"
#include "providers/cards/raw/provider_canon_raw.h"
#include "tests/support/content_rows.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;

using vyrtest::KeysOf;
using vyrtest::Score;
using vyrtest::TextOf;

// The "ExtraPath" of a listing's only item.
std::vector<std::string> ExtraPaths(const Vyr::Provider::ContentMap& content) {
    // A listing with no item or several yields an empty list, so a comparison with expected paths
    // fails cleanly instead of reading through begin() of an empty map.
    return content.size() == 1 ? vyrtest::ExtraPathsOf(content.begin()->second)
                               : std::vector<std::string>{};
}

// The Xerces session is declared before the providers, so it is constructed ahead of them and
// destroyed after them.
class RawProviderTest : public vyrtest::PlatformTest {
  protected:
    Vyr::Provider::ContentMap List(const Vyr::Provider& provider,
                                   const std::set<std::string>& fields,
                                   Vyr::ProviderRequest* request = nullptr) const {
        return provider.GetContent(dir.path(), any_value_t(), fields, request);
    }
    // The content is plain text without an XMP packet, so these files serve tests about names; a
    // test about metadata writes its own file.
    void Write(std::initializer_list<const char*> names) const {
        for (const char* name : names) dir.WriteFile(name, "frame");
    }

    vyrtest::XercesSession xerces;
    vyrtest::TempDir dir;
    Vyr::ProviderARRIRAW arri;
    Vyr::ProviderCanonRAW canon;
};

TEST_F(RawProviderTest, AFolderWithAVisibleFrameFileIsAClip) {
    // Neither a hidden frame nor a folder with a frame's extension makes a clip, so the score
    // stays 0 until a visible frame file joins them.
    Write({".C001.0000001.ari", "notes.txt"});
    dir.MakeDir("sub.ari");
    EXPECT_EQ(Score(arri, dir.path()), 0);
    Write({"C001.0000001.ARI"});
    EXPECT_EQ(Score(arri, dir.path()), 100);
    EXPECT_EQ(Score(canon, dir.path()), 0);
    // The path of a frame file scores 0 even though its folder scores 100: the claim is for the
    // folder.
    EXPECT_EQ(Score(arri, dir / "C001.0000001.ARI"), 0);
    EXPECT_EQ(Score(arri, dir / "missing"), 0);
}

TEST_F(RawProviderTest, FrameExtensionsFoldOnlyASCIILetters) {
    for (const char* name : {"a.ari", "a.Ari", "a.ARI", "C001.0000001.ari"})
        EXPECT_TRUE(arri.IsSequenceFile(UTF8to16(name))) << name;
    // The misses cover an extension cut short or too long, none at all, a sidecar whose last
    // extension is .xmp, and a name without a dot. The bytes C3 A1 are an accented a in UTF-8,
    // which must not fold to the plain letter.
    for (const char* name : {"a.ar", "a.ARIX", "a", "a.ari.xmp", "ari", "a.\xC3\xA1ri"})
        EXPECT_FALSE(arri.IsSequenceFile(UTF8to16(name))) << name;
    EXPECT_TRUE(canon.IsSequenceFile(u"f0001.rmf"));
    EXPECT_FALSE(canon.IsSequenceFile(u"F0001.ari"));
}

TEST_F(RawProviderTest, TheClipIsTheFirstFrameInCodeUnitOrder) {
    // By code units "B" (0x42) comes before "a" (0x61), so B_0001.ari wins; an order that ignores
    // case would pick a_0001.ari. The hidden file would sort first of all but is skipped.
    Write({"B_0002.ari", "B_0001.ari", "a_0001.ari", ".A_0000.ari"});
    // With no field requested the row still carries Name and Path, while ExtraPath is left out.
    const auto content = List(arri, {});
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{dir / "B_0001.ari"});
    const auto& item = content.begin()->second;
    EXPECT_EQ(TextOf(item, "Name"), "B_0001.ari");
    EXPECT_EQ(TextOf(item, "Path"), dir / "B_0001.ari");
    EXPECT_EQ(item.count("ExtraPath"), 0u);
}

TEST_F(RawProviderTest, AFolderWithoutFramesListsNothing) {
    Write({"notes.txt"});
    EXPECT_TRUE(List(arri, {"Name"}).empty());
}

TEST_F(RawProviderTest, MetadataColumnsComeFromTheClipFile) {
    // The packet sits inside the frame file and no sidecar exists, so the value can only have been
    // read from the clip file itself.
    dir.WriteFile("C001.0000001.ari", vyrtest::XMPPacket("", "tiff:Make=\"Vornic\""));
    const auto content = List(arri, {"Make"});
    EXPECT_EQ(TextOf(content.begin()->second, "Make"), "Vornic");
}

TEST_F(RawProviderTest, AnAbortedRequestListsNothing) {
    // The folder holds a valid frame, so the empty result below comes from the abort and not from
    // a lack of clips.
    Write({"C001.0000001.ari"});
    auto request = Vyr::ProviderContentRequest::Create();
    request->Abort();
    EXPECT_TRUE(List(arri, {"Name"}, request.Get()).empty());
}

TEST_F(RawProviderTest, ARRIRAWClipFilesAreTheFramesAndTheFirstFramesSidecar) {
    // The sidecar is named by the first frame's full name plus .xmp. C001.xmp lacks the frame part
    // and C001.0000002.ari.xmp belongs to the second frame, so both are left out.
    Write({"C001.0000001.ari", "C001.0000002.ari", "C001.0000001.ari.xmp", "C001.xmp",
           "C001.0000002.ari.xmp"});
    EXPECT_EQ(ExtraPaths(List(arri, {"ExtraPath"})),
              (std::vector<std::string>{dir / "C001.0000001.ari", dir / "C001.0000002.ari",
                                        dir / "C001.0000001.ari.xmp"}));
}

TEST_F(RawProviderTest, CanonRAWClipFilesAreTheFramesThenSoundSidecarAndClipInfo) {
    Write({"F0001.RMF", "F0002.RMF", "F0001.WAV", "F0001.RMF.xmp", "CLIPINFO.XML", "HrClip.inf"});
    // The sound file swaps the frame's extension (F0001.WAV), the sidecar adds to it
    // (F0001.RMF.xmp), and the last two have fixed names. The comparison fixes the order as well
    // as the set.
    EXPECT_EQ(ExtraPaths(List(canon, {"ExtraPath"})),
              (std::vector<std::string>{dir / "F0001.RMF", dir / "F0002.RMF", dir / "F0001.WAV",
                                        dir / "F0001.RMF.xmp", dir / "CLIPINFO.XML",
                                        dir / "HrClip.inf"}));
}

TEST_F(RawProviderTest, CanonRAWMissingCompanionsAreLeftOut) {
    // Without a sound file or sidecar the later entries move up; no empty path marks the gap.
    Write({"f0001.rmf", "CLIPINFO.XML", "HrClip.inf"});
    EXPECT_EQ(
        ExtraPaths(List(canon, {"ExtraPath"})),
        (std::vector<std::string>{dir / "f0001.rmf", dir / "CLIPINFO.XML", dir / "HrClip.inf"}));
}

TEST_F(RawProviderTest, DescribeTheirColumnsAndNames) {
    // The list type is spelled out because the two addresses have different types, from which a
    // bare braced list could not deduce one.
    for (const Vyr::ProviderFileSequenceBase* provider :
         std::initializer_list<const Vyr::ProviderFileSequenceBase*>{&arri, &canon}) {
        EXPECT_EQ(provider->GetFieldList().size(), 79u);
        EXPECT_EQ(provider->GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
        EXPECT_EQ(provider->GetFieldLabelList(),
                  (std::map<std::string, std::string>{
                      {"Name", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name"},
                      {"Path", "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path"}}));
        // The answer is the smaller of the request and 16: 15 stays 15, 1000 becomes 16.
        EXPECT_EQ(provider->GetMaximumThumbnailHeight(15), 15u);
        EXPECT_EQ(provider->GetMaximumThumbnailHeight(1000), 16u);
        EXPECT_FALSE(provider->ShouldCheckFilter());
        EXPECT_TRUE(provider->IsSelectable());
    }
    EXPECT_EQ(arri.GetIdentification(), "com.vornic.Stravo.ProviderARRIRAW");
    EXPECT_EQ(arri.GetUIString(), "ARRIRAW");
    EXPECT_EQ(canon.GetIdentification(), "com.vornic.Stravo.ProviderCanonRAW");
    EXPECT_EQ(canon.GetUIString(), "Canon RAW");
}

TEST_F(RawProviderTest, ARRIRAWThumbnailIsTheTemplateAtMostSixteenHigh) {
    vyrtest::TempDir templates;
    // Points the template lookup at an empty folder, so the first request finds no picture. The
    // same request succeeds once the file is written, which also shows that the miss is not
    // remembered.
    Kel::DirectoryRegistry::RegisterDirectory("document.templates", UTF8to16(templates.path()));
    EXPECT_FALSE(arri.GetThumbnail("", "", any_value_t(), 64, 64, nullptr));
    vyrtest::WriteBytes(templates / "ArriThumb.png",
                        vyrtest::MakePNG(8, 8, [](int, int) { return vyrtest::kRed; }));
    vyrtest::KpixBuffer pix(arri.GetThumbnail("", "", any_value_t(), 64, 64, nullptr));
    ASSERT_TRUE(pix);
    // A 64 by 64 request gives 64 by 16: the height is capped and the width is kept, whatever the
    // 8 by 8 size of the picture.
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 64);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 16);
}

// Registers no template folder of its own, so the picture has to be found in the folder the test
// environment provides.
TEST_F(RawProviderTest, ARRIRAWShipsItsThumbnailTemplate) {
    vyrtest::KpixBuffer pix(arri.GetThumbnail("", "", any_value_t(), 16, 16, nullptr));
    EXPECT_TRUE(pix);
}

TEST_F(RawProviderTest, CanonRAWThumbnailIsTheThemeImageForTheHeight) {
    // The theme images are set up before either drawing call and shut down at the end of the test.
    Vyr::InitializeThumbnailImageProvider();
    vyrtest::KpixBuffer pix(canon.GetThumbnail("", "", any_value_t(), 64, 64, nullptr));
    vyrtest::KpixBuffer expected(Vyr::RenderPNGToThumbnail(u"VideoColored", 64, 64));
    ASSERT_TRUE(pix);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(vyrtest::SamePixels(pix.get(), expected.get()));
    // The drawn height is 48 for a request of 64, so this image is not held to the 16 that
    // GetMaximumThumbnailHeight() reports.
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 48);
    Vyr::ShutdownThumbnailImageProvider();
}

}  // namespace
