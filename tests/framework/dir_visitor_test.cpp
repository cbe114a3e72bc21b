/*
 * Tests the walk over the folders beside a given folder, on a small temporary tree. The fixture
 * builds the tree afresh for each test, its helpers run VisitSiblingDirectories with a
 * RecordingVisitor, and the tests compare the recorded names. The comparison includes the order,
 * so siblings have to come sorted by name, with capitals before small letters.
 */
#include "framework/dir_visitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::Dir;

// Records the names it is shown and answers false once it has seen `limit`.
class RecordingVisitor : public Vyr::DirVisitor {
  public:
    explicit RecordingVisitor(std::size_t limit = 1000) : limit_(limit) {}
    bool Visit(const Dir& folder) override {
        names.push_back(oxucore::string::UTF16to8(folder.GetName()));
        // The name is stored before the limit is tested, so with limit 1 the first folder is
        // recorded and the answer is already false (1 < 1).
        return names.size() < limit_;
    }
    std::vector<std::string> names;

  private:
    std::size_t limit_;
};

class VisitSiblingDirectoriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // CONTENTS lies one level down and must not turn up beside the cards; notes.txt checks
        // that plain files are left out.
        for (const char* card : {"CARD1", "CARD2", "CARD3", ".hidden", "CARD2/CONTENTS"})
            dir_.MakeDir(std::string("cards/") + card);
        dir_.WriteFile("cards/notes.txt");
    }

    std::vector<std::string> Visit(const std::string& folder, std::size_t limit = 1000) {
        RecordingVisitor visitor(limit);
        Vyr::VisitSiblingDirectories(folder, visitor);
        return visitor.names;
    }

    std::vector<std::string> VisitWith(Vyr::HiddenSiblings hidden, const std::string& folder) {
        RecordingVisitor visitor;
        Vyr::VisitSiblingDirectories(folder, visitor, hidden);
        return visitor.names;
    }

    vyrtest::TempDir dir_;
};

using Names = std::vector<std::string>;

TEST_F(VisitSiblingDirectoriesTest, VisitsEveryOtherSubFolderOfTheParent) {
    EXPECT_EQ(Visit(dir_ / "cards/CARD2"), (Names{"CARD1", "CARD3"}));
    EXPECT_EQ(Visit(dir_ / "cards/CARD1"), (Names{"CARD2", "CARD3"}));
    // A trailing slash must not be read as an empty last component with CARD2 as the parent.
    EXPECT_EQ(Visit(dir_ / "cards/CARD2/"), (Names{"CARD1", "CARD3"}));
}

TEST_F(VisitSiblingDirectoriesTest, VisitorAnsweringFalseEndsTheWalk) {
    EXPECT_EQ(Visit(dir_ / "cards/CARD3", 1), (Names{"CARD1"}));
}

TEST_F(VisitSiblingDirectoriesTest, NothingToVisit) {
    EXPECT_EQ(Visit(dir_ / "cards/CARD2/CONTENTS"), Names{});
    // A parent that does not exist gives no names rather than an error, and so does an empty path.
    EXPECT_EQ(Visit(dir_ / "missing/CARD1"), Names{});
    EXPECT_EQ(Visit(""), Names{});
}

TEST_F(VisitSiblingDirectoriesTest, StartingFolderThatDoesNotExistStillHasSiblings) {
    EXPECT_EQ(Visit(dir_ / "cards/CARD9"), (Names{"CARD1", "CARD2", "CARD3"}));
}

TEST_F(VisitSiblingDirectoriesTest, PathIsReadUpToItsFirstNulByte) {
    std::string path = dir_ / "cards/CARD1";
    // The explicit length of 6 keeps the leading NUL, at which a plain literal would end.
    path += std::string("\0/junk", 6);
    EXPECT_EQ(Visit(path), (Names{"CARD2", "CARD3"}));
}

TEST_F(VisitSiblingDirectoriesTest, StartingFolderNamedInAnotherCaseIsStillNotVisited) {
    EXPECT_EQ(Visit(dir_ / "cards/card2"), (Names{"CARD1", "CARD3"}));
}

TEST_F(VisitSiblingDirectoriesTest, SiblingDifferingOnlyInCaseIsNotTakenForTheStart) {
    dir_.MakeDir("cards/card2");
    // With both spellings on disk the exact one is the start, and card2 is an ordinary sibling.
    // This needs a file system that tells the two names apart.
    EXPECT_EQ(Visit(dir_ / "cards/CARD2"), (Names{"CARD1", "CARD3", "card2"}));
}

TEST_F(VisitSiblingDirectoriesTest, HiddenSiblingsAreVisitedOnlyWhenAskedFor) {
    struct Case {
        const char* name;
        Vyr::HiddenSiblings hidden;
        Names visited;
    };
    const Case cases[] = {
        {"skipped", Vyr::HiddenSiblings::kSkip, {"CARD1", "CARD3"}},
        {"visited", Vyr::HiddenSiblings::kVisit, {".hidden", "CARD1", "CARD3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisitWith(c.hidden, dir_ / "cards/CARD2"), c.visited);
        EXPECT_EQ(VisitWith(c.hidden, dir_ / "missing/CARD1"), Names{});
    }
    // The starting folder stays out even when it is the hidden one.
    EXPECT_EQ(VisitWith(Vyr::HiddenSiblings::kVisit, dir_ / "cards/.hidden"),
              (Names{"CARD1", "CARD2", "CARD3"}));
}

}  // namespace
