#include "providers/projects/nimlibraries/cloud_library_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

class CloudLibraryPathsTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        dir_.MakeDir("a/b");
        dir_.MakeDir("cache/x/lib/sub");
        dir_.MakeDir("cache/lib1/sub");
        dir_.MakeDir("cache/lib10");
    }
    // Replaces "T" at the front of a case's path by the temporary folder.
    UTF16String Path(const std::string& text) const {
        return UTF8to16(text.starts_with("T/") ? dir_ / text.substr(2) : text);
    }
    vyrtest::TempDir dir_;
};

// Both cloud-library providers answer the library rule, and the default's
// answer for paths on disk.
TEST_F(CloudLibraryPathsTest, TheLibraryProvidersAnswerWhichFilesHoldALibrary) {
    struct Case {
        const char* name;
        const char* directory;
        const char* candidate;
        bool inside;
    };
    const Case cases[] = {
        {"CloudLibraryWithExistingCandidate", "nimlibraries:/x/lib", "T/cache/x/lib/sub", true},
        {"CloudLibraryIdAsComponent", "nimlibraries:lib1", "T/cache/lib1/sub", true},
        {"CloudLibraryWithMissingCandidate", "nimlibraries:/x/lib", "T/cache/x/lib/none", false},
        {"CloudRootKeyAloneWithExistingCandidate", "nimlibraries:", "T/cache", true},
        {"CloudLibraryNotInCandidate", "nimlibraries:lib2", "T/cache/lib1/sub", false},
        {"RegressionCloudLibraryMatchesWholeNamesOnly", "nimlibraries:lib1", "T/cache/lib10",
         false},
        {"RegressionCloudRootKeyMustBeAPrefix", "other/nimlibraries:lib1", "T/cache/lib1/sub",
         false},
        {"EqualTexts", "nimlibraries:lib1", "nimlibraries:lib1", true},
        {"FoldersOnDiskAsTheDefaultAnswers", "T/a", "T/a/b", true},
    };
    const Vyr::ProviderNimLibraries libraries;
    const Vyr::ProviderNimLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(libraries.IsCurrentOrDescendentDirectory(Path(c.directory), Path(c.candidate)),
                  c.inside);
        EXPECT_EQ(library.IsCurrentOrDescendentDirectory(Path(c.directory), Path(c.candidate)),
                  c.inside);
        if (std::string(c.directory).starts_with("nimlibraries:") &&
            std::string(c.directory) != c.candidate) {
            EXPECT_EQ(Vyr::CloudLibraryHolds(Path(c.directory), Path(c.candidate)), c.inside);
        }
    }
}

}  // namespace
