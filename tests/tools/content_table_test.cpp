/*
 * Checks the text table vyr-browse prints for a listing, byte for byte: column widths, labels, odd
 * characters and the empty case. Most tests format a small map into a string; the last one writes
 * a long listing to a file and compares it with that same string.
 */
#include "tools/vyr-browse/content_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/provider.h"
#include "platform/oxucore/strings.h"

namespace {

// The two CJK characters take two cells each, so with ".mov" the Name column is 8 wide. Missing
// and empty values both print as blanks, an item without a Name shows its key, and the last column
// is not padded.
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

// Values are found by the column's name, "02", while its label sets the header and a width of 13.
TEST(ContentTable, HeadersAreTheLabelsAndWidenTheirColumns) {
    Vyr::ContentMap contents{{u"k", {{u"Name", UTF16String(u"a")}, {u"02", UTF16String(u"x")}}}};
    EXPECT_EQ(
        vyrbrowse::FormatContentTable(contents, {u"Name", u"02"}, {u"Name", u"Text Encoding"}),
        "Name  Text Encoding\n"
        "----  -------------\n"
        "a     x\n");
}

// The line feed prints as a backslash and an n, and the width counts both: 3 + 2 + 5 is 10.
TEST(ContentTable, ControlCharactersInANameCannotBreakALine) {
    Vyr::ContentMap contents{{u"k", {{u"Name", UTF16String(u"two\nlines")}}}};
    EXPECT_EQ(vyrbrowse::FormatContentTable(contents, {u"Name"}, {u"Name"}),
              "Name\n----------\ntwo\\nlines\n");
}

// The two stray bytes must survive the trip through UTF-16 and back, and each counts as one cell:
// 3 + 2 gives a rule of 5.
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

// The table goes to a file a block at a time: a listing of many blocks reads
// there exactly as the text made whole, no line lost, doubled or cut.
TEST(ContentTable, ATableWrittenToAFileInBlocksIsTheWholeTextByteForByte) {
    Vyr::ContentMap contents;
    // The accented letter takes two bytes in UTF-8, so a block may also end inside a character.
    for (int i = 0; i < 10000; ++i) {
        const UTF16String name =
            u"clip" + oxucore::string::UTF8to16(std::to_string(i)) + u"\u00e9.mov";
        contents[name] = {{u"Name", name},
                          {u"Size", Vyr::Provider::ByteSize_t(uint64_t(i) * 1000)}};
    }
    const std::vector<UTF16String> columns = {u"Name", u"Size"};
    const std::string whole = vyrbrowse::FormatContentTable(contents, columns, columns);
    // Guards the test itself: a table of 196608 bytes or less might not span enough blocks to
    // prove anything.
    ASSERT_GT(whole.size(), 3u * 64 * 1024);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The sink's scope ends before ftell is asked, so that text it still holds is in the file
        // when the length is taken.
        vyrbrowse::OutputSink sink(file);
        vyrbrowse::WriteContentTable(sink, contents, columns, columns);
    }
    std::string written(std::size_t(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(written.data(), 1, written.size(), file), written.size());
    std::fclose(file);
    EXPECT_EQ(written, whole);
}

}  // namespace
