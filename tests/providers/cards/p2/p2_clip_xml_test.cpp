/*
 * Checks the reading of a single P2 clip XML and the path rules that lead from it to the clip's
 * media. The reading tests write a document to a temporary file and compare the fields filled in
 * by ReadClipXML, or its refusal. The path tests go from the XML file to its CONTENTS folder and
 * from there to an essence file, and one lists the clip XML files of a whole card. The reader
 * looks at one document at a time, so links to other clips are compared as names and IDs and are
 * not followed.
 */
#include "providers/cards/p2/p2_clip_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/p2_card_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::P2Utils::GetClipEssencePath;
using Vyr::P2Utils::P2ClipInfo;
using Vyr::P2Utils::ReadClipXML;
using vyrtest::P2Clip;
using vyrtest::TempDir;

class P2ClipXMLTest : public ::testing::Test {
  protected:
    // Writes the text under the same file name each time, so a loop reads its latest document. The
    // fields go into the caller's `info`; the tests pass a new one for each document, so no value
    // can be left from the one before.
    bool Read(const std::string& xml, P2ClipInfo& info) {
        return ReadClipXML(UTF8to16(dir_.WriteFile("clip.XML", xml)), info);
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(P2ClipXMLTest, ReadsEveryField) {
    P2Clip clip;
    clip.name = "0001AB";
    clip.globalClipID = "CLIP-B";
    clip.globalShotID = "SHOT-1";
    clip.duration = 300;
    clip.editUnit = "1001/30000";
    clip.dropFrameFlag = "true";
    // Top and Previous are the same clip because this is the second clip of its recording: 0001AA,
    // then 0001AB, then 0001AC.
    clip.top = {"0001AA", "CLIP-A"};
    clip.previous = {"0001AA", "CLIP-A"};
    clip.next = {"0001AC", "CLIP-C"};
    P2ClipInfo info;
    ASSERT_TRUE(Read(vyrtest::P2ClipXML(clip), info));
    EXPECT_EQ(info.clipName, u"0001AB");
    EXPECT_EQ(info.globalClipID, u"CLIP-B");
    EXPECT_EQ(info.globalShotID, u"SHOT-1");
    EXPECT_EQ(info.editUnit, u"1001/30000");
    EXPECT_EQ(info.duration, 300u);
    EXPECT_TRUE(info.dropFrameFlag);
    EXPECT_EQ(info.topGlobalClipID, u"CLIP-A");
    EXPECT_EQ(info.previousGlobalClipID, u"CLIP-A");
    EXPECT_EQ(info.previousClipName, u"0001AA");
    EXPECT_EQ(info.nextGlobalClipID, u"CLIP-C");
    EXPECT_EQ(info.nextClipName, u"0001AC");
    // Stays 0 although a previous clip is named: reading this one document does not work out where
    // the clip lies in its shot.
    EXPECT_EQ(info.offsetInShot, 0u);
}

TEST_F(P2ClipXMLTest, WithoutRelationOnlyTheClipFields) {
    P2Clip clip;
    clip.name = "0001AB";
    clip.globalClipID = "CLIP-B";
    clip.duration = 12;
    // Leaving out the relation is no error. The read succeeds, and the shot and link fields stay
    // empty.
    clip.relation = false;
    P2ClipInfo info;
    ASSERT_TRUE(Read(vyrtest::P2ClipXML(clip), info));
    EXPECT_EQ(info.duration, 12u);
    EXPECT_EQ(info.globalShotID, u"");
    EXPECT_EQ(info.topGlobalClipID, u"");
    EXPECT_EQ(info.nextGlobalClipID, u"");
    EXPECT_EQ(info.previousGlobalClipID, u"");
    EXPECT_EQ(info.offsetInShot, 0u);
}

// The text is compared exactly, letter case included. Another or an empty text gives false and
// does not make the read fail.
TEST_F(P2ClipXMLTest, DropFrameFlagIsExactlyTrue) {
    const struct {
        const char* text;
        bool flag;
    } cases[] = {{"true", true}, {"TRUE", false}, {"1", false}, {"false", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        P2Clip clip;
        clip.name = "0001AB";
        clip.dropFrameFlag = c.text;
        P2ClipInfo info;
        ASSERT_TRUE(Read(vyrtest::P2ClipXML(clip), info));
        EXPECT_EQ(info.dropFrameFlag, c.flag);
    }
}

TEST_F(P2ClipXMLTest, DocumentsThatAreNoClip) {
    // ClipContent has to be a direct child of P2Main. The two external rows are refused as
    // documents, so neither the content of the named file nor a fetched DTD gets into a field.
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"ClipContent deeper down", "<P2Main><Wrap><ClipContent/></Wrap></P2Main>"},
        {"not well-formed", "<P2Main><ClipContent><ClipName>x</ClipContent>"},
        {"empty file", ""},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE P2Main [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<P2Main><ClipContent><ClipName>&x;</ClipName></ClipContent></P2Main>"},
        {"external DTD",
         "<?xml version=\"1.0\"?><!DOCTYPE P2Main SYSTEM \"http://example.invalid/p2.dtd\">"
         "<P2Main><ClipContent/></P2Main>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P2ClipInfo info;
        EXPECT_FALSE(Read(c.xml, info));
        // A refused document must not leave part of its text behind, such as the "x" read before
        // the mismatched end tag.
        EXPECT_EQ(info.clipName, u"");
    }
    P2ClipInfo info;
    EXPECT_FALSE(ReadClipXML(UTF8to16(dir_ / "missing.XML"), info));
}

TEST_F(P2ClipXMLTest, EssencePathCandidates) {
    // The candidates are tried in the order VIDEO, AUDIO, AVCLIP, and the audio name is the clip
    // name followed by 00. In the "none" row 0001AB01 has the wrong ending and 0001AC is another
    // clip, so the answer is empty.
    const struct {
        const char* name;
        std::vector<std::string> files;  // below CONTENTS
        std::string expected;            // below CONTENTS, empty for none
    } cases[] = {
        {"video first",
         {"VIDEO/0001AB.MXF", "AUDIO/0001AB00.MXF", "AVCLIP/0001AB.MXF"},
         "VIDEO/0001AB.MXF"},
        {"audio-only clip", {"AUDIO/0001AB00.MXF", "AVCLIP/0001AB.MXF"}, "AUDIO/0001AB00.MXF"},
        {"combined essence", {"AVCLIP/0001AB.MXF"}, "AVCLIP/0001AB.MXF"},
        {"none", {"AUDIO/0001AB01.MXF", "VIDEO/0001AC.MXF"}, ""},
        {"folder in another letter case answers the name on disk",
         {"Video/0001AB.MXF"},
         "Video/0001AB.MXF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The parent folder is named CLIPS on purpose: a search for the first "CLIP" in the path
        // would cut it there and look for the media in the wrong place.
        const std::string xml = dir.WriteFile("CLIPS/CONTENTS/CLIP/0001AB.XML", "<P2Main/>");
        for (const std::string& file : c.files) dir.WriteFile("CLIPS/CONTENTS/" + file);
        // An empty expectation has to stay empty; joined to the folder it would become the path of
        // CONTENTS itself.
        const std::string expected =
            c.expected.empty() ? "" : dir / ("CLIPS/CONTENTS/" + c.expected);
        EXPECT_EQ(GetClipEssencePath(UTF8to16(xml)), UTF8to16(expected));
    }
}

TEST_F(P2ClipXMLTest, ContentsFolderIsBeforeTheLastCLIP) {
    // "CLIP" also occurs in the volume name CLIPS, so the cut belongs before the last one. The
    // letter case of the path is kept, and a path without such a folder answers the folder of the
    // file.
    EXPECT_EQ(Vyr::P2Utils::GetClipContentsFolder(u"/Volumes/CLIPS/CONTENTS/CLIP/0001AB.XML"),
              u"/Volumes/CLIPS/CONTENTS/");
    EXPECT_EQ(Vyr::P2Utils::GetClipContentsFolder(u"/Volumes/card/Contents/Clip/0001AB.XML"),
              u"/Volumes/card/Contents/");
    EXPECT_EQ(Vyr::P2Utils::GetClipContentsFolder(u"/elsewhere/0001AB.XML"), u"/elsewhere/");
}

TEST_F(P2ClipXMLTest, ListsVisibleClipXMLFilesOfTheCard) {
    dir_.WriteFile("card/CONTENTS/CLIP/0001AB.XML");
    dir_.WriteFile("card/CONTENTS/CLIP/0001AA.XML");
    // A name that begins with a dot is hidden and has to be left out although it ends in .XML. The
    // folder SUB.XML below has the right ending but is no file.
    dir_.WriteFile("card/CONTENTS/CLIP/._0001AA.XML");
    dir_.WriteFile("card/CONTENTS/CLIP/notes.txt");
    dir_.MakeDir("card/CONTENTS/CLIP/SUB.XML");
    // The entry that is already there shows that the list is added to and not cleared first.
    std::vector<UTF16String> files = {u"kept"};
    Vyr::P2Utils::ListClipXMLFiles(UTF8to16(dir_ / "card"), files);
    // The result is in order of name: 0001AA comes before 0001AB although it was written later.
    EXPECT_EQ(files,
              (std::vector<UTF16String>{u"kept", UTF8to16(dir_ / "card/CONTENTS/CLIP/0001AA.XML"),
                                        UTF8to16(dir_ / "card/CONTENTS/CLIP/0001AB.XML")}));

    // A card without a CLIP folder gives an empty list and no error.
    dir_.MakeDir("plain/CONTENTS");
    std::vector<UTF16String> none;
    Vyr::P2Utils::ListClipXMLFiles(UTF8to16(dir_ / "plain"), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
