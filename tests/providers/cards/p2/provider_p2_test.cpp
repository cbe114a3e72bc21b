/*
 * Checks the P2 card provider on card trees written to a temporary folder: scores, rows,
 * thumbnails, tracing and its place among the registered providers. Helpers make clips whose top,
 * previous and next links describe recordings that stay on one card or run over several. Most
 * tests call the fixture's own provider directly, and several of them put cards side by side
 * because sibling cards affect the result. The last test instead starts the registry and asks the
 * host which provider it would choose for a card.
 */
#include "providers/cards/p2/provider_p2.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/duration_timecode.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/trace.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/provider_score.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::ProviderP2;
using vyrtest::AddP2Clip;
using vyrtest::MakeP2Card;
using vyrtest::P2Clip;
using vyrtest::TempDir;

// Makes a recording complete in itself: the clip is its own top and has no previous or next link.
// The length of 300 is the unit that Duration() multiplies.
P2Clip TopClip(const char* name, const char* shot) {
    P2Clip clip;
    clip.name = name;
    clip.globalClipID = std::string("ID-") + name;
    clip.globalShotID = shot;
    clip.duration = 300;
    // The ID must be set before this line, because the link takes its text from it.
    clip.top = {name, clip.globalClipID.c_str()};
    return clip;
}

// A clip of a recording spread over clips and cards.
P2Clip SpanClip(const char* name, const char* shot, const char* top, const char* previous,
                const char* next) {
    P2Clip clip = TopClip(name, shot);
    // Replaces the self link from TopClip, ID included, so the links of these clips carry names
    // only. A null previous or next stays at its default and marks an end of the recording.
    clip.top = {top, nullptr};
    if (previous) clip.previous = {previous, nullptr};
    if (next) clip.next = {next, nullptr};
    return clip;
}

class ProviderP2Test : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(provider_, path); }

    // The session is declared first and so outlives the provider. GoogleTest makes a new fixture
    // for each test, so the folder starts out empty every time.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderP2 provider_;
};

TEST_F(ProviderP2Test, Scores) {
    MakeP2Card(dir_, "card");
    MakeP2Card(dir_, "foreign");
    dir_.MakeDir("foreign/Extra");
    // Only two of a card's folders are made, which is not enough to count as a card.
    dir_.MakeDir("partial/CONTENTS/CLIP");
    dir_.MakeDir("partial/CONTENTS/VIDEO");
    const std::string file = dir_.WriteFile("file.txt");
    // regression: a card with two complete recordings was refused.
    MakeP2Card(dir_, "two");
    // S1 runs from 0001AA to 0001AB and S2 from 0001AC to 0001AD. Each has its top and its end on
    // this card.
    AddP2Clip(dir_, "two", SpanClip("0001AA", "S1", "0001AA", nullptr, "0001AB"));
    AddP2Clip(dir_, "two", SpanClip("0001AB", "S1", "0001AA", "0001AA", nullptr));
    AddP2Clip(dir_, "two", SpanClip("0001AC", "S2", "0001AC", nullptr, "0001AD"));
    AddP2Clip(dir_, "two", SpanClip("0001AD", "S2", "0001AC", "0001AC", nullptr));
    // regression: the first card of a recording that goes on to the next card
    // was refused.
    MakeP2Card(dir_, "first");
    // The clip names 0001AB as next, but the card does not hold it. A recording that is open at
    // the end must not cost the card its score.
    AddP2Clip(dir_, "first", SpanClip("0001AA", "S1", "0001AA", nullptr, "0001AB"));
    // The plain "card" entry is a relative path. The same folder scores 100 by its full path and 0
    // by this one.
    const struct {
        std::string path;
        int score;
    } cases[] = {
        {dir_ / "card", 100}, {dir_ / "foreign", 40}, {dir_ / "partial", 0}, {file, 0},
        {"card", 0},          {dir_ / "missing", 0},  {dir_ / "two", 100},   {dir_ / "first", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Score(c.path), c.score);
    }
}

// A day shot over three cards, as a camera links its clips (by name and
// GlobalClipID): S1 runs from CARD_A over CARD_B to CARD_C, S2 from CARD_B
// to CARD_C.
void MakeDayOfThreeCards(const TempDir& dir) {
    auto add = [&](const char* card, const char* name, const char* shot, const char* top,
                   const char* previous, const char* next) {
        // Builds the ID by the same pattern as TopClip, so a link to 0001AB carries ID-0001AB and
        // agrees with that clip whether it is looked up by name or by ID.
        auto link = [](const char* n) {
            return vyrtest::P2Link(n, (std::string("ID-") + n).c_str());
        };
        P2Clip clip = TopClip(name, shot);
        // TopClip made the clip its own top, which is right only for the first clip of a shot, so
        // the link is set again here.
        clip.top = link(top);
        if (previous) clip.previous = link(previous);
        if (next) clip.next = link(next);
        AddP2Clip(dir, card, clip);
    };
    for (const char* card : {"CARD_A", "CARD_B", "CARD_C"}) MakeP2Card(dir, card);
    // S1 is 0001AA, 0001AB, 0001AC with one clip on each card, 900 in all. S2 is 0001AD, 0001AE on
    // the last two cards, 600 in all.
    add("CARD_A", "0001AA", "S1", "0001AA", nullptr, "0001AB");
    add("CARD_B", "0001AB", "S1", "0001AA", "0001AA", "0001AC");
    add("CARD_B", "0001AD", "S2", "0001AD", nullptr, "0001AE");
    add("CARD_C", "0001AC", "S1", "0001AA", "0001AB", nullptr);
    add("CARD_C", "0001AE", "S2", "0001AD", "0001AD", nullptr);
}

// Gives the expected text for a number of clips of 300 each, so Duration(3) stands for 900. It
// uses the framework's own conversion, so the tests compare how many clips were added up and not
// how a timecode is written.
std::string Duration(unsigned clips) {
    return Vyr::XMPSupport::GetTimecodeFromDuration(300 * clips, "1001/30000", false);
}

TEST_F(ProviderP2Test, RegressionEveryCardOfASpannedRecordingIsACard) {
    MakeDayOfThreeCards(dir_);
    for (const char* card : {"CARD_A", "CARD_B", "CARD_C"}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(Score(dir_ / card), 100);
    }
    // With the other cards beside it each shot lists once, complete, under
    // the clip on the listed card.
    const auto rows = provider_.GetContent(dir_ / "CARD_B", any_value_t(), {"duration"}, nullptr);
    ASSERT_EQ(rows.size(), 2u);
    // The card holds just one of the three S1 clips, so the total of 900 has to include CARD_A
    // before it and CARD_C after it.
    EXPECT_EQ(rows.at("0001AB").at("duration").get<std::string>(), Duration(3));
    EXPECT_EQ(rows.at("0001AD").at("duration").get<std::string>(), Duration(2));
    const auto last = provider_.GetContent(dir_ / "CARD_C", any_value_t(), {"duration"}, nullptr);
    ASSERT_EQ(last.size(), 2u);
    // CARD_C holds the last clip of both shots. The rows are keyed by those clips, not by the tops
    // 0001AA and 0001AD, and still show the full length.
    EXPECT_EQ(last.at("0001AC").at("duration").get<std::string>(), Duration(3));
    EXPECT_EQ(last.at("0001AE").at("duration").get<std::string>(), Duration(2));

    // Alone, each shot lists as far as the card holds it.
    dir_.MakeDir("elsewhere");
    // The target's parent folder has to exist for the rename. Afterwards the card has no other
    // card beside it.
    std::filesystem::rename(dir_ / "CARD_B", dir_ / "elsewhere/CARD_B");
    const std::string alone = dir_ / "elsewhere/CARD_B";
    // 0001AB now has neither its top nor its next clip within reach, yet the card still counts.
    EXPECT_EQ(Score(alone), 100);
    const auto own = provider_.GetContent(alone, any_value_t(), {"duration"}, nullptr);
    ASSERT_EQ(own.size(), 2u);
    // Only the 300 of the clip on the card is left, where the same shot showed 900 before the
    // move.
    EXPECT_EQ(own.at("0001AB").at("duration").get<std::string>(), Duration(1));
    EXPECT_EQ(own.at("0001AD").at("duration").get<std::string>(), Duration(1));
    // This provider has already listed the card at its old place, so the path also shows that the
    // new place was read.
    EXPECT_EQ(own.at("0001AB").at("Path").get<std::string>(), alone + "/CONTENTS/VIDEO/0001AB.MXF");
}

TEST_F(ProviderP2Test, DescribesItself) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderP2");
    EXPECT_EQ(provider_.GetUIString(), "Panasonic P2");
    EXPECT_EQ(provider_.GetFieldList().size(), 79u);
    EXPECT_EQ(provider_.GetDefaultFieldList(),
              (std::vector<std::string>{"Name", "CreateDate", "ModifyDate", "startTimecode",
                                        "videoFrameRate", "duration", "good"}));
    const auto labels = provider_.GetFieldLabelList();
    // There are fewer labels than fields, so a field need not have one; ExtraPath below is such a
    // field.
    EXPECT_EQ(labels.size(), 29u);
    EXPECT_EQ(labels.at("Name"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name");
    EXPECT_TRUE(labels.contains("takeNumber"));
    EXPECT_FALSE(labels.contains("ExtraPath"));
    // The height comes back as asked, with no upper limit at this size.
    EXPECT_EQ(provider_.GetMaximumThumbnailHeight(700), 700u);
    EXPECT_FALSE(provider_.ShouldCheckFilter());
    EXPECT_TRUE(provider_.IsSelectable());
}

TEST_F(ProviderP2Test, ListsOneRowPerShot) {
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", TopClip("0001AA", "S1"));
    AddP2Clip(dir_, "card", TopClip("0001AB", "S2"));
    // This sidecar belongs to the second clip only, so the first row shows what a clip lists
    // without one.
    dir_.WriteFile("card/CONTENTS/CLIP/0001AB.xmp",
                   vyrtest::XMPPacket("", "xmpDM:shotName=\"Take\" dc:identifier=\"x\""));
    // The empty field set does not empty the rows: Name, Path and even the sidecar's identifier
    // are still filled in.
    const auto rows = provider_.GetContent(dir_ / "card", any_value_t(), {}, nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("0001AA").at("Name").get<std::string>(), "0001AA");
    EXPECT_EQ(rows.at("0001AA").at("Path").get<std::string>(),
              dir_ / "card/CONTENTS/VIDEO/0001AA.MXF");
    // The sidecar's shot name replaces the clip name in this column, while the row keeps the clip
    // name 0001AB as its key.
    EXPECT_EQ(rows.at("0001AB").at("Name").get<std::string>(), "Take");
    EXPECT_EQ(rows.at("0001AB").at("identifier").get<std::string>(), "x");

    // A folder that is not a card gives an empty map and no error.
    dir_.MakeDir("empty");
    EXPECT_TRUE(provider_.GetContent(dir_ / "empty", any_value_t(), {}, nullptr).empty());
}

TEST_F(ProviderP2Test, ListingTimeIsTracedOnlyWhenEnabled) {
    MakeP2Card(dir_, "card");
    oxucore::debug::TraceCapture capture;
    provider_.GetContent(dir_ / "card", any_value_t(), {}, nullptr);
    EXPECT_FALSE(capture.Contains("ProviderP2", "GetContents took "));

    oxucore::debug::SetTraceLevel("ProviderP2", 7);
    provider_.GetContent(dir_ / "card", any_value_t(), {}, nullptr);
    const auto lines = capture.Lines();
    // The capture was not cleared after the first listing, so the count of one also shows that the
    // first listing left no line behind.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].category, "ProviderP2");
    EXPECT_EQ(lines[0].level, 7);
    EXPECT_EQ(lines[0].message.rfind("GetContents took ", 0), 0u);
    const std::string tail = " ms for path: " + (dir_ / "card") + "\n";
    EXPECT_EQ(lines[0].message.substr(lines[0].message.size() - tail.size()), tail);

    // One step below 7 silences the line, which pins the threshold. The capture is cleared first
    // because it still holds the line from level 7.
    oxucore::debug::SetTraceLevel("ProviderP2", 6);
    capture.Clear();
    provider_.GetContent(dir_ / "card", any_value_t(), {}, nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ProviderP2Test, ThumbnailFromTheCardOrASiblingCard) {
    MakeP2Card(dir_, "card");
    MakeP2Card(dir_, "other");
    // No clips are added to either card, so the icon is found by its file name alone. Red and blue
    // tell which card an image came from.
    vyrtest::WriteBytes(dir_ / "card/CONTENTS/ICON/0001AA.BMP",
                        vyrtest::MakeBMP(16, 8, 24, [](int, int) { return vyrtest::kRed; }));
    vyrtest::WriteBytes(dir_ / "other/CONTENTS/ICON/0001AB.BMP",
                        vyrtest::MakeBMP(16, 8, 24, [](int, int) { return vyrtest::kBlue; }));
    const std::string card = dir_ / "card";
    vyrtest::KpixBuffer own(provider_.GetThumbnail(card, "0001AA", any_value_t(), 32, 16, nullptr));
    ASSERT_TRUE(own);
    // The source is 16 wide, so a width of 32 shows that it was enlarged to the size asked for.
    EXPECT_EQ(vyrtest::WidthOf(own.get()), 32);
    EXPECT_EQ(vyrtest::PixelAt(own.get(), 4, 4), vyrtest::kRed);
    vyrtest::KpixBuffer sibling(
        provider_.GetThumbnail(card, "0001AB", any_value_t(), 32, 16, nullptr));
    ASSERT_TRUE(sibling);
    EXPECT_EQ(vyrtest::PixelAt(sibling.get(), 4, 4), vyrtest::kBlue);
    // Neither card has an icon of this name, so the search of the sibling card also ends without a
    // result.
    EXPECT_EQ(provider_.GetThumbnail(card, "0001AC", any_value_t(), 32, 16, nullptr), nullptr);
}

TEST_F(ProviderP2Test, ConcurrencyListingsOnSeveralThreadsWhileTracingChanges) {
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", TopClip("0001AA", "S1"));
    // Taken before any thread starts, as the result that the 40 concurrent listings have to match.
    const auto expected = provider_.GetContent(dir_ / "card", any_value_t(), {"Name"}, nullptr);
    std::atomic<bool> done{false};
    std::thread toggler([&] {
        // The level swings between 0 and 13, on either side of the 7 that turns the trace on, so
        // listings meet the switch in both directions.
        for (int level = 0; !done; level = 13 - level)
            oxucore::debug::SetTraceLevel("ProviderP2", level);
    });
    std::vector<std::thread> listers;
    // Atomic because four threads may count at once; the check itself waits until they have all
    // ended.
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t)
        listers.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
                if (provider_.GetContent(dir_ / "card", any_value_t(), {"Name"}, nullptr) !=
                    expected)
                    ++mismatches;
        });
    // The listers are joined first so that the level keeps changing during all their listings.
    // Only then is the flag set, since the toggler would otherwise never end and its join would
    // wait for ever.
    for (std::thread& lister : listers) lister.join();
    done = true;
    toggler.join();
    EXPECT_EQ(mismatches, 0);
}

// Has no provider of its own: the test takes its providers from the host once the registry has
// been started.
class ProviderP2RegistryTest : public vyrtest::RegistryTest {
  protected:
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(ProviderP2RegistryTest, StandardSetChoosesP2ForACard) {
    MakeP2Card(dir_, "card");
    Start();
    const auto providers = Vyr::ProviderHost::GetProviderList(UTF8to16(dir_ / "card"), {});
    // Taking front() of an empty list is undefined, so the test stops here if nothing claims the
    // card.
    ASSERT_FALSE(providers.empty());
    // Only the first entry is compared, so other providers may follow it in the list. The host's
    // entries give their identification as UTF-16, hence the conversion.
    EXPECT_EQ(providers.front()->GetIdentification(),
              oxucore::string::UTF8to16(Vyr::ProviderP2::kIdentification));
}

}  // namespace
