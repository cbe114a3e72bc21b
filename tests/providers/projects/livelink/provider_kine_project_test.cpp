/*
 * Checks which files the Kinetra project provider claims and how it presents itself to the host.
 * Scores are taken against real files in a temporary folder, then against replaced file systems
 * that count or refuse access. Those tests build the directory contents before they swap the file
 * system, so what they observe belongs to the scoring alone. The last test reaches the import
 * interface through the wrapper, as the host does.
 */
#include "providers/projects/livelink/provider_kine_project.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "framework/result_codes.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/trace.h"
#include "tests/support/case_names.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::PrintTo;

class ProviderKineProjectTest : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(provider, path); }
    // Takes ready-made contents, for tests that must build them before the file system is
    // replaced.
    int Score(const std::string& path, Vyr::DirectoryContents& contents) {
        return provider.CanProvideFor(path, any_value_t(), contents, {});
    }

    vyrtest::TempDir dir;
    Vyr::ProviderKineProject provider;
};

struct ScoreCase {
    const char* name;
    const char* file;  // made in the temporary folder; empty for none
    const char* path;  // scored, relative to the temporary folder
    int score;
};

class ProviderKineProjectScores : public ProviderKineProjectTest,
                                  public ::testing::WithParamInterface<ScoreCase> {};

// Only a non-empty file name is created, so a case can score a path where nothing exists.
TEST_P(ProviderKineProjectScores, ClaimsExistingFilesOfTheFourExtensionsExactly) {
    if (*GetParam().file) dir.WriteFile(GetParam().file);
    EXPECT_EQ(Score(dir / GetParam().path), GetParam().score);
}

// Missing has a right extension but no file, which separates the check for existence from the one
// for the name. The other zero cases do exist on disk and fail by name alone: the comparison is
// case-sensitive, only the last extension counts, and a file called just "knp" has none.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProviderKineProjectScores,
    ::testing::Values(ScoreCase{"Knp", "show.knp", "show.knp", 100},
                      ScoreCase{"Knpx", "show.knpx", "show.knpx", 100},
                      ScoreCase{"Kncap", "show.kncap", "show.kncap", 100},
                      ScoreCase{"Kngraphic", "title.kngraphic", "title.kngraphic", 100},
                      ScoreCase{"Missing", "", "show.knp", 0},
                      ScoreCase{"UpperCaseExtension", "show.KNP", "show.KNP", 0},
                      ScoreCase{"LaterExtension", "show.knp.bak", "show.knp.bak", 0},
                      ScoreCase{"HostEditorProject", "show.stvproj", "show.stvproj", 0},
                      ScoreCase{"NoExtension", "knp", "knp", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers a relative path, a trailing slash, a doubled leading slash and an empty path.
TEST_F(ProviderKineProjectTest, InvalidPathsScoreZeroWithoutTouchingTheDisk) {
    for (const char* path :
         {"projects/show.knp", "/projects/show.knp/", "//projects/show.knp", ""}) {
        Vyr::DirectoryContents contents(oxucore::string::UTF8to16(path));
        // Declared after contents, so that file accesses made while building them are not counted.
        // Each path gets a fresh one, and with it a count that starts at zero.
        vyrtest::ScriptedFileSystem fileSystem;
        EXPECT_EQ(Score(path, contents), 0) << path;
        EXPECT_EQ(fileSystem.CallCount(), 0) << path;
    }
}

// The file system throws on every status query.
class ThrowingFileSystem : public oxucore::filesupport::ForwardingFileSystem {
  public:
    int Status(const std::string&, oxucore::filesupport::FileStatus&) override {
        throw std::runtime_error("file system gone");
    }
};

// Also the fault that the absorbed failure left no trace, so a claim that
// never succeeded looked like a plain "not mine".
TEST_F(ProviderKineProjectTest, AFileAccessThatThrowsScoresZeroAndIsTraced) {
    // The file exists and would score 100 on a working file system, so the 0 below can only come
    // from the exception. It has to be written before the throwing file system is installed.
    const std::string path = dir.WriteFile("show.knp");
    Vyr::DirectoryContents contents(oxucore::string::UTF8to16(path));
    oxucore::filesupport::SetFileSystem(std::make_shared<ThrowingFileSystem>());
    oxucore::debug::TraceCapture trace;
    // Neither a valid score nor the expected 0, so a call that throws is not mistaken for one that
    // returned 0.
    int score = -1;
    EXPECT_NO_THROW(score = Score(path, contents));
    EXPECT_EQ(score, 0);
    // The trace has to name the function as well as the exception's own text, here "file system
    // gone".
    EXPECT_TRUE(
        trace.Contains("Exception", "Vyr::ProviderKineProject::CanProvideFor: file system gone"));
}

TEST_F(ProviderKineProjectTest, DescribesItselfAsAProjectBasedSelectableProvider) {
    EXPECT_EQ(provider.GetIdentification(), "com.vornic.Stravo.ProviderKineProject");
    EXPECT_EQ(provider.GetUIString(), "Kinetra Project");
    EXPECT_TRUE(provider.IsSelectable());
    EXPECT_TRUE(provider.IsProjectBasedProvider());
}

// The empty selection lets the call succeed without a live link, which this fixture does not set
// up; what counts is that the wrapper returns a usable interface.
TEST_F(ProviderKineProjectTest, TheWrapperHandsOutTheImportFace) {
    Vyr::ProviderWrapper wrapper(new Vyr::ProviderKineProject);
    auto items = wrapper.GetProjectItemProvider();
    ASSERT_TRUE(items);
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>> out;
    EXPECT_EQ(items->GetProjectItems({}, true, out), Vyr::kResultSuccess);
    EXPECT_TRUE(out.empty());
}

}  // namespace
