/*
 * Tests the Cinema DNG and DPX providers, two frame sequence providers that differ in frame
 * extension, companion file and thumbnail picture. Most tests run both over the same input, so
 * that a folder or name accepted by one is seen to be refused by the other. Listing tests write a
 * clip folder and compare its ExtraPath files in order, and thumbnail tests redirect the
 * directories in which the pictures are looked up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "platform/kel/directory_registry.h"
#include "providers/cards/sequences/provider_cinema_dng.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using Vyr::ProviderCinemaDNG;
using Vyr::ProviderDPX;
using vyrtest::TempDir;

// Where the DPX picture lies below the "application" directory; the Cinema DNG picture is looked
// up in "document.templates" instead.
const char* const kDPXPicture =
    "Contents/Frameworks/Frontwise.Framework/Versions/A/Resources/png/"
    "PW_ContainsVideo_17x15_N.png";

// The clip's "ExtraPath" as names inside `folder`.
std::vector<std::string> ClipFiles(const Vyr::ProviderFileSequenceBase& provider,
                                   const std::string& folder) {
    const Provider::ContentMap rows = provider.GetContent(folder, {}, {"ExtraPath"}, nullptr);
    EXPECT_EQ(rows.size(), 1u);
    std::vector<std::string> names;
    // A failed EXPECT_EQ does not end the function, so the empty case must return before begin()
    // is read.
    if (rows.empty()) return names;
    // The cut of size() + 1 removes the folder and its slash, which requires `folder` to be passed
    // without a trailing slash.
    for (const any_value_t& value : rows.begin()->second.at("ExtraPath").get<array_t>())
        names.push_back(value.get<std::string>().substr(folder.size() + 1));
    return names;
}

class SequenceProvidersTest : public vyrtest::PlatformTest {
  protected:
    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderCinemaDNG dng_;
    ProviderDPX dpx_;
};

TEST_F(SequenceProvidersTest, Identities) {
    EXPECT_EQ(dng_.GetIdentification(), "com.vornic.Stravo.ProviderCinemaDNG");
    EXPECT_EQ(dpx_.GetIdentification(), "com.vornic.Stravo.ProviderDPX");
    EXPECT_EQ(dng_.GetUIString(), "Cinema DNG");
    EXPECT_EQ(dpx_.GetUIString(), "DPX");
}

TEST_F(SequenceProvidersTest, FrameFileTest) {
    struct Case {
        const char16_t* name;
        bool dng;
        bool dpx;
    };
    // The text after the last dot decides, in any ASCII letter case. A bare ".dng" is refused
    // although it ends in the extension, and "a.dng.xmp" counts as a sidecar and not as a frame.
    const Case cases[] = {
        {u"a.dng", true, false},
        {u"a.DNG", true, false},
        {u"a.Dng", true, false},
        {u"a.dpx", false, true},
        {u"a.DPX", false, true},
        {u"a.dPx", false, true},
        {u"dng", false, false},
        {u"a.dngx", false, false},
        {u"a.dn", false, false},
        {u".dng", false, false},
        {u"a.dng.xmp", false, false},
        // Only ASCII letters fold: a full-width D is no "d".
        {u"a.\uFF24PX", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.name));
        EXPECT_EQ(dng_.IsSequenceFile(c.name), c.dng);
        EXPECT_EQ(dpx_.IsSequenceFile(c.name), c.dpx);
    }
}

TEST_F(SequenceProvidersTest, EachClaimsOnlyItsOwnFrames) {
    dir_.WriteFile("dng/A001_C001_0612AB_000001.dng");
    dir_.WriteFile("dpx/reel_0001.DPX");
    for (const char* folder : {"dng", "dpx"}) {
        SCOPED_TRACE(folder);
        // Both providers score from the same directory contents, so one claims with 100 exactly
        // where the other gives 0.
        Vyr::DirectoryContents contents(UTF8to16(dir_ / folder));
        const bool isDNG = std::string(folder) == "dng";
        EXPECT_EQ(dng_.CanProvideFor(dir_ / folder, {}, contents, {}), isDNG ? 100 : 0);
        EXPECT_EQ(dpx_.CanProvideFor(dir_ / folder, {}, contents, {}), isDNG ? 0 : 100);
    }
}

TEST_F(SequenceProvidersTest, CinemaDNGAudioIsNamedAfterTheClipWithoutItsFrameNumber) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // the first is the clip file
        std::vector<std::string> clipFiles;
    };
    // The audio name is the clip's base name cut at its last "_" plus .WAV:
    // A001_C001_0612AB_000001.dng gives A001_C001_0612AB.WAV, and a_b_c.dng gives a_b.WAV but
    // neither a.WAV nor a_b_c.WAV. Without "_" nothing is cut, so clip.dng gives clip.WAV. The
    // lookup ignores case and reports the name on disk, and an .xmp sidecar is not listed for this
    // provider.
    const Case cases[] = {
        {"audio of a camera clip",
         {"A001_C001_0612AB_000001.dng", "A001_C001_0612AB_000002.dng", "A001_C001_0612AB.WAV"},
         {"A001_C001_0612AB_000001.dng", "A001_C001_0612AB_000002.dng", "A001_C001_0612AB.WAV"}},
        {"several \"_\" cut at the last one only",
         {"a_b_c.dng", "a_b.WAV", "a.WAV", "a_b_c.WAV"},
         {"a_b_c.dng", "a_b.WAV"}},
        {"a name without \"_\" keeps the whole base name",
         {"clip.dng", "clip.WAV"},
         {"clip.dng", "clip.WAV"}},
        {"no audio", {"x_0001.dng", "x_0002.DNG", "x_0001.dng.xmp"}, {"x_0001.dng", "x_0002.DNG"}},
        {"audio found whatever its case, as it is on disk",
         {"r_01.dng", "r.wav"},
         {"r_01.dng", "r.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since a leftover frame could sort first and become the clip.
        TempDir dir;
        for (const std::string& file : c.files) dir.WriteFile("clip/" + file);
        EXPECT_EQ(ClipFiles(dng_, dir / "clip"), c.clipFiles);
    }
}

TEST_F(SequenceProvidersTest, DPXSidecarKeepsTheFrameExtension) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // the first is the clip file
        std::vector<std::string> clipFiles;
    };
    // The sidecar is the whole name of the first frame plus .xmp: reel_0001.dpx looks for
    // reel_0001.dpx.xmp, so reel_0001.xmp is no match, and the sidecar of the second frame is left
    // out. R_1.DPX.XMP sorts before r_1.dpx but is no frame, so it does not become the clip.
    const Case cases[] = {
        {"the sidecar of the first frame",
         {"reel_0001.dpx", "reel_0002.dpx", "reel_0001.dpx.xmp", "reel_0002.dpx.xmp"},
         {"reel_0001.dpx", "reel_0002.dpx", "reel_0001.dpx.xmp"}},
        {"a sidecar without the frame extension is not the clip's",
         {"reel_0001.dpx", "reel_0001.xmp"},
         {"reel_0001.dpx"}},
        {"sidecar found whatever its case, as it is on disk",
         {"r_1.dpx", "R_1.DPX.XMP"},
         {"r_1.dpx", "R_1.DPX.XMP"}},
        {"frames of both cases, foreign files left out",
         {"f_1.DPX", "f_2.dpx", "f_1.tif"},
         {"f_1.DPX", "f_2.dpx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const std::string& file : c.files) dir.WriteFile("clip/" + file);
        EXPECT_EQ(ClipFiles(dpx_, dir / "clip"), c.clipFiles);
    }
}

TEST_F(SequenceProvidersTest, ClipFilesOfAMissingFolderLeaveTheRowAlone) {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const Vyr::ProviderFileSequenceBase* provider :
         {static_cast<const Vyr::ProviderFileSequenceBase*>(&dng_),
          static_cast<const Vyr::ProviderFileSequenceBase*>(&dpx_)}) {
        Provider::Value_t row;
        // Called directly, because a listing of a missing folder would have no row to fill. The
        // row must stay empty, without even an ExtraPath that holds no files.
        provider->GetSequenceFrameFiles(row, dir_ / "gone/r_0001.dpx");
        EXPECT_TRUE(row.empty());
    }
}

// Adds redirected picture directories to the base fixture. Both start out empty, so a provider has
// no picture until a test writes one.
class SequenceThumbnailTest : public SequenceProvidersTest {
  protected:
    void SetUp() override {
        // The base SetUp() runs first, so the directories are registered on a platform that is
        // already prepared.
        SequenceProvidersTest::SetUp();
        Kel::DirectoryRegistry::RegisterDirectory("document.templates",
                                                  UTF8to16(dir_.MakeDir("templates")));
        Kel::DirectoryRegistry::RegisterDirectory("application", UTF8to16(dir_.MakeDir("app")));
    }
    void WritePicture(const std::string& relative) {
        // Creates the file together with its parent folders, which the deep application path
        // needs; the PNG bytes then replace its content.
        dir_.WriteFile(relative);
        vyrtest::WriteBytes(dir_ / relative, vyrtest::MakePNG(32, 32, [](int, int y) {
                                return vyrtest::TopRedBottomBlue(32, y);
                            }));
    }
    // Width and height of the thumbnail; {-1, -1} for none.
    std::pair<int, int> Thumbnail(const Provider& provider, unsigned width, unsigned height) {
        vyrtest::KpixBuffer pix(provider.GetThumbnail(dir_ / "clip", dir_ / "clip/r_1.dpx", {},
                                                      width, height, nullptr));
        // A size of -1 cannot belong to a real image, so a missing thumbnail is never mistaken for
        // a small one.
        if (!pix) return {-1, -1};
        return {vyrtest::WidthOf(pix.get()), vyrtest::HeightOf(pix.get())};
    }

    vyrtest::KpixLeakCheck leaks_;
};

TEST_F(SequenceThumbnailTest, MissingPictureGivesNone) {
    EXPECT_EQ(Thumbnail(dng_, 40, 40), std::make_pair(-1, -1));
    EXPECT_EQ(Thumbnail(dpx_, 40, 40), std::make_pair(-1, -1));
}

TEST_F(SequenceThumbnailTest, FixedPictureAtMostSixteenHigh) {
    WritePicture("templates/CinemaDNGThumb.png");
    WritePicture(std::string("app/") + kDPXPicture);
    struct Case {
        unsigned width, height;
        std::pair<int, int> size;
    };
    // The height is the smaller of the request and 16 while the width is kept: 40 by 40 becomes 40
    // by 16, and 10 by 10 stays as it is although the picture measures 32 by 32.
    const Case cases[] = {{40, 40, {40, 16}}, {10, 10, {10, 10}}, {64, 16, {64, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(Thumbnail(dng_, c.width, c.height), c.size);
        EXPECT_EQ(Thumbnail(dpx_, c.width, c.height), c.size);
    }
}

TEST_F(SequenceThumbnailTest, EachProviderDrawsItsOwnPicture) {
    // Only the Cinema DNG picture is written, so the DPX provider must return none instead of
    // borrowing it.
    WritePicture("templates/CinemaDNGThumb.png");
    EXPECT_NE(Thumbnail(dng_, 16, 16).first, -1);
    EXPECT_EQ(Thumbnail(dpx_, 16, 16).first, -1);
}

// Uses the base fixture on purpose: SequenceThumbnailTest points both directories at empty
// folders, where no shipped picture could be found.
TEST_F(SequenceProvidersTest, ShippedPicturesAreFound) {
    for (const Provider* provider :
         {static_cast<const Provider*>(&dng_), static_cast<const Provider*>(&dpx_)}) {
        SCOPED_TRACE(provider->GetIdentification());
        vyrtest::KpixBuffer pix(provider->GetThumbnail("/", "/x", {}, 32, 32, nullptr));
        EXPECT_NE(pix, nullptr);
    }
}

}  // namespace
