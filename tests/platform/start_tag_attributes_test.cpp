#include "platform/xmp/start_tag_attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/xmp_packets.h"

namespace {

using XMPEncoding::Encoding;

// Whether the whole text stays within `max` attributes per start tag, read at
// once and byte by byte.
bool WithinBound(const std::string& text, std::size_t max) {
    XMLMarkup::StartTagAttributes whole(max);
    const bool atOnce = whole.Read(text);
    XMLMarkup::StartTagAttributes split(max);
    bool byByte = true;
    for (char c : text) byByte = split.Read(std::string(1, c)) && byByte;
    EXPECT_EQ(atOnce, byByte) << "split reads differ";
    return atOnce;
}

struct Case {
    const char* name;
    std::string text;
    std::size_t max;
    bool within;
};

TEST(StartTagAttributesTest, CountsTheAttributesOfEachStartTagOnly) {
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
    for (Encoding encoding :
         {Encoding::kUTF16LE, Encoding::kUTF16BE, Encoding::kUTF32LE, Encoding::kUTF32BE}) {
        for (bool mark : {false, true}) {
            const std::string text = vyrtest::Reencoded(tag, encoding, mark);
            EXPECT_TRUE(WithinBound(text, 2)) << static_cast<int>(encoding) << mark;
            EXPECT_FALSE(WithinBound(text, 1)) << static_cast<int>(encoding) << mark;
        }
    }
}

TEST(StartTagAttributesTest, OnceOverTheBoundEveryLaterReadFails) {
    XMLMarkup::StartTagAttributes counter(1);
    EXPECT_TRUE(counter.Read("<a b=\"\""));
    EXPECT_FALSE(counter.Read(" c=\"\"/>"));
    EXPECT_FALSE(counter.Read("<d/>"));
}

}  // namespace
