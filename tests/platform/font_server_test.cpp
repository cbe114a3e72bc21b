/*
 * Checks the font server's test for missing fonts against a family that fontconfig itself lists,
 * and against an unknown and an empty name.
 */
#include "platform/glyxwrapper/font_server.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

// The name of some installed font family, or empty on a machine with none.
std::string AnyInstalledFamily() {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // The null configuration stands for the current one, and the empty pattern matches every font.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::string family;
    FcChar8* name = nullptr;
    if (fonts && fonts->nfont > 0 &&
        FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &name) == FcResultMatch)
        family = reinterpret_cast<const char*>(name);
    // The name points into the font set's memory, so it had to be copied into the string before
    // this.
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return family;
}

TEST(FontServerTest, InstalledFamilyIsNotMissing) {
    const std::string family = AnyInstalledFamily();
    // A machine without fonts proves nothing either way, so the test is skipped, not failed.
    if (family.empty()) GTEST_SKIP() << "no fonts installed";
    EXPECT_FALSE(GlyxWrapper::FontServer::GetInstance()->CheckIfFontMissing(
        oxucore::string::UTF8to16(family)));
}

TEST(FontServerTest, UnknownAndEmptyNamesAreMissing) {
    auto server = GlyxWrapper::FontServer::GetInstance();
    EXPECT_TRUE(server->CheckIfFontMissing(u"No Such Font Vyr 4f1c"));
    EXPECT_TRUE(server->CheckIfFontMissing(u""));
}

}  // namespace
