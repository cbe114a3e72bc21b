/*
 * Checks the sets of importable file extensions kept per numeric type, how a caller can replace
 * them and restore the defaults, and how a host editor project is told by its extension.
 * Extensions are held in upper case without a dot, so lookups must use that form.
 */
#include "platform/lorbase/importable_file_types.h"

#include <gtest/gtest.h>

#include "tests/support/platform_test.h"

namespace {

using LB::ImportableFileTypeUtils;

class ImportableFileTypesTest : public vyrtest::PlatformTest {};

TEST_F(ImportableFileTypesTest, DefaultSetsAreUpperCaseAndMediaHoldsEveryKind) {
    const auto media = ImportableFileTypeUtils::GetImportableFileExtensions(6);
    // The type numbers do not combine as bit flags: set 6 has to contain all of sets 1, 2 and 8,
    // while 3 is an unknown type and gives an empty set rather than 1 and 2 joined.
    for (int type : {1, 2, 8}) {
        const auto set = ImportableFileTypeUtils::GetImportableFileExtensions(type);
        EXPECT_FALSE(set.empty()) << type;
        for (const UTF16String& extension : set) {
            EXPECT_EQ(extension, oxucore::string::UpperCase(extension));
            EXPECT_EQ(extension.find(u'.'), UTF16String::npos);
            EXPECT_TRUE(media.count(extension)) << type;
        }
    }
    EXPECT_TRUE(ImportableFileTypeUtils::GetImportableFileExtensions(3).empty());
}

TEST_F(ImportableFileTypesTest, SourceReplacesTheListsUntilReset) {
    ImportableFileTypeUtils::SetImportableFileExtensionsSource([](int32_t type) {
        return ImportableFileTypeUtils::ExtensionSet{type == 6 ? u"ABC" : u"X"};
    });
    EXPECT_EQ(ImportableFileTypeUtils::GetImportableFileExtensions(6),
              ImportableFileTypeUtils::ExtensionSet{u"ABC"});
    // An empty function removes the source and brings the default lists back, as MOV in set 8
    // shows.
    ImportableFileTypeUtils::SetImportableFileExtensionsSource({});
    EXPECT_TRUE(ImportableFileTypeUtils::GetImportableFileExtensions(8).count(u"MOV"));
}

TEST(ImportableFileTypes, HostEditorProjectsAreKnownByTheirExtension) {
    EXPECT_TRUE(ImportableFileTypeUtils::IsStravoProject(u"/p/show.stvproj"));
    EXPECT_TRUE(ImportableFileTypeUtils::IsStravoProject(u"/p/show.STVProj"));
    EXPECT_TRUE(ImportableFileTypeUtils::IsStravoProject(u"TtSource://Bin@/p/show.stvproj"));
    EXPECT_FALSE(ImportableFileTypeUtils::IsStravoProject(u"/p/show.knp"));
    EXPECT_FALSE(ImportableFileTypeUtils::IsStravoProject(u"/p/show.stvproj.bak"));
    // A name that is nothing but a dot and letters has no extension, so it is not a project.
    EXPECT_FALSE(ImportableFileTypeUtils::IsStravoProject(u"/p/.stvproj"));
    EXPECT_FALSE(ImportableFileTypeUtils::IsStravoProject(u""));
}

}  // namespace
