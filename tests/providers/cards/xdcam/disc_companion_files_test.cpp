/*
 * Builds small classic XDCAM discs in a temporary folder and checks which paths end up in the
 * ExtraPath of a clip's row, and in what order. The index MEDIAPRO.XML drives the result: the
 * Material that matches the clip's media file gives the title and, through its Proxy and
 * RelevantInfo children, the clip's own files. The tests reach the collector either through a
 * whole listing of the provider or by a direct call with readings of its own, and one test checks
 * that both ways agree. Expected paths are mostly compared as whole vectors, so a change of order
 * or a dropped duplicate fails them.
 */
#include "providers/cards/xdcam/disc_companion_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "providers/cards/xdcam/provider_xdcam.h"
#include "tests/support/content_rows.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

using Vyr::ProviderValue;
using vyrtest::ExtraPathsOf;
using vyrtest::TempDir;

// The materials go in as raw text, so the caller escapes them for XML. Properties stands before
// Contents, so a reader has to find Contents by its name and not as the first child.
std::string Mediapro(const std::string& materials) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<MediaProfile xmlns=\"http://xmlns.sony.net/pro/metadata/mediaprofile\">\n"
           "<Properties><System systemId=\"0\"/></Properties>\n<Contents>\n" +
           materials + "\n</Contents>\n</MediaProfile>\n";
}

class DiscCompanionFilesTest : public vyrtest::PlatformTest {
  protected:
    // The clip is added to the tree that MakeClassicDisc has just made, so the order matters.
    // Afterwards disc_ is the container to list and clip_ the key of the clip's row.
    void SetUp() override {
        PlatformTest::SetUp();
        disc_ = vyrtest::MakeClassicDisc(dir_, "disc");
        clip_ = vyrtest::AddClassicClip(dir_, "disc", "C0001");
    }

    // Replaces the index of the same disc, which lets a loop run many indexes against one tree.
    void WriteMediapro(const std::string& materials) {
        dir_.WriteFile("disc/MEDIAPRO.XML", Mediapro(materials));
    }

    // The row of the clip as a listing that asks for ExtraPath makes it.
    ProviderValue ListedRow(const std::set<std::string>& fields = {"ExtraPath"}) {
        // The rows are keyed by the clip's metadata file, not by its media file. A listing without
        // that row makes at() throw, so the test fails there and does not go on with an empty row.
        const auto rows = provider_.GetContent(disc_, any_value_t(), fields, nullptr);
        return rows.at(clip_);
    }

    // Goes past the provider: the row starts empty, so whatever it holds afterwards came from the
    // collector.
    ProviderValue Collect() {
        ProviderValue row;
        {
            // The readings end with this scope, before the row is returned, so the row must not
            // depend on them. Fresh readings for each call also mean that a rewritten index is
            // read again.
            Vyr::XDCAMUtils::DiscListingReadings readings;
            Vyr::XDCAMUtils::CollectDiscCompanionFiles(row, disc_, clip_, readings);
        }
        return row;
    }

    // What the smallest disc adds before the clip's own files.
    std::vector<std::string> DiscFiles() const {
        // The order is part of the expectation. General stands for itself here because nothing
        // lies below it, while Sub is listed as a folder even when it holds files. INDEX.XML,
        // CUEUP.XML, Edit, UserData and Take are absent from this disc and add nothing.
        return {dir_ / "disc/MEDIAPRO.XML", dir_ / "disc/DISCMETA.XML", dir_ / "disc/ALIAS.XML",
                dir_ / "disc/General", dir_ / "disc/Sub"};
    }

    // Declared first, so it is constructed before the provider and destroyed after it: the XML
    // library stays up for as long as anything here may parse.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
    Vyr::ProviderXDCAM provider_;
    std::string disc_;
    std::string clip_;
};

TEST_F(DiscCompanionFilesTest, AFullDiscListsTheDiscFilesThenTheClipsOwn) {
    // The two hidden files differ: .DS_Store in Edit is not expected among the paths, .plan in the
    // Planning folder is.
    for (const char* file : {"INDEX.XML", "CUEUP.XML", "Edit/E0001E01.SMI", "Edit/.DS_Store",
                             "General/Sony/Planning/.plan", "General/Sony/Planning/P0001.XML",
                             "Sub/C0001S01.MXF", "Clip/C0001M01.XMP"})
        dir_.WriteFile(std::string("disc/") + file);
    dir_.MakeDir("disc/Take");
    dir_.MakeDir("disc/UserData");
    // The index names the proxy first, but the proxy is expected last, after the RelevantInfo
    // files in their written order. C0001R01.BIM is named without being written by this test, and
    // it is not expected.
    WriteMediapro(
        "<Material uri=\"./Clip/C0001.MXF\" type=\"MXF\" title=\"Opening\">\n"
        "  <Proxy uri=\"./Sub/C0001S01.MXF\" type=\"PD-Proxy\"/>\n"
        "  <RelevantInfo uri=\"./Clip/C0001M01.XML\" type=\"XML\"/>\n"
        "  <RelevantInfo uri=\"./Edit/E0001E01.SMI\" type=\"SMIL\"/>\n"
        "  <RelevantInfo uri=\"./Clip/C0001R01.BIM\" type=\"BIM\"/>\n"
        "</Material>");

    const ProviderValue row = ListedRow();
    EXPECT_EQ(row.at("Name").get<std::string>(), "Opening");
    EXPECT_EQ(row.at("Path").get<std::string>(), dir_ / "disc/Clip/C0001.MXF");
    // The first twelve paths belong to the disc, the last four to the clip. Edit/E0001E01.SMI
    // comes twice, once from the contents of Edit and once from the clip's RelevantInfo, so
    // duplicates are kept. Edit is listed both by its file and, after CUEUP.XML, as a folder. The
    // XMP sidecar follows directly after its XML file.
    const std::vector<std::string> expected = {
        dir_ / "disc/INDEX.XML",
        dir_ / "disc/MEDIAPRO.XML",
        dir_ / "disc/DISCMETA.XML",
        dir_ / "disc/ALIAS.XML",
        dir_ / "disc/Edit/E0001E01.SMI",
        dir_ / "disc/CUEUP.XML",
        dir_ / "disc/Edit",
        dir_ / "disc/General/Sony/Planning/.plan",
        dir_ / "disc/General/Sony/Planning/P0001.XML",
        dir_ / "disc/Sub",
        dir_ / "disc/UserData",
        dir_ / "disc/Take",
        dir_ / "disc/Clip/C0001M01.XML",
        dir_ / "disc/Clip/C0001M01.XMP",
        dir_ / "disc/Edit/E0001E01.SMI",
        dir_ / "disc/Sub/C0001S01.MXF",
    };
    EXPECT_EQ(ExtraPathsOf(row), expected);
}

// The title reaches the row as a by-product of collecting the companion files. A listing that asks
// for Name alone therefore shows the name taken from the media file.
TEST_F(DiscCompanionFilesTest, TheTitleIsTheNameOnlyWhenExtraPathIsAskedFor) {
    WriteMediapro("<Material uri=\"./Clip/C0001.MXF\" title=\"Opening\"/>");
    EXPECT_EQ(ListedRow().at("Name").get<std::string>(), "Opening");
    const ProviderValue plain = ListedRow({"Name"});
    EXPECT_EQ(plain.at("Name").get<std::string>(), "C0001");
    EXPECT_FALSE(plain.contains("ExtraPath"));

    // An empty title does not blank the column: the name from the media file stays.
    WriteMediapro("<Material uri=\"./Clip/C0001.MXF\" title=\"\"/>");
    EXPECT_EQ(ListedRow().at("Name").get<std::string>(), "C0001");
}

// A uri matches when it contains the media file name anywhere. "./Clip/XC0001.MXF" contains
// "C0001.MXF", so it wins over the exact entry behind it. The element called Other holds the right
// uri too but is passed over, as only Material counts.
TEST_F(DiscCompanionFilesTest, TheFirstMaterialWhoseUriHoldsTheMediaNameIsUsed) {
    dir_.WriteFile("disc/Sub/first.MXF");
    dir_.WriteFile("disc/Sub/second.MXF");
    WriteMediapro(
        "<Material uri=\"./Clip/C0002.MXF\" title=\"Other\"/>\n"
        "<Other uri=\"./Clip/C0001.MXF\" title=\"Not a material\"/>\n"
        "<Material uri=\"./Clip/XC0001.MXF\" title=\"First\"><Proxy uri=\"Sub/first.MXF\"/>"
        "</Material>\n"
        "<Material uri=\"./Clip/C0001.MXF\" title=\"Second\"><Proxy uri=\"Sub/second.MXF\"/>"
        "</Material>");
    const ProviderValue row = ListedRow();
    EXPECT_EQ(row.at("Name").get<std::string>(), "First");
    // A proxy is added after everything else, so the last path tells which Material was used.
    EXPECT_EQ(ExtraPathsOf(row).back(), dir_ / "disc/Sub/first.MXF");
}

TEST_F(DiscCompanionFilesTest, DiscRelativeUrisResolveBelowTheDiscRoot) {
    dir_.WriteFile("disc/Sub/C0001S01.MXF");
    // This file really exists beside the disc. Without it a climbing uri would add nothing merely
    // because its target is missing, and the cases below would prove nothing.
    dir_.WriteFile("outside.MXF");
    dir_.WriteFile("disc/Sub/a..b.MXF");
    // Leading dots and slashes are dropped and the rest is looked up below the disc, so
    // ".///Sub/C0001S01.MXF" and "Sub/C0001S01.MXF" name the same file. A name in other letter
    // case is found and given back as it is on disk. Two dots count as climbing only as a whole
    // path component, which is why "a..b.MXF" is accepted.
    const struct {
        const char* uri;
        std::string added;  // empty: nothing
    } cases[] = {
        {"./Sub/C0001S01.MXF", dir_ / "disc/Sub/C0001S01.MXF"},
        {"Sub/C0001S01.MXF", dir_ / "disc/Sub/C0001S01.MXF"},
        {"/Sub/C0001S01.MXF", dir_ / "disc/Sub/C0001S01.MXF"},
        {".///Sub/C0001S01.MXF", dir_ / "disc/Sub/C0001S01.MXF"},
        {"./sub/c0001s01.mxf", dir_ / "disc/Sub/C0001S01.MXF"},
        {"./Sub/a..b.MXF", dir_ / "disc/Sub/a..b.MXF"},
        {"./Sub/missing.MXF", ""},
        // A hostile index must not reach files outside the disc.
        {"../outside.MXF", ""},
        {"./../outside.MXF", ""},
        {"Sub/../../outside.MXF", ""},
        {"/..", ""},
        // Regression: a uri naming no entry made the disc root a companion,
        // so copying the item copied the whole disc.
        {"", ""},
        {".", ""},
        {"./", ""},
        {"/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        // Both elements add paths, so each uri has to pass the same rules in either place.
        for (const char* element : {"RelevantInfo", "Proxy"}) {
            SCOPED_TRACE(element);
            WriteMediapro("<Material uri=\"./Clip/C0001.MXF\"><" + std::string(element) +
                          " uri=\"" + c.uri + "\" type=\"MXF\"/></Material>");
            std::vector<std::string> expected = DiscFiles();
            if (!c.added.empty()) expected.push_back(c.added);
            EXPECT_EQ(ExtraPathsOf(Collect()), expected);
        }
    }
}

// The type is compared with its letter case, so "xml" brings no sidecar. The sidecar also goes by
// the named file: an entry of type XML that points at C0001.MXF does not bring C0001M01.XMP.
TEST_F(DiscCompanionFilesTest, AMetadataFileOfTypeXMLBringsItsXMPSidecar) {
    dir_.WriteFile("disc/Clip/C0001M01.XMP");
    const struct {
        const char* type;
        const char* uri;
        bool sidecar;
    } cases[] = {
        {"XML", "./Clip/C0001M01.XML", true},
        {"xml", "./Clip/C0001M01.XML", false},
        {"XML", "./Clip/C0001.MXF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.uri);
        WriteMediapro(std::string("<Material uri=\"./Clip/C0001.MXF\"><RelevantInfo uri=\"") +
                      c.uri + "\" type=\"" + c.type + "\"/></Material>");
        const std::vector<std::string> paths = ExtraPathsOf(Collect());
        // Where no sidecar is due, the last path is a different one. The disc's own files come
        // first in the list, so back() has something to return.
        EXPECT_EQ(paths.back() == dir_ / "disc/Clip/C0001M01.XMP", c.sidecar);
    }
}

// Regression: an element without a uri made the disc root a companion, so
// copying the item copied the whole disc.
TEST_F(DiscCompanionFilesTest, AnElementWithoutUriAddsNothing) {
    for (const char* element : {"Proxy", "RelevantInfo"}) {
        SCOPED_TRACE(element);
        WriteMediapro("<Material uri=\"./Clip/C0001.MXF\"><" + std::string(element) +
                      " type=\"PD-Proxy\"/></Material>");
        EXPECT_EQ(ExtraPathsOf(Collect()), DiscFiles());
    }
}

// One step at a time: the files in Planning, else the Planning folder, else Sony, else General,
// else nothing. A deeper level replaces the ones above it and is not added to them.
TEST_F(DiscCompanionFilesTest, TheGeneralFolderAsDeepAsItGoes) {
    const struct {
        const char* name;
        std::vector<std::string> dirs;
        std::vector<std::string> files;
        std::string added;  // in place of General; empty: nothing
    } cases[] = {
        {"an empty Planning folder", {"General/Sony/Planning"}, {}, "General/Sony/Planning"},
        {"Planning files", {}, {"General/Sony/Planning/P1.XML"}, "General/Sony/Planning/P1.XML"},
        {"General/Sony without Planning", {"General/Sony"}, {}, "General/Sony"},
        {"General alone", {}, {}, "General"},
        {"no General", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one disc. Without this the Planning folder of the first case would still
        // be there when the case without Planning runs.
        std::filesystem::remove_all(dir_ / "disc/General");
        // The case name steers the setup: only a name that begins with "no " leaves General out,
        // so rewording a name can change what its case tests.
        if (!std::string(c.name).starts_with("no ")) dir_.MakeDir("disc/General");
        for (const std::string& d : c.dirs) dir_.MakeDir("disc/" + d);
        for (const std::string& f : c.files) dir_.WriteFile("disc/" + f);
        // A Material without title or children is still needed: a clip that has none in the index
        // gets no companion files, not even those of the disc.
        WriteMediapro("<Material uri=\"./Clip/C0001.MXF\"/>");
        std::vector<std::string> expected = {dir_ / "disc/MEDIAPRO.XML", dir_ / "disc/DISCMETA.XML",
                                             dir_ / "disc/ALIAS.XML"};
        if (!c.added.empty()) expected.push_back(dir_ / ("disc/" + c.added));
        expected.push_back(dir_ / "disc/Sub");
        EXPECT_EQ(ExtraPathsOf(Collect()), expected);
    }
}

// The index decides everything on a classic disc. If it cannot be used, even files such as
// DISCMETA.XML are left out, but the row keeps its Name and Path from the media file.
TEST_F(DiscCompanionFilesTest, AnUnusableIndexLeavesTheClipWithoutCompanionFiles) {
    // Target of the external entity below. Were it read, its text would become the title and show
    // up in Name.
    dir_.WriteFile("secret.txt", "secret");
    // The nested entities grow tenfold at each step: a is 10 characters, b is 100, and g would be
    // 10,000,000 in a single title. The last case is a well-formed index with a matching Material,
    // padded with 5 * 1024 * 1024 = 5,242,880 spaces, so its size alone makes it unusable.
    const struct {
        const char* name;
        std::string mediapro;
    } cases[] = {
        {"not XML", "this is not XML"},
        {"cut short", "<MediaProfile><Contents><Material uri=\"./Clip/C0001.MXF\">"},
        {"an empty document element", "<MediaProfile/>"},
        {"no Contents",
         "<MediaProfile><Other><Material uri=\"./Clip/C0001.MXF\"/></Other>"
         "</MediaProfile>"},
        {"no Material for the clip", Mediapro("<Material uri=\"./Clip/C0002.MXF\"/>")},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE MediaProfile [<!ENTITY e SYSTEM \"file://" +
             (dir_ / "secret.txt") +
             "\">]><MediaProfile><Contents><Material uri=\"./Clip/C0001.MXF\" title=\"&e;\"/>"
             "</Contents></MediaProfile>"},
        {"an external DTD",
         "<?xml version=\"1.0\"?><!DOCTYPE MediaProfile SYSTEM \"http://127.0.0.1:9/x.dtd\">"
         "<MediaProfile/>"},
        {"a billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
         "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
         "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
         "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g "
         "\"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
         "]><MediaProfile><Contents><Material uri=\"./Clip/C0001.MXF\" title=\"&g;\"/>"
         "</Contents></MediaProfile>"},
        {"too large",
         Mediapro("<Material uri=\"./Clip/C0001.MXF\"/>" + std::string(5 * 1024 * 1024, ' '))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.WriteFile("disc/MEDIAPRO.XML", c.mediapro);
        const ProviderValue row = ListedRow();
        EXPECT_FALSE(row.contains("ExtraPath"));
        EXPECT_EQ(row.at("Name").get<std::string>(), "C0001");
        EXPECT_EQ(row.at("Path").get<std::string>(), dir_ / "disc/Clip/C0001.MXF");
    }
    // A missing index counts like an unusable one.
    std::filesystem::remove(dir_ / "disc/MEDIAPRO.XML");
    EXPECT_FALSE(ListedRow().contains("ExtraPath"));
}

// One listing reads the disc's files and its index once for all its clips:
// every clip must get what a collection of its own gives, and the next
// listing must see the disc as it is then.
TEST_F(DiscCompanionFilesTest, AListingSharesItsDiscReadingsAndTheNextReadsAfresh) {
    // The third clip never gets a Material, so one listing mixes clips with and without companion
    // files.
    const std::string second = vyrtest::AddClassicClip(dir_, "disc", "C0002");
    const std::string third = vyrtest::AddClassicClip(dir_, "disc", "C0003");
    dir_.WriteFile("disc/Edit/E0001E01.SMI");
    // The materials stand in the opposite order of the clips, so a match by position would swap
    // the titles.
    WriteMediapro(
        "<Material uri=\"./Clip/C0002.MXF\" title=\"Second\">"
        "<RelevantInfo uri=\"./Clip/C0002M01.XML\" type=\"XML\"/></Material>"
        "<Material uri=\"./Clip/C0001.MXF\" title=\"First\">"
        "<RelevantInfo uri=\"./Clip/C0001M01.XML\" type=\"XML\"/></Material>");
    const auto rows = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
    for (const std::string& clip : {clip_, second, third}) {
        SCOPED_TRACE(clip);
        ProviderValue alone;
        {
            Vyr::XDCAMUtils::DiscListingReadings readings;
            Vyr::XDCAMUtils::CollectDiscCompanionFiles(alone, disc_, clip, readings);
        }
        const ProviderValue& listed = rows.at(clip);
        // Presence is compared first, since the paths can only be read from rows that have them.
        EXPECT_EQ(listed.contains("ExtraPath"), alone.contains("ExtraPath"));
        if (alone.contains("ExtraPath")) {
            EXPECT_EQ(ExtraPathsOf(listed), ExtraPathsOf(alone));
        }
        // A row collected alone has a Name only if the index gave a title, while a listed row has
        // one from its media file anyway.
        if (alone.contains("Name")) {
            EXPECT_EQ(listed.at("Name"), alone.at("Name"));
        }
    }
    // Agreement alone would also hold if both ways were wrong, so the titles are checked by value
    // too.
    EXPECT_EQ(vyrtest::TextOf(rows.at(clip_), "Name"), "First");
    EXPECT_EQ(vyrtest::TextOf(rows.at(second), "Name"), "Second");
    EXPECT_FALSE(rows.at(third).contains("ExtraPath")) << "the index has no entry for it";

    // Changes both kinds of shared reading, the index and a folder's contents. The second clip
    // loses its Material, and with it its whole ExtraPath.
    WriteMediapro("<Material uri=\"./Clip/C0001.MXF\" title=\"Renamed\"/>");
    dir_.WriteFile("disc/Edit/E0002E01.SMI");
    const auto again = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
    EXPECT_EQ(vyrtest::TextOf(again.at(clip_), "Name"), "Renamed");
    EXPECT_FALSE(again.at(second).contains("ExtraPath"));
    const std::vector<std::string> paths = ExtraPathsOf(again.at(clip_));
    EXPECT_NE(std::find(paths.begin(), paths.end(), dir_ / "disc/Edit/E0002E01.SMI"), paths.end());
}

}  // namespace
