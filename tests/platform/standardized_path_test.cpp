/*
 * Runs a table of paths through StandardizingPath, covering repeated slashes, dot parts and the
 * tilde.
 */
#include "platform/foundation/standardized_path.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"

namespace {

TEST(StandardizingPathTest, GivesTheStandardFormOfAPath) {
    // The tilde cases expand to this value, whoever runs the test.
    vyrtest::ScopedEnvironment home("HOME", "/home/editor");
    struct Case {
        const char16_t* path;
        const char16_t* standard;
    };
    // In an absolute path ".." removes the part before it and stops at the root, while the
    // relative "a/../b" keeps it. The lone surrogate must come through unchanged.
    const Case cases[] = {
        {u"", u""},
        {u"/", u"/"},
        {u"/a/b/c.mxf", u"/a/b/c.mxf"},
        {u"/a//b///c", u"/a/b/c"},
        {u"/a/./b/.", u"/a/b"},
        {u"/a/b/", u"/a/b"},
        {u"/a/b/../c", u"/a/c"},
        {u"/a/../../../etc/passwd", u"/etc/passwd"},
        {u"/..", u"/"},
        {u"//", u"/"},
        {u"~", u"/home/editor"},
        {u"~/Movies/", u"/home/editor/Movies"},
        {u"~/../x", u"/home/x"},
        {u"a/./b//", u"a/b"},
        {u"a/../b", u"a/../b"},
        {u"/A/b/../B", u"/A/B"},
        {u"/a/\xDCFF/b", u"/a/\xDCFF/b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundation::StandardizingPath(c.path), c.standard)
            << oxucore::string::UTF16to8(c.path);
}

TEST(StandardizingPathTest, UnknownUserKeepsTheTilde) {
    // With no home folder to put in, the text stays as it was.
    EXPECT_EQ(foundation::StandardizingPath(u"~no-such-user-vyr/x"), u"~no-such-user-vyr/x");
}

}  // namespace
