#include "tools/vyr-browse/content_table.h"

#include <gtest/gtest.h>

#include "framework/provider.h"
#include "platform/oxucore/strings.h"

namespace {

TEST(ContentTable, ColumnsAlignOnTheWidestCellWhateverTheNames) {
    Vyr::ContentMap contents{
        {u"a.mov", {{u"Name", UTF16String(u"a.mov")}, {u"Size", Vyr::Provider::ByteSize_t(5)}}},
        {u"b", {{u"Name", UTF16String(u"\u6620\u50cf.mov")}, {u"Size", any_value_t()}}},
        {u"c", {{u"Size", Vyr::Provider::ByteSize_t(1234567)}, {u"Kind", UTF16String(u"x")}}},
    };
    std::string table = vyrbrowse::FormatContentTable(contents, {u"Name", u"Size", u"Kind"},
                                                      {u"Name", u"Size", u"Kind"});
    EXPECT_EQ(table,
              "Name      Size     Kind\n"
              "--------  -------  ----\n"
              "a.mov     5        \n"
              "\xe6\x98\xa0\xe5\x83\x8f.mov  "
              "         \n"
              "c         1234567  x\n");
}

TEST(ContentTable, HeadersAreTheLabelsAndWidenTheirColumns) {
    Vyr::ContentMap contents{{u"k", {{u"Name", UTF16String(u"a")}, {u"02", UTF16String(u"x")}}}};
    EXPECT_EQ(
        vyrbrowse::FormatContentTable(contents, {u"Name", u"02"}, {u"Name", u"Text Encoding"}),
        "Name  Text Encoding\n"
        "----  -------------\n"
        "a     x\n");
}

TEST(ContentTable, ControlCharactersInANameCannotBreakALine) {
    Vyr::ContentMap contents{{u"k", {{u"Name", UTF16String(u"two\nlines")}}}};
    EXPECT_EQ(vyrbrowse::FormatContentTable(contents, {u"Name"}, {u"Name"}),
              "Name\n----------\ntwo\\nlines\n");
}

TEST(ContentTable, ANameThatWasNotUTF8PrintsAsItsOwnBytes) {
    UTF16String name = oxucore::string::UTF8to16("bad\xfe\xff");
    Vyr::ContentMap contents{{name, {{u"Name", name}}}};
    EXPECT_EQ(vyrbrowse::FormatContentTable(contents, {u"Name"}, {u"Name"}),
              "Name\n-----\nbad\xfe\xff\n");
}

TEST(ContentTable, AnEmptyListingIsAHeaderAndARule) {
    EXPECT_EQ(vyrbrowse::FormatContentTable({}, {u"Name", u"Size"}, {u"Name", u"Size"}),
              "Name  Size\n----  ----\n");
}

}  // namespace
