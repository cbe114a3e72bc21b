/*
 * Builds 8K P2 roots in temporary folders, one main card and four extension cards, and checks how
 * the provider scores, lists, traces and draws thumbnails from them. The scoring test starts from
 * a valid root for each table entry, lets the entry alter it, and compares the score. The other
 * tests add clips or an icon to such a root and call the provider through the fixture. Clips refer
 * to one another by name only, so whether a chain is complete depends on which names were added to
 * a card.
 */
#include "providers/cards/p2/provider_8k_p2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/trace.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider8KP2;
using vyrtest::AddP2Clip;
using vyrtest::MakeP2Card;
using vyrtest::P2Clip;
using vyrtest::TempDir;

const char* const kCards[] = {"mP2", "exP2_1", "exP2_2", "exP2_3", "exP2_4"};

// Sets no previous link, and a null next leaves that link at its default, which ends the chain.
// Clip("0001AA", "0001AA", "0001AB") begins a recording that goes on in 0001AB. The shot ID comes
// from the clip's own name, so two clips of one chain carry different shot IDs and are tied by
// their links alone.
P2Clip Clip(const char* name, const char* top, const char* next) {
    P2Clip clip;
    clip.name = name;
    clip.globalClipID = std::string("ID-") + name;
    clip.globalShotID = std::string("SHOT-") + name;
    clip.duration = 10;
    clip.top = {top, nullptr};
    if (next) clip.next = {next, nullptr};
    return clip;
}

// The root is relative to the temporary folder. The cards hold no clips until a test adds them.
void MakeRoot(const TempDir& dir, const std::string& root) {
    for (const char* card : kCards) MakeP2Card(dir, root + "/" + card);
}

class Provider8KP2Test : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(provider_, path); }

    // Members are built in this order and destroyed in reverse, so the Xerces session is there for
    // the provider's whole life.
    vyrtest::XercesSession xerces_;
    Provider8KP2 provider_;
};

TEST_F(Provider8KP2Test, Scores) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> build;  // on top of a valid root "8k"
        int score;
    };
    // A stray file or a foreign folder inside a card lowers the score to 40. A sixth folder, a
    // missing card or a card that is not valid brings it down to 0.
    const Case cases[] = {
        {"five valid cards", [](const TempDir&) {}, 100},
        {"visible file beside the cards", [](const TempDir& d) { d.WriteFile("8k/notes.txt"); },
         40},
        {"extension card with a foreign root folder",
         [](const TempDir& d) { d.MakeDir("8k/exP2_2/Other"); }, 40},
        {"a sixth folder", [](const TempDir& d) { d.MakeDir("8k/extra"); }, 0},
        {"main card and three extension cards",
         [](const TempDir& d) { std::filesystem::remove_all(d / "8k/exP2_4"); }, 0},
        {"an extension card without CONTENTS/PROXY",
         [](const TempDir& d) { std::filesystem::remove_all(d / "8k/exP2_3/CONTENTS/PROXY"); }, 0},
        {"regression: a main card holding two recordings is still a card",
         [](const TempDir& d) {
             // 0001AA leads to 0001AB, which has no next clip, and 0001AC is its own top. Both
             // recordings end on this card, so nothing is missing.
             AddP2Clip(d, "8k/mP2", Clip("0001AA", "0001AA", "0001AB"));
             AddP2Clip(d, "8k/mP2", Clip("0001AB", "0001AA", nullptr));
             AddP2Clip(d, "8k/mP2", Clip("0001AC", "0001AC", nullptr));
         },
         100},
        {"an extension card whose chain misses media",
         [](const TempDir& d) {
             // 0001AA begins here and names 0001AB as next, but no such clip is added, while
             // 0001AC claims the same top. The gap lies within the card, and one such extension
             // card takes the whole root to 0.
             AddP2Clip(d, "8k/exP2_1", Clip("0001AA", "0001AA", "0001AB"));
             AddP2Clip(d, "8k/exP2_1", Clip("0001AC", "0001AA", nullptr));
         },
         0},
        {"regression: an extension card holding the later part of a recording begun on "
         "another card is still a card",
         [](const TempDir& d) {
             // Both clips name 0001AA as top, which is not on this card. From 0001AB to 0001AC the
             // chain is whole, so unlike in the case before, only the beginning lies elsewhere.
             AddP2Clip(d, "8k/exP2_1", Clip("0001AB", "0001AA", "0001AC"));
             AddP2Clip(d, "8k/exP2_1", Clip("0001AC", "0001AA", nullptr));
         },
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The valid root has to exist before build runs, since some entries remove parts of it. A
        // new folder for each entry keeps one alteration from reaching the next.
        MakeRoot(dir, "8k");
        c.build(dir);
        EXPECT_EQ(Score(dir / "8k"), c.score);
    }
    TempDir dir;
    EXPECT_EQ(Score(dir / "missing"), 0);
    EXPECT_EQ(Score("relative"), 0);
}

TEST_F(Provider8KP2Test, DescribesItself) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.Provider8KP2");
    EXPECT_EQ(provider_.GetUIString(), "Panasonic 8K P2");
    EXPECT_TRUE(provider_.GetFieldList().empty());
    EXPECT_TRUE(provider_.GetFieldLabelList().empty());
    // The default columns are not empty although the field list and its labels are.
    EXPECT_EQ(provider_.GetDefaultFieldList().size(), 7u);
    EXPECT_EQ(provider_.GetMaximumThumbnailHeight(33), 33u);
}

TEST_F(Provider8KP2Test, ListsOnlyTheMainCardsClips) {
    TempDir dir;
    MakeRoot(dir, "8k");
    AddP2Clip(dir, "8k/mP2", Clip("0001AA", "0001AA", nullptr));
    AddP2Clip(dir, "8k/exP2_1", Clip("0001AB", "0001AB", nullptr));
    const auto rows = provider_.GetContent(dir / "8k", any_value_t(), {"Name"}, nullptr);
    // Stops the test on a wrong count, before at() could throw for a missing key.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at("0001AA").at("Path").get<std::string>(),
              dir / "8k/mP2/CONTENTS/VIDEO/0001AA.MXF");
}

TEST_F(Provider8KP2Test, ListingTimeIsTracedUnderItsOwnCategory) {
    TempDir dir;
    MakeRoot(dir, "8k");
    oxucore::debug::TraceCapture capture;
    // Turns on the category of the plain P2 provider, which must not bring out a line for an 8K
    // listing.
    oxucore::debug::SetTraceLevel("ProviderP2", 7);
    provider_.GetContent(dir / "8k", any_value_t(), {}, nullptr);
    EXPECT_TRUE(capture.Lines().empty());

    oxucore::debug::SetTraceLevel("Provider8KP2", 7);
    provider_.GetContent(dir / "8k", any_value_t(), {}, nullptr);
    const auto lines = capture.Lines();
    // The ProviderP2 category is still at level 7 here, so a single line also shows that the
    // listing does not trace a second time under that name.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].category, "Provider8KP2");
    EXPECT_EQ(lines[0].level, 7);
    // rfind with position 0 can match only at the start, so the result is 0 just when the message
    // begins with this text.
    EXPECT_EQ(lines[0].message.rfind("GetContents took ", 0), 0u);
    // The measured time changes from run to run, so only the text before and after it is compared.
    const std::string tail = " ms for path: " + (dir / "8k") + "\n";
    EXPECT_EQ(lines[0].message.substr(lines[0].message.size() - tail.size()), tail);
}

TEST_F(Provider8KP2Test, RegressionThumbnailOfAMainCardClipIsFound) {
    TempDir dir;
    MakeRoot(dir, "8k");
    AddP2Clip(dir, "8k/mP2", Clip("0001AA", "0001AA", nullptr));
    // The icon lies in the main card's folder while the calls below pass the root, so the provider
    // has to find its way down to that card.
    vyrtest::WriteBytes(dir / "8k/mP2/CONTENTS/ICON/0001AA.BMP",
                        vyrtest::MakeBMP(8, 8, 24, [](int, int) { return vyrtest::kRed; }));
    vyrtest::KpixBuffer icon(
        provider_.GetThumbnail(dir / "8k", "0001AA", any_value_t(), 16, 16, nullptr));
    ASSERT_TRUE(icon);
    // Pixel (8, 8) lies outside the 8 by 8 source, so it is red only if the image was enlarged
    // towards the 16 by 16 asked for.
    EXPECT_EQ(vyrtest::PixelAt(icon.get(), 8, 8), vyrtest::kRed);
    EXPECT_EQ(provider_.GetThumbnail(dir / "8k", "0001AB", any_value_t(), 16, 16, nullptr),
              nullptr);
}

}  // namespace
