/*
 * Feeds XML text to a counter that fails once a start tag has more attributes than allowed. The
 * tables cover what counts as an attribute, wide encodings, and declarations naming an encoding in
 * which markup could go unseen. Most checks run through WithinBound, which also requires that the
 * answer not depend on how the text is split into reads.
 */
#include "platform/xmp/start_tag_attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/xmp_packets.h"

namespace {

using XMLMarkup::kMaxDeclarationUnits;
using XMPEncoding::Encoding;

// Whether the whole text stays within `max` attributes per start tag, read at
// once and byte by byte.
bool WithinBound(const std::string& text, std::size_t max) {
    // The counter carries its state from one read to the next, so each way of reading needs a
    // fresh one.
    XMLMarkup::StartTagAttributes whole(max);
    const bool atOnce = whole.Read(text);
    XMLMarkup::StartTagAttributes split(max);
    bool byByte = true;
    // Read stands on the left of && so that every byte is still fed after a failure, while byByte
    // stays false from then on.
    for (char c : text) byByte = split.Read(std::string(1, c)) && byByte;
    EXPECT_EQ(atOnce, byByte) << "split reads differ";
    return atOnce;
}

// One text with the bound given to the counter; within is the answer expected from WithinBound.
struct Case {
    const char* name;
    std::string text;
    std::size_t max;
    bool within;
};

TEST(StartTagAttributesTest, CountsTheAttributesOfEachStartTagOnly) {
    // A bound of 0 shows that nothing in the text is counted, whatever equals signs it holds. Two
    // tags with two attributes each pass a bound of 2, so the count starts again at every tag. The
    // unclosed tag fails at its second attribute without waiting for the ">".
    const Case cases[] = {
        {"three attributes within three", "<a b=\"1\" c='2' d = \"3\"/>", 3, true},
        {"three attributes over two", "<a b=\"1\" c='2' d = \"3\"/>", 2, false},
        {"equals signs and quotes in values", "<a b=\"x=y'\" c='==\"'/>", 2, true},
        {"a '>' in a value does not end the tag", "<a b=\">\" c=\"\" d=\"\"/>", 2, false},
        {"each tag counts on its own", "<a b=\"\" c=\"\"><d e=\"\" f=\"\"/></a>", 2, true},
        {"text", "<a>x=1 y=2 z=3</a>", 0, true},
        {"comment", "<a><!-- x=\"1\" > y=\"2\" --></a>", 0, true},
        {"CDATA section", "<a><![CDATA[<b x=\"1\" y=\"2\"> ]> ]]></a>", 0, true},
        {"processing instruction", "<?xpacket begin=\"\" id=\"x\"?><a/>", 0, true},
        {"XML declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", 0, true},
        {"declaration", "<!DOCTYPE a SYSTEM \"x=y\"><a/>", 0, true},
        {"end tag", "<a></a ><b c=\"\"/>", 1, true},
        {"unclosed tag counts as far as it goes", "<a b=\"\" c=\"\" d", 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(WithinBound(c.text, c.max), c.within) << c.name;
}

TEST(StartTagAttributesTest, ReadsWideEncodingsByTheirUnits) {
    // U+3D3D and U+3C3E are written with the bytes of "==" and "<>" in UTF-16.
    const std::string tag = "<a\xE3\xB4\xBD b=\"\xE3\xB0\xBE\" c=\"\"/>";
    // Reading byte by byte would find extra equals signs and brackets inside these characters.
    for (Encoding encoding :
         {Encoding::kUTF16LE, Encoding::kUTF16BE, Encoding::kUTF32LE, Encoding::kUTF32BE}) {
        // Without a byte order mark the encoding has to be recognised from the first characters
        // themselves.
        for (bool mark : {false, true}) {
            const std::string text = vyrtest::Reencoded(tag, encoding, mark);
            // Passing at 2 and failing at 1 fixes the count at exactly two, b and c.
            EXPECT_TRUE(WithinBound(text, 2)) << static_cast<int>(encoding) << mark;
            EXPECT_FALSE(WithinBound(text, 1)) << static_cast<int>(encoding) << mark;
        }
    }
}

// The parser reads a text in the encoding its declaration names: in EBCDIC
// "=" is byte 0x7E, so a tag of 200,000 attributes went by uncounted and
// took 600 MB in the card XML and XMP parsers.
TEST(StartTagAttributesTest, TextInAnEncodingThatKeepsMarkupInOtherBytesFails) {
    // Has one attribute and is read with a bound of 1, so the count never causes a failure here; a
    // false can come only from the encoding.
    const std::string tag = "<a b=\"1\"/>";
    // Declared encodings that keep ASCII markup in its usual bytes pass, in any letter case. An
    // instruction that merely begins with "xml", or stands later in the text, is no declaration.
    // One too long to be read to its end fails, since its encoding stays unknown.
    const Case cases[] = {
        {"no declaration", tag, 1, true},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + tag, 1, true},
        {"any letter case", "<?xml version='1.0' encoding = 'utf-8' ?>" + tag, 1, true},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + tag, 1, true},
        {"Windows", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + tag, 1, true},
        {"declaration without encoding", "<?xml version=\"1.0\"?>" + tag, 1, true},
        {"later instruction naming one", "<a/><?xmlish encoding=\"IBM037\"?>" + tag, 1, true},
        {"EBCDIC declared", "<?xml version=\"1.0\" encoding=\"IBM037\"?>" + tag, 1, false},
        {"UTF-7 declared", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + tag, 1, false},
        {"ISO-2022-JP declared", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>" + tag, 1,
         false},
        {"EBCDIC by its first bytes", "\x4C\x6F\xA7\x94\x93\x40\x6F\x6E", 1, false},
        {"declaration longer than read",
         "<?xml version=\"1.0\"" + std::string(kMaxDeclarationUnits, ' ') + "?>" + tag, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(WithinBound(c.text, c.max), c.within) << c.name;
    // A wide encoding only where the first bytes show it, in their byte order.
    const auto declaring = [&](const char* name) {
        return "<?xml version=\"1.0\" encoding=\"" + std::string(name) + "\"?>" + tag;
    };
    // The plain name UTF-16 fits either byte order, but a name that states the order must agree
    // with the bytes: UTF-16BE over little-endian text fails below.
    EXPECT_TRUE(WithinBound(vyrtest::Reencoded(declaring("UTF-16"), Encoding::kUTF16LE, true), 1));
    EXPECT_TRUE(WithinBound(vyrtest::Reencoded(declaring("UTF-16LE"), Encoding::kUTF16LE), 1));
    EXPECT_FALSE(WithinBound(vyrtest::Reencoded(declaring("UTF-16BE"), Encoding::kUTF16LE), 1));
    EXPECT_TRUE(WithinBound(vyrtest::Reencoded(declaring("UCS-4"), Encoding::kUTF32BE), 1));
    // Single-byte text cannot be what this declaration claims, so it is refused.
    EXPECT_FALSE(WithinBound(declaring("UTF-16LE"), 1)) << "bytes declaring UTF-16LE";
    // Where the parser is told the encoding, the declaration is not looked at.
    XMLMarkup::StartTagAttributes told(1, XMLMarkup::Declaration::kOverridden);
    // The same declaration fails in the table above; here it is skipped and the single attribute
    // is within the bound.
    EXPECT_TRUE(told.Read(declaring("IBM037")));
}

TEST(StartTagAttributesTest, OnceOverTheBoundEveryLaterReadFails) {
    // The tag is split between two reads: b makes one attribute, c makes two and passes the bound.
    // The last tag has none, yet the failure stays.
    XMLMarkup::StartTagAttributes counter(1);
    EXPECT_TRUE(counter.Read("<a b=\"\""));
    EXPECT_FALSE(counter.Read(" c=\"\"/>"));
    EXPECT_FALSE(counter.Read("<d/>"));
}

}  // namespace
