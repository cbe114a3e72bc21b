/*
 * Checks how paths on a card are split and resolved, and how the card's XML index and take lists
 * become records. The path tests pass plain strings through the functions and need no files. The
 * index and take tests write small XML files into a temporary folder, parse them by path and
 * compare the result with expected values built from that same folder. Most tests are tables whose
 * cases run through one loop, with a trace naming the case that failed. Paths and identifiers are
 * UTF-16 in the tested API, so the tests convert from and to UTF-8 at its edge.
 */
#include "providers/cards/xdcamex/ex_card_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "providers/cards/xdcamex/ex_card_root.h"
#include "providers/cards/xdcamex/ex_take_list.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::XDCAMEXUtils::ExClipRecord;
using vyrtest::TempDir;
namespace EX = Vyr::XDCAMEXUtils;

// The root runs up to and including the slash after the last folder named BPAV, in either letter
// case. In "/v/a/BPAV/copy/BPAV/CLPR/C1.MP4" the second BPAV therefore wins. The whole folder name
// has to match: BPAVX does not count, and such a path falls back to the folder holding the file. A
// path that ends in BPAV itself comes back unchanged, without a trailing slash, and a bare file
// name gives an empty root.
TEST(ExCardRootTest, CardRootOfPathsOnAndOffTheCard) {
    struct Case {
        const char* path;
        const char* root;
    };
    const Case cases[] = {
        {"/v/card/BPAV/CLPR/C1/C1.MP4", "/v/card/BPAV/"},
        {"/v/card/BPAV/MEDIAPRO.XML", "/v/card/BPAV/"},
        {"/v/card/BPAV", "/v/card/BPAV"},
        {"/v/a/BPAV/copy/BPAV/CLPR/C1.MP4", "/v/a/BPAV/copy/BPAV/"},
        {"/v/card/bpav/CLPR/C1/C1.MP4", "/v/card/bpav/"},
        {"/v/BPAVX/CLPR/C1.MP4", "/v/BPAVX/CLPR/"},
        {"/v/card/clip.MP4", "/v/card/"},
        {"clip.MP4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UTF16to8(EX::GetCardRoot(UTF8to16(c.path))), c.root);
    }
}

// The parent is the folder that holds the card's own folder, two levels above BPAV's contents and
// without a trailing slash: for "/v/cards/card1/BPAV/..." BPAV sits in card1, and card1 sits in
// "/v/cards". The result is empty when nothing is left above the card folder, as with
// "/card1/BPAV/...", and also when the path has no BPAV at all.
TEST(ExCardRootTest, ParentFolderOfTheCard) {
    struct Case {
        const char* path;
        const char* parent;
    };
    const Case cases[] = {
        {"/v/cards/card1/BPAV/CLPR/C1/C1.MP4", "/v/cards"},
        {"/v/card1/BPAV/CLPR/C1/C1.MP4", "/v"},
        {"/card1/BPAV/CLPR/C1/C1.MP4", ""},
        {"/BPAV/CLPR/C1/C1.MP4", ""},
        {"card1/BPAV/CLPR/C1.MP4", ""},
        {"/v/card1/CLPR/C1/C1.MP4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UTF16to8(EX::GetCardParentFolder(UTF8to16(c.path))), c.parent);
    }
}

// A uri loses its leading "./" or ".\" and its backslashes become slashes. A segment that is
// exactly ".." empties the result, even in "./CLPR/..", which would not leave the card. Two dots
// inside a name, as in "clip..name.MP4", are allowed.
TEST(ExCardRootTest, CardUrisStayBelowTheCardRoot) {
    struct Case {
        const char* uri;
        const char* relative;
    };
    const Case cases[] = {
        {"./CLPR/C1/C1.MP4", "CLPR/C1/C1.MP4"},
        {".\\CLPR\\C1\\C1.SMI", "CLPR/C1/C1.SMI"},
        {"./clip..name.MP4", "clip..name.MP4"},
        {"", ""},
        {".", ""},
        {"./", ""},
        {"./../secret", ""},
        {"./CLPR/../../../etc/passwd", ""},
        {".\\CLPR\\..\\..\\x", ""},
        {"./CLPR/..", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(UTF16to8(EX::CardRelativePath(UTF8to16(c.uri))), c.relative);
        // An empty relative path has to resolve to an empty string and not to the bare card root,
        // otherwise a rejected uri would look like a path to the card folder.
        const std::string resolved = *c.relative ? std::string("/card/BPAV/") + c.relative : "";
        EXPECT_EQ(UTF16to8(EX::ResolveCardUri(u"/card/BPAV/", UTF8to16(c.uri))), resolved);
    }
    // The explicit length of 5 keeps the embedded NUL and the "b" after it in the string. Without
    // it the constructor would stop at the NUL and the test would only pass the valid uri "./a".
    EXPECT_EQ(EX::CardRelativePath(UTF16String(u"./a\0b", 5)), u"");
}

// GoogleTest builds a new fixture object for each test, so records and files do not carry over
// between tests.
class ExCardIndexTest : public vyrtest::PlatformTest {
  protected:
    // Starts from an empty vector because ParseMediaPro appends; the sizes the tests check
    // therefore count only what this one index added.
    std::vector<ExClipRecord> Parse(const std::string& indexPath) {
        std::vector<ExClipRecord> records;
        EX::ParseMediaPro(UTF8to16(indexPath), records);
        return records;
    }
    std::string Path(const std::string& relative) { return dir_ / relative; }

    // Members are constructed in order of declaration and destroyed in reverse, so the XML session
    // is set up before the folder and outlives it.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(ExCardIndexTest, ReadsClipTakeAndOtherMaterials) {
    // The sidecar has to exist before parsing, since its path is filled in only when the file is
    // found on disk. C2 gets none, which is what the check on the second record relies on.
    dir_.WriteFile("card/BPAV/CLPR/C1/C1M01.XMP", "<x/>");
    const std::string index = vyrtest::WriteExCardIndex(
        dir_, "card",
        {vyrtest::ExClipMaterial("C1", "U1", "450"), vyrtest::ExClipMaterial("C2", "U2"),
         vyrtest::ExTakeMaterial("T1", "TU1", {"U1", "U2"}),
         R"(<Material uri="./GENERAL/notes.txt" umid="G1"><Component uri="./x.MP4"/></Material>)"});
    const std::vector<ExClipRecord> records = Parse(index);
    ASSERT_EQ(records.size(), 4u);

    // Comparing the whole record also proves that fields not set here, such as componentUmids,
    // keep their defaults for a clip.
    ExClipRecord c1;
    c1.umid = u"U1";
    c1.kind = EX::kExClipRecord;
    c1.componentPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1.MP4"));
    c1.relevantInfoPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1M01.XML"));
    c1.bimPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1R01.BIM"));
    c1.ppnPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1I01.PPN"));
    c1.materialPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1.SMI"));
    c1.xmpPath = UTF8to16(Path("card/BPAV/CLPR/C1/C1M01.XMP"));
    c1.duration = 450;
    c1.mediaProPath = UTF8to16(index);
    EXPECT_EQ(records[0], c1);
    EXPECT_EQ(records[1].xmpPath, u"") << "no sidecar on disk";

    // In a take, Component elements are references to clips: their umids are collected in document
    // order, and no component path is set.
    EXPECT_EQ(records[2].kind, EX::kExTakeRecord);
    EXPECT_EQ(records[2].umid, u"TU1");
    EXPECT_EQ(UTF16to8(records[2].materialPath), Path("card/BPAV/TAKR/T1/T1.SMI"));
    EXPECT_EQ(UTF16to8(records[2].relevantInfoPath), Path("card/BPAV/TAKR/T1/T1M01.XML"));
    EXPECT_EQ(records[2].componentUmids, (std::vector<UTF16String>{u"U1", u"U2"}));
    EXPECT_EQ(records[2].componentPath, u"");

    // The kind is left at its default, so this comparison also pins that a new record starts out
    // as neither clip nor take. The Component inside this material must leave componentPath empty.
    ExClipRecord other;
    other.umid = u"G1";
    other.materialPath = UTF8to16(Path("card/BPAV/GENERAL/notes.txt"));
    other.mediaProPath = UTF8to16(index);
    EXPECT_EQ(records[3], other) << "neither clip nor take: kind 2, nothing else read";
}

// Each row pairs one Material element with the full record expected from it, so a field filled by
// mistake fails the row as well as one left out.
TEST_F(ExCardIndexTest, MaterialDetailsTable) {
    // Paths are relative to card/BPAV/; empty for none.
    struct Expected {
        // The rows initialise these members by position, so their order must not change. In {kind,
        // "CLPR/C1/C1.SMI", "", "", "b"} the last value lands in bimPath, and the members after it
        // keep their defaults.
        int kind;
        const char* materialPath;
        const char* componentPath = "";
        const char* relevantInfoPath = "";
        const char* bimPath = "";
        const char* ppnPath = "";
        const char* xmpPath = "";
        uint32_t duration = 0;
    };
    struct Case {
        const char* name;
        const char* material;
        const char* sidecar;  // written below card/BPAV/ when not null
        Expected expected;
    };
    // RelevantInfo types are matched exactly: "bim" and "xml" are skipped while "BiM" and "PPN"
    // count. The sidecar search is looser. For C1.mp4 it looks for C1M01.XMP without regard to
    // letter case and reports the spelling on disk, such as C1m01.xmp. It depends on the
    // component's extension, so C1.MXF gets no sidecar even though the file is there.
    const Case cases[] = {
        {"backslash uris make a clip record",
         R"(<Material uri=".\CLPR\C1\C1.SMI" umid="U"><Component uri=".\CLPR\C1\C1.MP4" dur="7"/></Material>)",
         nullptr,
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "CLPR/C1/C1.MP4", "", "", "", "", 7}},
        {"RelevantInfo types in other letter case are ignored",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><RelevantInfo uri="./a" type="bim"/><RelevantInfo uri="./b" type="xml"/><RelevantInfo uri="./c" type="PPN"/></Material>)",
         nullptr,
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "", "", "", "c"}},
        {"a later RelevantInfo of a type overwrites an earlier one",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><RelevantInfo uri="./a" type="BiM"/><RelevantInfo uri="./b" type="BiM"/></Material>)",
         nullptr,
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "", "", "b"}},
        {"a lower-case .mp4 component still gets its sidecar",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><Component uri="./CLPR/C1/C1.mp4"/></Material>)",
         "CLPR/C1/C1M01.XMP",
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "CLPR/C1/C1.mp4", "", "", "", "CLPR/C1/C1M01.XMP"}},
        {"a sidecar named in another letter case answers its name on disk",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><Component uri="./CLPR/C1/C1.MP4"/></Material>)",
         "CLPR/C1/C1m01.xmp",
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "CLPR/C1/C1.MP4", "", "", "", "CLPR/C1/C1m01.xmp"}},
        {"a component of another extension gets no sidecar; a dur that is no number is 0",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><Component uri="./CLPR/C1/C1.MXF" dur="x"/></Material>)",
         "CLPR/C1/C1M01.XMP",
         {EX::kExClipRecord, "CLPR/C1/C1.SMI", "CLPR/C1/C1.MXF"}},
        {"regression: a uri leading out of the card resolves to nothing",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><Component uri="./../../../etc/passwd"/><RelevantInfo uri="./CLPR/../../x" type="XML"/></Material>)",
         nullptr,
         {EX::kExClipRecord, "CLPR/C1/C1.SMI"}},
        {"regression: a uri of only its lead names no file",
         R"(<Material uri="./CLPR/C1/C1.SMI" umid="U"><Component uri="./"/><RelevantInfo uri="." type="XML"/></Material>)",
         nullptr,
         {EX::kExClipRecord, "CLPR/C1/C1.SMI"}},
        {"a Material without uri is neither clip nor take",
         R"(<Material umid="U"><Component uri="./CLPR/C1/C1.MP4"/></Material>)",
         nullptr,
         {EX::kExOtherRecord, ""}},
        {"a take without RelevantInfo or Component",
         R"(<Material uri="./TAKR/T1/T1.SMI" umid="U"/>)",
         nullptr,
         {EX::kExTakeRecord, "TAKR/T1/T1.SMI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps sidecars apart. In a shared one, the C1M01.XMP of one
        // row would still lie there when the next row expects C1m01.xmp to be found.
        TempDir dir;
        const std::string index =
            dir.WriteFile("card/BPAV/MEDIAPRO.XML", vyrtest::ExMediaProXML({c.material}));
        if (c.sidecar) dir.WriteFile(std::string("card/BPAV/") + c.sidecar, "x");
        // An empty entry stays empty instead of turning into the path of the BPAV folder, which
        // would never match a field the parser left unset.
        auto onCard = [&](const char* relative) {
            return *relative ? UTF8to16(dir / "card/BPAV/" + relative) : UTF16String();
        };
        ExClipRecord expected;
        expected.umid = u"U";
        expected.kind = c.expected.kind;
        expected.materialPath = onCard(c.expected.materialPath);
        expected.componentPath = onCard(c.expected.componentPath);
        expected.relevantInfoPath = onCard(c.expected.relevantInfoPath);
        expected.bimPath = onCard(c.expected.bimPath);
        expected.ppnPath = onCard(c.expected.ppnPath);
        expected.xmpPath = onCard(c.expected.xmpPath);
        expected.duration = c.expected.duration;
        expected.mediaProPath = UTF8to16(index);
        const std::vector<ExClipRecord> records = Parse(index);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0], expected);
    }
}

// Only the direct children of the first Contents are Materials, and only a
// Material's own children are its files, however the elements nest or close.
TEST_F(ExCardIndexTest, OnlyTheFirstContentsAndDirectChildrenCount) {
    // Six Material elements, of which three count: X0 lies outside Contents, X1 is nested in
    // Group, and X2 is in a second Contents. T closes itself, so the elements after it must not be
    // taken for its children.
    const std::string index = dir_.WriteFile(
        "card/BPAV/MEDIAPRO.XML",
        "<MediaProfile><Other><Material uri=\"./CLPR/X/X.SMI\" umid=\"X0\"/></Other>"
        "<Contents>"
        "<Material uri=\"./TAKR/T1/T1.SMI\" umid=\"T\"/>"
        "<Group><Material uri=\"./CLPR/X/X.SMI\" umid=\"X1\"/></Group>"
        "<Material uri=\"./CLPR/C1/C1.SMI\" umid=\"C\"><Note><Component uri=\"./n.MP4\"/>"
        "</Note><Component uri=\"./CLPR/C1/C1.MP4\" dur=\"5\"><Component uri=\"./d.MP4\"/>"
        "</Component><Component uri=\"./CLPR/C1/second.MP4\" dur=\"9\"/></Material>"
        "<Material uri=\"./TAKR/T2/T2.SMI\" umid=\"T2\"><RelevantInfo uri=\"./TAKR/T2/a\"/>"
        "<RelevantInfo uri=\"./TAKR/T2/b\"/><Component umid=\"C\"/><Component/></Material>"
        "</Contents>"
        "<Contents><Material uri=\"./CLPR/X/X.SMI\" umid=\"X2\"/></Contents></MediaProfile>");
    const std::vector<ExClipRecord> records = Parse(index);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].umid, u"T");
    EXPECT_EQ(records[0].kind, EX::kExTakeRecord);
    EXPECT_EQ(records[1].umid, u"C");
    // The first direct Component decides both path and duration. The n.MP4 inside Note, the d.MP4
    // nested in that Component and the later second.MP4 with dur 9 are all passed over.
    EXPECT_EQ(UTF16to8(records[1].componentPath), Path("card/BPAV/CLPR/C1/C1.MP4"));
    EXPECT_EQ(records[1].duration, 5u);
    EXPECT_EQ(records[2].umid, u"T2");
    // For a take the first RelevantInfo wins and needs no type, unlike a clip, where a later one
    // of the same type overwrites. A Component without umid still adds an empty entry, so the list
    // keeps one entry for each reference.
    EXPECT_EQ(UTF16to8(records[2].relevantInfoPath), Path("card/BPAV/TAKR/T2/a"));
    EXPECT_EQ(records[2].componentUmids, (std::vector<UTF16String>{u"C", u""}));
}

// The kind has to come from the uri within the card. Searching the resolved path would find TAKR
// in ".../TAKR/card/BPAV/CLPR/C1/C1.SMI" and turn this clip into a take.
TEST_F(ExCardIndexTest, RegressionAFolderAboveTheCardNamedLikeACardFolderDecidesNothing) {
    const std::string index =
        vyrtest::WriteExCardIndex(dir_, "TAKR/card", {vyrtest::ExClipMaterial("C1", "U1")});
    const std::vector<ExClipRecord> records = Parse(index);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, EX::kExClipRecord);
}

TEST_F(ExCardIndexTest, UnreadableAndHostileIndexesAddNothing) {
    const std::string material = vyrtest::ExClipMaterial("C1", "U1");
    struct Case {
        const char* name;
        std::string text;
    };
    // An index is taken whole or not at all. Several rows contain a well-formed material that
    // would give a record on its own, so an empty result shows that the document was refused. In
    // the entity row each level repeats the one before ten times: a is 10 characters, b 100, c
    // 1,000 and d 10,000. The last row repeats a valid material 40,000 times, which leaves its
    // size as the only reason to refuse it.
    const Case cases[] = {
        {"not XML", "MEDIAPRO"},
        {"cut short", vyrtest::ExMediaProXML({material}).substr(0, 200)},
        {"no Contents", "<MediaProfile><Properties/></MediaProfile>"},
        {"an empty document element", "<MediaProfile/>"},
        {"Contents not below the document element",
         "<MediaProfile><Other><Contents>" + material + "</Contents></Other></MediaProfile>"},
        {"entity expansion",
         "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><MediaProfile><Contents>"
         "<Material uri=\"./CLPR/&d;\" umid=\"&d;\"/></Contents></MediaProfile>"},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<MediaProfile><Contents><Material umid=\"a\">&x;</Material></Contents>"
         "</MediaProfile>"},
        {"an external DTD",
         "<?xml version=\"1.0\"?><!DOCTYPE m SYSTEM \"http://example.invalid/m.dtd\">"
         "<MediaProfile><Contents>" +
             material + "</Contents></MediaProfile>"},
        {"larger than a card index can be",
         vyrtest::ExMediaProXML(std::vector<std::string>(40000, material))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Parse(dir_.WriteFile("card/BPAV/MEDIAPRO.XML", c.text)).empty());
    }
    // A path with no file and a path that is a folder must both end in an empty result, without an
    // exception reaching the caller.
    EXPECT_TRUE(Parse(Path("missing/BPAV/MEDIAPRO.XML")).empty());
    EXPECT_TRUE(Parse(dir_.MakeDir("folder/BPAV/MEDIAPRO.XML")).empty());
}

TEST_F(ExCardIndexTest, AppendsToWhatTheRecordsHold) {
    const std::string index =
        vyrtest::WriteExCardIndex(dir_, "card", {vyrtest::ExClipMaterial("C1", "U1")});
    // Calls the parser directly, because the Parse helper would hide the existing content. The one
    // default record must stay in front, unchanged, with the new clip after it.
    std::vector<ExClipRecord> records(1);
    EX::ParseMediaPro(UTF8to16(index), records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], ExClipRecord());
    EXPECT_EQ(records[1].umid, u"U1");
}

// Has no parse helper like the index fixture, since these tests choose the starting values of both
// output arguments themselves.
class ExTakeListTest : public vyrtest::PlatformTest {
  protected:
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(ExTakeListTest, ReadsIdentifiersAndCompleteness) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<UTF16String> identifiers;
        bool complete;
    };
    // An identifier is the part of src after its last colon, so "a:b:c:ID" gives "ID", and a src
    // without a colon is used whole. A missing src still adds an empty identifier. One counted ref
    // with a missing or empty clipEnd makes the list incomplete. The refs N, P and Q have no
    // clipEnd, so counting any of them would flip the result to false. A document that cannot be
    // read, or has no matching refs, gives no identifiers and counts as complete.
    const Case cases[] = {
        {"every ref ends", vyrtest::ExTakeSmil({{"U1"}, {"U2"}}), {u"U1", u"U2"}, true},
        {"the last ref has no clipEnd",
         vyrtest::ExTakeSmil({{"U1"}, {"U2", nullptr}}),
         {u"U1", u"U2"},
         false},
        {"an empty clipEnd", vyrtest::ExTakeSmil({{"U1", ""}}), {u"U1"}, false},
        {"src with several colons",
         "<smil><body><par><ref src=\"a:b:c:ID\" clipEnd=\"1\"/></par></body></smil>",
         {u"ID"},
         true},
        {"src without a colon",
         "<smil><body><par><ref src=\"ID\" clipEnd=\"1\"/></par></body></smil>",
         {u"ID"},
         true},
        {"a ref without src",
         "<smil><body><par><ref clipEnd=\"1\"/><ref src=\"x:B\"/></par></body></smil>",
         {u"", u"B"},
         false},
        {"other elements between refs are passed over",
         "<smil><body><par><ref src=\"x:A\" clipEnd=\"1\"/><img src=\"x:I\"/>"
         "<ref src=\"x:B\" clipEnd=\"1\"/></par></body></smil>",
         {u"A", u"B"},
         true},
        {"the document element in capitals",
         "<SMIL><body><par><ref src=\"x:A\"/></par></body></SMIL>",
         {},
         true},
        {"only the direct refs of the first body's first par",
         "<smil><body><par><ref src=\"x:A\" clipEnd=\"1\"/><g><ref src=\"x:N\"/></g></par>"
         "<par><ref src=\"x:P\"/></par></body><body><par><ref src=\"x:Q\"/></par></body></smil>",
         {u"A"},
         true},
        {"an empty document element", "<smil/>", {}, true},
        {"cut short after a ref",
         "<smil><body><par><ref src=\"x:A\" clipEnd=\"1\"/><ref src=\"x:B\"/>",
         {},
         true},
        {"no body", "<smil><par><ref src=\"x:A\"/></par></smil>", {}, true},
        {"no par", "<smil><body><ref src=\"x:A\"/></body></smil>", {}, true},
        {"not XML", "smil", {}, true},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE smil [<!ENTITY x SYSTEM \"/etc/hostname\">]>"
         "<smil><body><par><ref src=\"&x;\"/></par></body></smil>",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UTF16String> identifiers;
        // Starts as false so that a row expecting true passes only if the parser writes the value,
        // including when it finds nothing to read.
        bool complete = false;
        EX::ParseTakeSmil(UTF8to16(dir_.WriteFile("T1.SMI", c.text)), identifiers, complete);
        EXPECT_EQ(identifiers, c.identifiers);
        EXPECT_EQ(complete, c.complete);
    }
}

// With no file to read, the parser sets the flag to true but leaves the identifiers as they were.
// A caller that reuses a vector will still find its earlier entries there.
TEST_F(ExTakeListTest, AMissingListLeavesItComplete) {
    std::vector<UTF16String> identifiers = {u"kept"};
    bool complete = false;
    EX::ParseTakeSmil(UTF8to16(dir_ / "missing.SMI"), identifiers, complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(identifiers, std::vector<UTF16String>{u"kept"});
}

}  // namespace
