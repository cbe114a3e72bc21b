// Every card-XML reader, as its provider drives it, against the same hostile
// files: each must give the answer it gives for a file it cannot read (or,
// for long sibling runs, the answer it gives for the plain file), without
// overflowing the stack, spending time quadratic in the file or memory far
// beyond it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/xml_dom_utils.h"
#include "providers/cards/p2/p2_card_check.h"
#include "providers/cards/p2/p2_clip_xml.h"
#include "providers/cards/xdcam/disc_companion_files.h"
#include "providers/cards/xdcam/proav_companion_files.h"
#include "providers/cards/xdcamex/ex_card_index.h"
#include "providers/cards/xdcamex/ex_take_list.h"
#include "tests/support/content_rows.h"
#include "tests/support/hostile_xml.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using vyrtest::TempDir;

// One reader: its document, with `before` among the siblings ahead of the
// first element it looks for and `after` as the document element's last
// content; and a run that writes `xml` where the reader looks and tells
// what the reader made of it.
struct CardReader {
    const char* name;
    // Whatever lands in `after` follows the wanted element, so a refusal there shows that the
    // whole document is turned down, even though the answer had already gone by.
    std::function<std::string(const std::string& before, const std::string& after)> document;
    // Reduces the reader's result to one string, so that a single comparison serves readers with
    // quite different outputs.
    std::function<std::string(const TempDir& dir, const std::string& xml)> run;
    // Has to differ from `refused`, or no case could tell reading from refusing.
    std::string found;    // for the plain document
    std::string refused;  // for a file that does not parse
};

// The clip names itself as Top and as Next, a chain that loops, so the card
// check fails exactly when it reads the links.
std::string P2Document(const std::string& before, const std::string& after) {
    return "<P2Main>" + before +
           "<ClipContent><ClipName>0001AB</ClipName><GlobalClipID>G1</GlobalClipID>"
           "<Relation><Connection><Top><ClipName>0001AB</ClipName><GlobalClipID>G1</GlobalClipID>"
           "</Top><Next><ClipName>0001AB</ClipName><GlobalClipID>G1</GlobalClipID></Next>"
           "</Connection></Relation></ClipContent>" +
           after + "</P2Main>";
}

// Returns the path of the clip's XML. The card check has no use for it, as it finds the file
// through the card's folder.
std::string WriteP2Clip(const TempDir& dir, const std::string& xml) {
    vyrtest::MakeP2Card(dir, "card");
    // The media file carries the clip's name, 0001AB, like the XML beside it.
    dir.WriteFile("card/CONTENTS/VIDEO/0001AB.MXF", "x");
    return dir.WriteFile("card/CONTENTS/CLIP/0001AB.XML", xml);
}

std::vector<CardReader> Readers() {
    return {
        {"P2 card check", P2Document,
         [](const TempDir& dir, const std::string& xml) {
             WriteP2Clip(dir, xml);
             const UTF16String card = UTF8to16(dir / "card");
             Vyr::DirectoryContents contents(card);
             // Filled by the check but not compared; only the return value makes the answer.
             bool foreign = false;
             // The answers look reversed but are not: reading the links exposes the loop and gives
             // "no card", while an XML that cannot be parsed leaves the card accepted. The
             // callback returns false, so the check is not cancelled.
             return std::string(
                 Vyr::P2Utils::CheckP2Card(card, foreign, contents, [] { return false; })
                     ? "card"
                     : "no card");
         },
         "no card", "card"},
        {"P2 clip XML", P2Document,
         [](const TempDir& dir, const std::string& xml) {
             // A false return gives "unread", so a clip name left behind by a failed read cannot
             // pass for an answer.
             Vyr::P2Utils::P2ClipInfo info;
             if (!Vyr::P2Utils::ReadClipXML(UTF8to16(WriteP2Clip(dir, xml)), info))
                 return std::string("unread");
             return UTF16to8(info.clipName);
         },
         "0001AB", "unread"},
        {"XDCAM disc index",
         [](const std::string& before, const std::string& after) {
             // The title is what the run looks for: it appears as the row's Name only when the
             // index was read.
             return "<MediaProfile>" + before +
                    "<Contents><Material uri=\"./Clip/C0001.MXF\" title=\"Found\"/></Contents>" +
                    after + "</MediaProfile>";
         },
         [](const TempDir& dir, const std::string& xml) {
             const std::string disc = vyrtest::MakeClassicDisc(dir, "disc");
             const std::string clip = vyrtest::AddClassicClip(dir, "disc", "C0001");
             // Written after the disc and its clip are in place, so that this text is the index
             // the reader meets.
             dir.WriteFile("disc/MEDIAPRO.XML", xml);
             Vyr::ProviderValue row;
             {
                 // The inner block destroys `readings` before the row is looked at, so the answer
                 // reflects the row as it stands after that destructor has run.
                 Vyr::XDCAMUtils::DiscListingReadings readings;
                 Vyr::XDCAMUtils::CollectDiscCompanionFiles(row, disc, clip, readings);
             }
             return vyrtest::TextOf(row, "Name");
         },
         "Found", "<absent>"},
        {"XDCAM PROAV index",
         [](const std::string& before, const std::string& after) {
             return "<indexFile>" + before +
                    "<clipTable><clip clipId=\"C0001\" file=\"C0001V01.MXF\"/></clipTable>" +
                    after + "</indexFile>";
         },
         [](const TempDir& dir, const std::string& xml) {
             const std::string disc = vyrtest::MakeProavDisc(dir, "disc");
             const std::string clip = vyrtest::AddProavClip(dir, "disc", "C0001");
             dir.WriteFile("disc/PROAV/INDEX.XML", xml);
             Vyr::ProviderValue row;
             {
                 Vyr::XDCAMUtils::DiscListingReadings readings;
                 Vyr::XDCAMUtils::CollectProavCompanionFiles(row, disc, clip, readings);
             }
             const std::vector<std::string> paths = vyrtest::ExtraPathsOf(row);
             // The index gives only the bare file name C0001V01.MXF; the reader has to place it in
             // the clip's folder for this path to be listed.
             const std::string media = dir / "disc/PROAV/CLPR/C0001/C0001V01.MXF";
             return std::string(std::count(paths.begin(), paths.end(), media) ? "listed"
                                                                              : "not listed");
         },
         "listed", "not listed"},
        {"XDCAM EX card index",
         [](const std::string& before, const std::string& after) {
             return "<MediaProfile>" + before +
                    "<Contents><Material uri=\"./CLPR/C0001/C0001.SMI\" umid=\"U1\"/></Contents>" +
                    after + "</MediaProfile>";
         },
         [](const TempDir& dir, const std::string& xml) {
             std::vector<Vyr::XDCAMEXUtils::ExClipRecord> records;
             Vyr::XDCAMEXUtils::ParseMediaPro(
                 UTF8to16(dir.WriteFile("card/BPAV/MEDIAPRO.XML", xml)), records);
             // front() on an empty vector is undefined, so the empty case is answered first. The
             // umid comes from the index alone, which makes it proof that the file was read.
             return records.empty() ? std::string("none") : UTF16to8(records.front().umid);
         },
         "U1", "none"},
        {"XDCAM EX take list",
         [](const std::string& before, const std::string& after) {
             return "<smil>" + before +
                    "<body><par><ref src=\"urn:smpte:umid:U1\" "
                    "clipEnd=\"smpte=300\"/></par></body>" +
                    after + "</smil>";
         },
         [](const TempDir& dir, const std::string& xml) {
             std::vector<UTF16String> identifiers;
             // The call needs it, but the answer rests on the identifiers alone.
             bool complete = false;
             Vyr::XDCAMEXUtils::ParseTakeSmil(
                 UTF8to16(dir.WriteFile("card/BPAV/TAKR/T1/T1.SMI", xml)), identifiers, complete);
             std::string text;
             // Each identifier ends in a semicolon, so one U1 gives "U1;" and a repeated one would
             // show as "U1;U1;".
             for (const UTF16String& id : identifiers) text += UTF16to8(id) + ";";
             return text;
         },
         "U1;", ""},
    };
}

// <name a0="" a1="" ...> with `attributes` attributes.
std::string Element(const std::string& name, std::size_t attributes) {
    // The names are numbered because XML forbids the same attribute twice on an element; repeats
    // would be refused for that instead of for their number. With 2 attributes, x becomes <x a0=""
    // a1=""/>.
    std::string element = "<" + name;
    for (std::size_t i = 0; i < attributes; ++i) element += " a" + std::to_string(i) + "=\"\"";
    return element + "/>";
}

// <e0/><e1/>... : `count` elements of distinct names.
std::string DistinctElements(std::size_t count) {
    std::string elements;
    // The letter is needed, since an XML name cannot start with a digit.
    for (std::size_t i = 0; i < count; ++i) elements += "<e" + std::to_string(i) + "/>";
    return elements;
}

struct HostileCase {
    const char* name;
    // Builds the file from the reader's own document, so every case runs against every reader.
    std::function<std::string(const CardReader&)> xml;
    // Picks the expected answer: the reader's `found` when true, its `refused` when false.
    bool found;  // the reader finds what the plain document holds
};

class HostileCardXMLTest : public vyrtest::PlatformTest {
  protected:
    vyrtest::XercesSession xerces_;
};

// No clock is read here: a stack overflow shows as a crash, and quadratic work as a test that runs
// far too long.
TEST_F(HostileCardXMLTest, EveryCardReaderRefusesOrReadsHostileFilesSafely) {
    // About 1 MB: one entity whose replacement text nests 150,000 elements.
    const std::string deepEntity = vyrtest::NestedElements(150000);
    // 3.4 MB of text that 60 references would make 204 M characters.
    const std::string bigEntity = vyrtest::Repeat("x", 3400000);
    // Some lambdas hold the two large strings by reference, so the table must not outlive this
    // function.
    const HostileCase cases[] = {
        {"plain document", [](const CardReader& r) { return r.document("", ""); }, true},
        {"entity nesting 150000 elements deep overflowed the stack",
         [&](const CardReader& r) {
             // The reference stands in `after`, so the nesting appears only once the entity is
             // expanded; the file's own markup stays shallow.
             return vyrtest::WithInternalEntity("deep", deepEntity, r.document("", "&deep;"));
         },
         false},
        {"entity of 3.4 MB referenced 60 times took gigabytes",
         [&](const CardReader& r) {
             return vyrtest::WithInternalEntity("big", bigEntity,
                                                r.document("", vyrtest::Repeat("&big;", 60)));
         },
         false},
        {"declaration of an entity that is never used",
         [](const CardReader& r) {
             // Nothing refers to the entity and its text is one character, so the refusal rests on
             // the declaration alone, not on any growth.
             return vyrtest::WithInternalEntity("unused", "x", r.document("", ""));
         },
         false},
        {"elements nesting 150000 deep without entities",
         [](const CardReader& r) { return r.document("", vyrtest::NestedElements(150000)); },
         false},
        {"100000 siblings before the wanted element took quadratic time",
         [](const CardReader& r) { return r.document(vyrtest::Repeat("<x/>", 100000), ""); }, true},
        {"100000 elements with text and comments before the wanted element",
         [](const CardReader& r) {
             // Each repeat puts an element with text, a blank text node and a comment ahead of the
             // wanted element, so a walk over the siblings meets nodes of several kinds, not just
             // elements.
             return r.document(vyrtest::Repeat("<x>t</x> <!--c-->", 100000), "");
         },
         true},
        {"an element with as many attributes as the bound",
         [](const CardReader& r) {
             // Exactly the bound is still read, and the next case, one attribute more, is refused.
             // Together they pin the limit as inclusive.
             return r.document("", Element("x", Vyr::kMaxXMLAttributesPerElement));
         },
         true},
        {"340000 attribute names on one element took 50 s to build",
         [](const CardReader& r) {
             return r.document("", Element("x", Vyr::kMaxXMLAttributesPerElement + 1));
         },
         false},
        {"attribute names past the bound in EBCDIC went uncounted, 200000 took 600 MB",
         [](const CardReader& r) {
             // Only the document after the declaration is converted. EBCDIC writes "<" as byte
             // 0x4C, so a count that looks for the ASCII byte would see no tags and let the
             // attributes through.
             return "<?xml version=\"1.0\" encoding=\"IBM037\"?>" +
                    vyrtest::EBCDIC(
                        r.document("", Element("x", Vyr::kMaxXMLAttributesPerElement + 1)));
         },
         false},
        {"bytes declaring UTF-16LE, read by the parser in other units than counted",
         [](const CardReader& r) {
             // The content is the plain document, well within the bounds, so only the encoding can
             // be the reason for refusing it.
             return "<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>" +
                    vyrtest::Reencoded(r.document("", ""), XMPEncoding::Encoding::kUTF16LE);
         },
         false},
        {"300000 distinct element names took 20 s to build",
         [](const CardReader& r) { return r.document("", DistinctElements(300000)); }, false},
        {"one element name more than the bound",
         [](const CardReader& r) { return r.document("", DistinctElements(Vyr::kMaxXMLNames)); },
         false},
        {"distinct attribute names spread over many elements",
         [](const CardReader& r) {
             // Each element carries a single attribute, far from the bound per element. The names
             // b0, b1 and so on fill the bound on names by themselves, and the document's own
             // names take it over.
             std::string elements;
             for (std::size_t i = 0; i < Vyr::kMaxXMLNames; ++i)
                 elements += "<x b" + std::to_string(i) + "=\"\"/>";
             return r.document("", elements);
         },
         false},
        {"many elements that share the names within the bound",
         [](const CardReader& r) {
             // Half the permitted names repeated 20 times makes ten times as many elements as the
             // bound on names, yet the file is read, because a repeated name counts once.
             return r.document(vyrtest::Repeat(DistinctElements(Vyr::kMaxXMLNames / 2), 20), "");
         },
         true},
    };
    for (const CardReader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        for (const HostileCase& c : cases) {
            SCOPED_TRACE(c.name);
            // A new directory for each case, so that no file from an earlier one can supply the
            // answer.
            TempDir dir;
            const std::string xml = c.xml(reader);
            // Guards the cases themselves: a file over the size limit could be refused for its
            // size, and the bound meant to be tested would go untested.
            ASSERT_LE(xml.size(), Vyr::kMaxXMLFileSize);
            EXPECT_EQ(reader.run(dir, xml), c.found ? reader.found : reader.refused);
        }
        // The refused answer is the one for a file that is no XML at all.
        TempDir dir;
        // Ties `refused` to real behaviour, so the expected text in the table cannot drift from
        // what the reader gives for an unparsable file.
        EXPECT_EQ(reader.run(dir, "not XML"), reader.refused);
    }
}

}  // namespace
